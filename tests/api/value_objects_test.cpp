// The value objects that carry one record each, made straight from a record with a different value in each field.

#include <thread>

#include "api/values/common_values.h"
#include "api/values/media_values.h"
#include "api/values/network_values.h"
#include "api/values/package_values.h"
#include "api/values/target_values.h"
#include "api_fixture.h"
#include "support/arrays.h"
#include "support/properties.h"

namespace {

// What a getter gives; it must also refuse a null pointer.
template <class O, class I, class T>
auto Read(O* object, HRESULT (STDMETHODCALLTYPE I::*getter)(T*)) {
  // The conversion lets a concrete object be passed with a getter of one of its interfaces. The
  // call then goes through the interface, as a client's would.
  I* typed = object;
  // Each getter read through this helper is also called with null, so no test has to repeat that
  // check for it.
  EXPECT_EQ(E_POINTER, (typed->*getter)(nullptr));
  return Get(object, getter);
}

TEST(ValueObjectTest, ANetworkInterfaceGivesEveryFieldAndNewObjectsForItsBlocks) {
  qv::NetworkInterfaceInfo record;
  // The lengths count the embedded NUL and what follows it: 4 + 1 + 5 = 10 here, and 6 for the
  // next name. Without them the strings would end at the NUL and the cutting could not be tested.
  record.Name = std::wstring(L"eth0\0alias", 10);
  record.DestinationName = std::wstring(L"peer\0x", 6);
  record.InterfaceIndex = -3;
  record.DestinationIndex = 4;
  record.InterfaceAddress = {0x0A000001, 0x0A000002, 0x0A0000FF, 0xFFFFFF00};
  record.AutoIPAddress = {0xA9FE0001, 0xA9FE0002, 0xA9FEFFFF, 0xFFFF0000};
  record.Flags = 5;
  record.Type = 6;
  record.MacAddress = {1, 2, 3, 4, 5, 6};
  record.MTU = 1500;
  record.MaxMTU = 9000;
  // The four blocks hold runs of eight numbers starting at 11, 21, 31 and 41. The first digit
  // tells the block and the second the field, so a swapped block or field shows in the value.
  record.DriverStatisticsTx = {11, 12, 13, 14, 15, 16, 17, 18};
  record.DriverStatisticsRx = {21, 22, 23, 24, 25, 26, 27, 28};
  record.EmulatorStatisticsTx = {31, 32, 33, 34, 35, 36, 37, 38};
  record.EmulatorStatisticsRx = {41, 42, 43, 44, 45, 46, 47, 48};
  record.LinkStatus = 7;
  record.EmulationStatus = 8;
  record.TotalUseTimer = 9;
  record.CurrentUploadSpeed = 10;
  record.CurrentDownloadSpeed = 11;
  record.MaxUploadSpeed = 12;
  record.MaxDownloadSpeed = 13;
  const auto object = com::Make<CHXZVNetworkInterface>(record);
  // This raw pointer adds no reference; object has to stay in scope for as long as it is used.
  INetworkInterface* it = object.Get();

  EXPECT_EQ(L"eth0", Read(it, &INetworkInterface::get_InterfaceName)) << "up to the NUL";
  EXPECT_EQ(L"peer", Read(it, &INetworkInterface::get_DestinationInterfaceName));
  EXPECT_EQ(-3, Read(it, &INetworkInterface::get_InterfaceIndex));
  EXPECT_EQ(4, Read(it, &INetworkInterface::get_DestinationInterfaceIndex));
  EXPECT_EQ(5u, Read(it, &INetworkInterface::get_Flags));
  EXPECT_EQ(6u, Read(it, &INetworkInterface::get_Type));
  // The address comes back as an array of VT_UI1 elements. The temporary that owns it lives until
  // the whole statement ends, after the elements have been compared.
  EXPECT_THAT(ElementsOf<uint8_t>(Read(it, &INetworkInterface::get_MacAddress).get(), VT_UI1),
              testing::ElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_EQ(1500, Read(it, &INetworkInterface::get_MTU));
  EXPECT_EQ(9000, Read(it, &INetworkInterface::get_MaxMTU));
  EXPECT_EQ(7, Read(it, &INetworkInterface::get_LinkStatus));
  EXPECT_EQ(8, Read(it, &INetworkInterface::get_EmulationStatus));
  EXPECT_EQ(9, Read(it, &INetworkInterface::get_TotalUseTimer));
  EXPECT_EQ(10, Read(it, &INetworkInterface::get_CurrentUploadSpeed));
  EXPECT_EQ(11, Read(it, &INetworkInterface::get_CurrentDownloadSpeed));
  EXPECT_EQ(12, Read(it, &INetworkInterface::get_MaximumUploadSpeed));
  EXPECT_EQ(13, Read(it, &INetworkInterface::get_MaximumDownloadSpeed));

  using Address = HRESULT (STDMETHODCALLTYPE INetworkInterface::*)(IInterfaceAddress**);
  // Both address records have a destination one above the address, such as 0x0A000001 and
  // 0x0A000002. One starting number is therefore enough to check two fields of each.
  for (const auto& [getter, first] :
       {std::pair<Address, unsigned>{&INetworkInterface::get_InterfaceAddress, 0x0A000001},
        {&INetworkInterface::get_AutoIPAddress, 0xA9FE0001}}) {
    // Both objects are held at the same time on purpose. If the first were released before the
    // second read, a new object could land at the same place in memory and the pointers would be
    // equal.
    com::Ptr<IInterfaceAddress> address, again;
    EXPECT_EQ(S_OK, (it->*getter)(address.GetAddressOf()));
    EXPECT_EQ(S_OK, (it->*getter)(again.GetAddressOf()));
    EXPECT_NE(address.Get(), again.Get()) << "a new object at each read";
    EXPECT_EQ(first, Read(address.Get(), &IInterfaceAddress::get_Address));
    EXPECT_EQ(first + 1, Read(address.Get(), &IInterfaceAddress::get_DestinationAddress));
    EXPECT_EQ(E_POINTER, (it->*getter)(nullptr));
  }
  // The loop above checks the address and destination only, so broadcast address and mask are read
  // from an object made directly from the same sub-record.
  const auto address = com::Make<CHXZVInterfaceAddress>(record.InterfaceAddress);
  EXPECT_EQ(0x0A0000FFu, Read(address.Get(), &IInterfaceAddress::get_BroadcastAddress));
  EXPECT_EQ(0xFFFFFF00u, Read(address.Get(), &IInterfaceAddress::get_NetworkMask));

  using Statistics = HRESULT (STDMETHODCALLTYPE INetworkInterface::*)(IPacketStatistics**);
  // Each getter is paired with the first number of its block; the loop derives the other seven
  // from it. For 21 the expected fields are 21 to 28.
  const std::pair<Statistics, uint64_t> kBlocks[] = {{&INetworkInterface::get_DriverStatisticsTx, 11},
                                                     {&INetworkInterface::get_DriverStatisticsRx, 21},
                                                     {&INetworkInterface::get_EmulatorStatisticsTx, 31},
                                                     {&INetworkInterface::get_EmulatorStatisticsRx, 41}};
  for (const auto& [getter, first] : kBlocks) {
    com::Ptr<IPacketStatistics> block;
    // ASSERT stops the test here, as the block is dereferenced right below.
    ASSERT_EQ(S_OK, (it->*getter)(block.GetAddressOf()));
    IPacketStatistics* s = block.Get();
    // The extra parentheses around the vector are needed: the preprocessor does not treat braces
    // as grouping, so the commas inside would split the macro's arguments.
    EXPECT_THAT(
        (std::vector<uint64_t>{
            Read(s, &IPacketStatistics::get_AllBytes), Read(s, &IPacketStatistics::get_AllPackets),
            Read(s, &IPacketStatistics::get_BroadcastBytes), Read(s, &IPacketStatistics::get_BroadcastPackets),
            Read(s, &IPacketStatistics::get_MulticastBytes), Read(s, &IPacketStatistics::get_MulticastPackets),
            Read(s, &IPacketStatistics::get_DroppedPackets), Read(s, &IPacketStatistics::get_ErrorPackets)}),
        testing::ElementsAre(first, first + 1, first + 2, first + 3, first + 4, first + 5, first + 6, first + 7));
  }
}

TEST(ValueObjectTest, TargetInformationObjectsGiveTheirFields) {
  // The title id is given whole, with its NUL and the E after it, unlike the interface names
  // above. The title is stored as UTF-8, and its bytes C3 A9 must come out as the single character
  // U+00E9.
  const auto core = com::Make<CHXZVCorefileApplicationInfo>(
      qv::CorefileApplicationInfo{std::wstring(L"TITL\0E", 6), "Caf\xC3\xA9", "01.02", 0x04508001, 0x11, 0x22});
  EXPECT_EQ(std::wstring(L"TITL\0E", 6), Read(core.Get(), &ICorefileApplicationInfo::get_TitleId)) << "whole";
  EXPECT_EQ(L"Caf\u00E9", Read(core.Get(), &ICorefileApplicationInfo::get_ApplicationTitle));
  EXPECT_EQ(L"01.02", Read(core.Get(), &ICorefileApplicationInfo::get_ApplicationVersion));
  EXPECT_EQ(0x11u, Read(core.Get(), &ICorefileApplicationInfo::get_SaveDataFlags));
  EXPECT_EQ(0x22u, Read(core.Get(), &ICorefileApplicationInfo::get_Flags));
  // The nines show that nothing is written when one of the three pointers is null. The pointers
  // are checked together before the first result is stored.
  unsigned int sdk[3] = {9, 9, 9};
  EXPECT_EQ(E_POINTER, core->SDKVersion(&sdk[0], nullptr, &sdk[2]));
  EXPECT_THAT(sdk, testing::Each(9u));
  EXPECT_EQ(S_OK, core->SDKVersion(&sdk[0], &sdk[1], &sdk[2]));
  // The version 0x04508001 is split into its top 8 bits, the next 12 and the lowest 12: 0x04,
  // 0x508 and 0x001.
  EXPECT_THAT(sdk, testing::ElementsAre(4, 0x508, 1));

  // The timestamp 0x5'0000'0006 needs more than 32 bits. The text has an explicit length of 7, so
  // the characters behind the NUL are part of the record and must come back.
  const auto line = com::Make<CHXZVConsoleOutput>(
      qv::ConsoleOutputPacket{static_cast<eConsoleOutputPort>(3), static_cast<eConsoleOutputCategory>(4), 0x5'0000'0006,
                              7, 8, std::wstring(L"one\0two", 7)});
  EXPECT_EQ(3, Read(line.Get(), &IConsoleOutput::get_Port));
  EXPECT_EQ(4, Read(line.Get(), &IConsoleOutput::get_Category));
  EXPECT_EQ(0x5'0000'0006u, Read(line.Get(), &IConsoleOutput::get_Timestamp));
  EXPECT_EQ(7u, Read(line.Get(), &IConsoleOutput::get_ProcessId));
  EXPECT_EQ(8u, Read(line.Get(), &IConsoleOutput::get_ThreadId));
  EXPECT_EQ(std::wstring(L"one\0two", 7), Read(line.Get(), &IConsoleOutput::get_Text)) << "the NUL is kept";

  const auto vm = com::Make<CHXZVMonoVm>(qv::MonoVmInfo{21, 22, 23, "mono-vm"});
  EXPECT_EQ(21u, Read(vm.Get(), &IMonoVm::get_ProcessId));
  EXPECT_EQ(22, Read(vm.Get(), &IMonoVm::get_Port));
  EXPECT_EQ(23, Read(vm.Get(), &IMonoVm::get_Flags));
  EXPECT_EQ(L"mono-vm", Read(vm.Get(), &IMonoVm::get_Name));

  // The connection text is cut at its NUL, giving "tcp:1" from ten characters, while the console
  // text above is kept whole. Which of the two a string does differs from field to field.
  const auto registration =
      com::Make<CHXZVRegistrationInfo>(qv::RegistrationInfo{31, 32, std::wstring(L"tcp:1\0junk", 10)});
  EXPECT_EQ(31u, Read(registration.Get(), &IRegistrationInfo::get_Protocol));
  EXPECT_EQ(32u, Read(registration.Get(), &IRegistrationInfo::get_RegisteredTime));
  EXPECT_EQ(L"tcp:1", Read(registration.Get(), &IRegistrationInfo::get_ConnectionInfo));

  const auto ids = com::Make<CHXPIDTID>(qv::PidTid{41, 42});
  EXPECT_EQ(41u, Read(ids.Get(), &IPIDTID::get_ProcessId));
  EXPECT_EQ(42u, Read(ids.Get(), &IPIDTID::get_ThreadId));

  // The address lies above 4 GB, so a getter that narrowed it would return 0.
  const auto range = com::Make<CHXZVMemoryRange>(qv::MemoryRange{0x7'0000'0000, 0x51});
  EXPECT_EQ(0x7'0000'0000u, Read(range.Get(), &IMemoryRange::get_Address));
  EXPECT_EQ(0x51u, Read(range.Get(), &IMemoryRange::get_Length));
}

TEST(ValueObjectTest, AnEventViewerRuleIncludesOnlyForVariantTrue) {
  qv::EventViewerFilter record;
  record.Category = 0x101;
  record.Type = 0x202;
  // The record keeps a plain bool, and the getter turns true into VARIANT_TRUE, which is -1 and
  // not 1.
  record.Include = true;
  const auto rule = com::Make<CHXZVEventViewerFilterRule>(record);
  EXPECT_EQ(0x101, Read(rule.Get(), &IEventViewerFilterRule::get_Category));
  EXPECT_EQ(0x202, Read(rule.Get(), &IEventViewerFilterRule::get_Type));
  EXPECT_EQ(VARIANT_TRUE, Read(rule.Get(), &IEventViewerFilterRule::get_Include));
  // Only the exact VARIANT_TRUE counts as true. The 1 is accepted with S_OK, but the rule now
  // reads as VARIANT_FALSE, so what was put is not always what is read back.
  EXPECT_EQ(S_OK, rule->put_Include(1));
  EXPECT_EQ(VARIANT_FALSE, Read(rule.Get(), &IEventViewerFilterRule::get_Include));
  EXPECT_EQ(S_OK, rule->put_Category(9));
  EXPECT_EQ(9, Read(rule.Get(), &IEventViewerFilterRule::get_Category));

  // A rule made without a record starts with zero and VARIANT_FALSE, so a caller that sets no
  // field still has defined values.
  const auto empty = com::Make<CHXZVEventViewerFilterRule>();
  EXPECT_EQ(0, Read(empty.Get(), &IEventViewerFilterRule::get_Type));
  EXPECT_EQ(VARIANT_FALSE, Read(empty.Get(), &IEventViewerFilterRule::get_Include));
}

TEST(ValueObjectTest, PackageObjectsGiveTheirFields) {
  const auto entitlement = com::Make<CHXZVEntitlementInfo>(qv::EntitlementInfo{"EP0001-CUSA", 51});
  EXPECT_EQ(L"EP0001-CUSA", Read(entitlement.Get(), &IEntitlementInfo::get_ContentId));
  EXPECT_EQ(51u, Read(entitlement.Get(), &IEntitlementInfo::get_Status));

  // The package name keeps its NUL and the character behind it; the length 5 covers "pkg", the NUL
  // and "b".
  const auto title = com::Make<CHXZVTitleInfo>(qv::TitleInfo{61, std::wstring(L"pkg\0b", 5), "UP9000", "02.10", 62});
  EXPECT_EQ(61, Read(title.Get(), &ITitleInfo::get_PackageType));
  EXPECT_EQ(std::wstring(L"pkg\0b", 5), Read(title.Get(), &ITitleInfo::get_PackageName));
  EXPECT_EQ(L"UP9000", Read(title.Get(), &ITitleInfo::get_ContentId));
  EXPECT_EQ(L"02.10", Read(title.Get(), &ITitleInfo::get_Version));
  // The flags are part of the same record but are reached through ITitleInfo2, so the object is
  // queried for it. The slot's link id below works the same way with IPackageSlotInfo2.
  EXPECT_EQ(62, Read(com::Query<ITitleInfo2>(title.Get()).Get(), &ITitleInfo2::get_Flags));

  const auto slot = com::Make<CHXZVPackageSlotInfo>(qv::PackageSlotInfo{71, 72, L"build 73", L"2024-07-04", 74});
  EXPECT_EQ(71u, Read(slot.Get(), &IPackageSlotInfo::get_SlotId));
  EXPECT_EQ(72u, Read(slot.Get(), &IPackageSlotInfo::get_Flags));
  EXPECT_EQ(L"build 73", Read(slot.Get(), &IPackageSlotInfo::get_BuildInfo));
  EXPECT_EQ(L"2024-07-04", Read(slot.Get(), &IPackageSlotInfo::get_UpdateDate));
  EXPECT_EQ(74u, Read(com::Query<IPackageSlotInfo2>(slot.Get()).Get(), &IPackageSlotInfo2::get_LinkSlotId));

  const auto error = com::Make<CHXZVChunkstreamFileError>(qv::ChunkstreamFileError{L"/app/chunk7", HXAPI_INVALID_KEY});
  EXPECT_EQ(L"/app/chunk7", Read(error.Get(), &IChunkstreamFileError::get_Path));
  EXPECT_EQ(HXAPI_INVALID_KEY, Read(error.Get(), &IChunkstreamFileError::get_ErrorCode));

  // Capacity and free space both need more than 32 bits and differ in their upper half, so neither
  // a cut nor a swap would go unnoticed.
  const auto device = com::Make<CHXZVDeviceInfo>(qv::DeviceInfo{81, 82, 0x83'0000'0000, 0x84'0000'0000, L"/dev/hdd"});
  EXPECT_EQ(81u, Read(device.Get(), &IDeviceInfo::get_Flags));
  EXPECT_EQ(82u, Read(device.Get(), &IDeviceInfo::get_MaximumPathSize));
  EXPECT_EQ(0x83'0000'0000u, Read(device.Get(), &IDeviceInfo::get_Capacity));
  EXPECT_EQ(0x84'0000'0000u, Read(device.Get(), &IDeviceInfo::get_AvailableSpace));
  EXPECT_EQ(L"/dev/hdd", Read(device.Get(), &IDeviceInfo::get_Name));

  // One record feeds two classes with separate interfaces, and both must give the same three
  // numbers. The negative length shows that the sign is kept.
  const qv::StoragePosition position{-91, 92, 93};
  const auto disc = com::Make<CHXZVBlurayDiscInfo>(position);
  const auto storage = com::Make<CHXZVStoragePosition>(position);
  EXPECT_EQ(-91, Read(disc.Get(), &IBlurayDiscInfo::get_Length));
  EXPECT_EQ(92, Read(disc.Get(), &IBlurayDiscInfo::get_Physical));
  EXPECT_EQ(93, Read(disc.Get(), &IBlurayDiscInfo::get_Logical));
  EXPECT_EQ(-91, Read(storage.Get(), &IStoragePosition::get_Length));
  EXPECT_EQ(92, Read(storage.Get(), &IStoragePosition::get_Physical));
  EXPECT_EQ(93, Read(storage.Get(), &IStoragePosition::get_Logical));
}

TEST(ValueObjectTest, AChunkstreamStatusBuildsNewListsAtEachRead) {
  qv::ChunkstreamStatus record;
  record.LanguageMask = 0xA'0000'000B;
  // The remaining fields of the entries stay as resize leaves them; just the fields that are read
  // back or tell the entries apart are filled in.
  record.ToDoList.resize(2);
  record.ToDoList[0].ChunkId = 101;
  record.ToDoList[0].RequestedLocus = CHUNKSTREAM_LOCUS_LOCAL_SLOW;
  record.ToDoList[1].ChunkId = 102;
  record.ToDoList[1].RequestedLocus = CHUNKSTREAM_LOCUS_LOCAL_FAST;
  record.ChunkStatusList.resize(1);
  record.ChunkStatusList[0].ChunkId = 201;
  record.ChunkStatusList[0].Locus = CHUNKSTREAM_LOCUS_NOT_DOWNLOADED;
  const auto status = com::Make<CHXZVChunkstreamStatus>(record);
  EXPECT_EQ(0xA'0000'000Bu, Read(status.Get(), &IChunkstreamStatus::get_LanguageMask));

  const com::Variant to_do = Read(status.Get(), &IChunkstreamStatus::get_ToDoList);
  const auto entries = ObjectsOf<IChunkstreamToDo>(to_do.get());
  ASSERT_EQ(2u, entries.size());
  // The second entry is the one examined, which shows that the entries keep the order of the
  // record and do not all repeat the first.
  EXPECT_EQ(102, Read(entries[1].Get(), &IChunkstreamToDo::get_ChunkId));
  EXPECT_EQ(CHUNKSTREAM_LOCUS_LOCAL_FAST, Read(entries[1].Get(), &IChunkstreamToDo::get_RequestedLocus));

  // Both arrays stay alive while their objects are compared, so different pointers do mean
  // different objects. The contents are then read from the second array, showing that a later read
  // is complete too.
  const com::Variant chunks = Read(status.Get(), &IChunkstreamStatus::get_ChunkStatus);
  const com::Variant again = Read(status.Get(), &IChunkstreamStatus::get_ChunkStatus);
  const auto first = ObjectsOf<IChunkstreamChunkStatus>(chunks.get());
  const auto second = ObjectsOf<IChunkstreamChunkStatus>(again.get());
  ASSERT_EQ(1u, first.size());
  EXPECT_NE(first[0].Get(), second[0].Get());
  EXPECT_EQ(201, Read(second[0].Get(), &IChunkstreamChunkStatus::get_ChunkId));
  EXPECT_EQ(CHUNKSTREAM_LOCUS_NOT_DOWNLOADED, Read(second[0].Get(), &IChunkstreamChunkStatus::get_Locus));
}

TEST(ValueObjectTest, ANameValuePairCopiesItsValueOut) {
  // The text "minus seven" is unrelated in form to the number -7. Getting it back unchanged shows
  // that it comes from the record and is not formatted from the value.
  const auto pair = com::Make<CHXZVNameValuePair>(qv::NameValuePair{L"Size", int64_t{-7}, L"minus seven"});
  EXPECT_EQ(L"Size", Read(pair.Get(), &INameValuePair::get_Name));
  EXPECT_EQ(L"minus seven", Read(pair.Get(), &INameValuePair::get_ValueString));
  const com::Variant value = Read(pair.Get(), &INameValuePair::get_Value);
  // The 64-bit number keeps its own type, VT_I8, so it has to be read from llVal.
  EXPECT_EQ(VT_I8, value.get().vt);
  EXPECT_EQ(-7, value.get().llVal);
}

TEST(ValueObjectTest, ASettingTakesOnlyTheThreeKindsOfValueAndTheirType) {
  const auto setting = com::Make<CHXZVSetting>();
  // A VT_BSTR with a null pointer is a valid empty string in COM, so the setting has to accept it
  // as text. SysStringLen gives 0 for a null pointer as well as for an empty string, so the check
  // below holds for either form.
  VARIANT null_text{};
  null_text.vt = VT_BSTR;
  EXPECT_EQ(S_OK, setting->put_Value(null_text));
  EXPECT_EQ(SETTING_TYPE_STRING, Read(setting.Get(), &ISetting::get_Type));
  EXPECT_EQ(0u, SysStringLen(Read(setting.Get(), &ISetting::get_Value).get().bstrVal));

  // An array without bytes is still binary data, and it replaces the string type set before.
  EXPECT_EQ(S_OK, setting->put_Value(ByteArray({}).get()));
  EXPECT_EQ(SETTING_TYPE_BINARY, Read(setting.Get(), &ISetting::get_Type));
  EXPECT_TRUE(ElementsOf<uint8_t>(Read(setting.Get(), &ISetting::get_Value).get(), VT_UI1).empty());

  // This one claims to be a byte array but has no array behind it. It is refused, whereas the
  // empty array above was accepted.
  VARIANT null_array{};
  null_array.vt = VT_ARRAY | VT_UI1;
  LONG number = 4;
  VARIANT by_reference{};
  by_reference.vt = VT_BYREF | VT_I4;
  by_reference.plVal = &number;
  // The list makes plain copies of the VARIANTs, which is enough because none of the four owns
  // memory. The type is read again after each refusal: it is still binary, so a refused value
  // leaves the earlier one in place.
  for (const VARIANT& refused : {com::Variant(7u).get(), com::Variant(int64_t{7}).get(), null_array, by_reference}) {
    EXPECT_EQ(E_INVALIDARG, setting->put_Value(refused));
    EXPECT_EQ(SETTING_TYPE_BINARY, Read(setting.Get(), &ISetting::get_Type));
  }

  // The type can be set apart from the value, even to a number outside the three kinds. The setter
  // accepts it, and it is the next get_Value that fails.
  EXPECT_EQ(S_OK, setting->put_Type(static_cast<eSettingType>(3)));
  com::Variant refused;
  EXPECT_EQ(E_INVALIDARG, setting->get_Value(refused.Receive()));
  // Here 5 comes back as 5, unlike Include of the event viewer rule, which turns anything but
  // VARIANT_TRUE into VARIANT_FALSE.
  EXPECT_EQ(S_OK, setting->put_Marked(5));
  EXPECT_EQ(5, Read(setting.Get(), &ISetting::get_Marked)) << "kept as it was given";
}

// The writer switches between a string and a byte array, two types that own memory, while this
// thread reads. A read must give one complete value, never the type of one with the data of the
// other.
TEST(ValueObjectTest, ASettingMayBeWrittenAndReadOnTwoThreadsAtOnce) {
  const auto setting = com::Make<CHXZVSetting>();
  const com::Variant text(com::Bstr(std::wstring(200, L'x')));
  const com::Variant bytes = ByteArray(std::vector<uint8_t>(200, 7));
  // The lambda refers to setting, text and bytes in this scope, so the thread has to end before
  // they are destroyed.
  std::thread writer([&] {
    for (int i = 0; i < 20000; ++i) setting->put_Value((i % 2 ? text : bytes).get());
  });
  for (int i = 0; i < 20000; ++i) {
    com::Variant value;
    EXPECT_EQ(S_OK, setting->get_Value(value.Receive()));
    const VARTYPE type = value.get().vt;
    // VT_I4 is allowed besides the two written types because a read may come before the first
    // write, when the setting still holds its initial value.
    EXPECT_TRUE(type == VT_I4 || type == VT_BSTR || type == (VT_ARRAY | VT_UI1)) << type;
  }
  // Destroying a thread that was not joined ends the program. The loop above uses EXPECT and not
  // ASSERT, so a failed check cannot return from the test before this line.
  writer.join();
}

}  // namespace
