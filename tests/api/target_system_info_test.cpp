// What a target's system tells of the kit: software information, clocks, display, devices, memory and managed runtimes.

#include "api_fixture.h"
#include "support/properties.h"

namespace {

constexpr uint32_t kGetSoftwareInfo = 0x5EB3389C;
constexpr uint32_t kGetSystemFrequencies = 0x4D196584;
constexpr uint32_t kGetSystemTimestamps = 0x2EEE7491;
constexpr uint32_t kGetHmdVersionInfo = 0x0D16ACF0;
constexpr uint32_t kGetTargetSystemTime = 0x7DA984C0;
constexpr uint32_t kGetOutputDisplayMode = 0x59CA18B1;
constexpr uint32_t kGetTitleSafeAreaInfo = 0x1937532B;
constexpr uint32_t kGetRealTimeClock = 0x34D00704;
constexpr uint32_t kFileSystemDevices = 0x731F1BCD;
constexpr uint32_t kGetMemoryRanges = 0x288EF65E;
constexpr uint32_t kGetMonoVmInfo = 0x1CC3658D;
constexpr uint32_t kGetMonoVmLog = 0x753C4643;

class TargetSystemInfoTest : public ApiTest {
 protected:
  com::Ptr<ITarget47> target = Target<ITarget47>(5);
};

TEST_F(TargetSystemInfoTest, SoftwareInfoSendsTheKeysInOrderAndGivesUnmarkedSettings) {
  server.Expect(kGetSoftwareInfo, 5, Bytes().U32(2).WString(L"sdk").WString(L"board"))
      .Reply(Bytes()
                 .U32(2)
                 .U32(0x11)
                 .U32(SETTING_TYPE_INTEGER)
                 .U32(4)
                 .U32(0x13)
                 .I32(0)
                 .U32(1)
                 .I32(-12)
                 .U32(0x21)
                 .U32(SETTING_TYPE_STRING)
                 .U32(6)
                 .U32(0x23)
                 .I32(0)
                 .U32(4)
                 .WString(L"rev2"));
  const com::Variant keys = StringArray({L"sdk", L"board"});
  com::Variant settings;
  ASSERT_EQ(S_OK, As<ITarget>(target)->GetSoftwareInfo(keys.get(), settings.Receive()));

  const auto objects = ObjectsOf<ISetting>(settings.get());
  ASSERT_EQ(2u, objects.size());
  EXPECT_EQ(0x11u, Get(objects[0], &ISetting::get_Key));
  EXPECT_EQ(0x13u, Get(objects[0], &ISetting::get_Destination));
  com::Variant value;
  EXPECT_EQ(S_OK, objects[0]->get_Value(value.Receive()));
  EXPECT_EQ(VT_I4, value.get().vt);
  EXPECT_EQ(-12, value.get().lVal);
  EXPECT_EQ(0x21u, Get(objects[1], &ISetting::get_Key));
  EXPECT_EQ(6u, Get(objects[1], &ISetting::get_Size));
  EXPECT_EQ(S_OK, objects[1]->get_Value(value.Receive()));
  EXPECT_EQ(L"rev2", std::wstring_view(value.get().bstrVal));
  for (const auto& object : objects) EXPECT_EQ(VARIANT_FALSE, Get(object, &ISetting::get_Marked));
}

TEST_F(TargetSystemInfoTest, SoftwareInfoTakesNoKeysAsAnEmptyListAndRefusesAnythingButStrings) {
  for (const VARTYPE none : {VT_EMPTY, VT_NULL}) {
    server.Expect(kGetSoftwareInfo, 5, Bytes().U32(0)).Reply(Bytes().U32(0));
    VARIANT keys{};
    keys.vt = none;
    com::Variant settings;
    EXPECT_EQ(S_OK, As<ITarget>(target)->GetSoftwareInfo(keys, settings.Receive()));
    EXPECT_TRUE(ObjectsOf<ISetting>(settings.get()).empty());
  }

  // Sends nothing: the server would fail the test.
  const com::Variant number(int32_t{7});
  com::Variant settings;
  EXPECT_EQ(E_INVALIDARG, As<ITarget>(target)->GetSoftwareInfo(number.get(), settings.Receive()));
  EXPECT_FALSE(TakeErrorText().empty());
  EXPECT_EQ(VT_EMPTY, settings.get().vt);
}

TEST_F(TargetSystemInfoTest, ThreeValueGettersGiveEachFieldItsOwnOutput) {
  server.Expect(kGetSystemFrequencies, 5).Reply(Bytes().U64(1600000000).U64(25000000).U64(800000000));
  server.Expect(kGetSystemTimestamps, 5).Reply(Bytes().U64(0x1111).U64(0x2222).U64(0x3333));
  server.Expect(kGetHmdVersionInfo, 5).Reply(Bytes().U64(0x0104).U64(0x0200).U64(0x0103));
  UINT64 values[3][3]{};
  EXPECT_EQ(S_OK, As<ITarget37>(target)->GetSystemClockFrequenciesEx(&values[0][0], &values[0][1], &values[0][2]));
  EXPECT_EQ(S_OK, As<ITarget46>(target)->GetSystemClockTimestamps(&values[1][0], &values[1][1], &values[1][2]));
  EXPECT_EQ(S_OK, As<ITarget26>(target)->GetHMDVersionInfo(&values[2][0], &values[2][1], &values[2][2]));
  EXPECT_THAT(values[0], testing::ElementsAre(1600000000u, 25000000u, 800000000u));
  EXPECT_THAT(values[1], testing::ElementsAre(0x1111u, 0x2222u, 0x3333u));
  EXPECT_THAT(values[2], testing::ElementsAre(0x0104u, 0x0200u, 0x0103u));

  // The short form asks the same and drops the third.
  server.Expect(kGetSystemFrequencies, 5).Reply(Bytes().U64(7).U64(8).U64(9));
  UINT64 cpu = 0, tsc = 0;
  EXPECT_EQ(S_OK, As<ITarget25>(target)->GetSystemClockFrequencies(&cpu, &tsc));
  EXPECT_EQ(7u, cpu);
  EXPECT_EQ(8u, tsc);
}

TEST_F(TargetSystemInfoTest, AnyNullOutputOfSeveralRefusesBeforeSending) {
  UINT64 a = 1, b = 2;
  EXPECT_EQ(E_POINTER, As<ITarget25>(target)->GetSystemClockFrequencies(&a, nullptr));
  EXPECT_EQ(E_POINTER, As<ITarget37>(target)->GetSystemClockFrequenciesEx(&a, &b, nullptr));
  EXPECT_EQ(E_POINTER, As<ITarget46>(target)->GetSystemClockTimestamps(nullptr, &a, &b));
  EXPECT_EQ(E_POINTER, As<ITarget26>(target)->GetHMDVersionInfo(&a, nullptr, &b));
  EXPECT_EQ(1u, a);
  EXPECT_EQ(2u, b);
  EXPECT_FALSE(TakeErrorText().empty());
}

TEST_F(TargetSystemInfoTest, SingleValueGettersConvertTheAnswer) {
  server.Expect(kGetTargetSystemTime, 5).Reply(Bytes().U64(0x0123456789ABCDEF));
  server.Expect(kGetOutputDisplayMode, 5).Reply(Bytes().U64(0x8000000000000003));
  server.Expect(kGetTitleSafeAreaInfo, 5).Reply(Bytes().F32(0.875f));
  server.Expect(kGetMonoVmLog, 5).Reply(Bytes().WString(L"vm 1 started"));
  UINT64 time = 0, mode = 0;
  float ratio = 0;
  com::Bstr log;
  EXPECT_EQ(S_OK, As<ITarget45>(target)->GetTargetSystemTime(&time));
  EXPECT_EQ(S_OK, As<ITarget26>(target)->GetVideoOutputDisplayMode(&mode));
  EXPECT_EQ(S_OK, As<ITarget35>(target)->GetTitleSafeAreaInfo(&ratio));
  EXPECT_EQ(S_OK, As<ITarget5>(target)->get_MonoVmLog(log.Receive()));
  EXPECT_EQ(0x0123456789ABCDEFu, time);
  EXPECT_EQ(0x8000000000000003u, mode);
  EXPECT_EQ(0.875f, ratio);
  EXPECT_EQ(L"vm 1 started", log.view());
}

TEST_F(TargetSystemInfoTest, RealTimeClockPutsTheHalvesInTheirPlacesAndRefusesNullWithoutDescription) {
  server.Expect(kGetRealTimeClock, 5).Reply(Bytes().U32(0xAABBCCDD).U32(0x01D9F00F));
  FILETIME clock{};
  EXPECT_EQ(S_OK, As<ITarget18>(target)->get_RealTimeClock(&clock));
  EXPECT_EQ(0xAABBCCDDu, clock.dwLowDateTime);
  EXPECT_EQ(0x01D9F00Fu, clock.dwHighDateTime);

  TakeErrorText();
  EXPECT_EQ(E_POINTER, As<ITarget18>(target)->get_RealTimeClock(nullptr));
  EXPECT_EQ(L"", TakeErrorText());
}

TEST_F(TargetSystemInfoTest, ListsBecomeObjectsWithTheRecordsFields) {
  // A file-system answer begins with its status and its auxiliary error.
  server.Expect(kFileSystemDevices, 5)
      .Reply(Bytes().U32(0x51).U32(0x52).U32(1).U32(0x3).U32(255).U64(0x10000000000).U64(0x2000).WString(L"/app0"));
  server.Expect(kGetMemoryRanges, 5).Reply(Bytes().U32(2).U64(0x1000).U64(0x200).U64(0x8000).U64(0x40));
  server.Expect(kGetMonoVmInfo, 5).Reply(Bytes().U32(1).U32(77).U16(5555).U16(6).String("main-vm"));
  com::Variant devices, ranges, vms;
  EXPECT_EQ(S_OK, As<ITarget11>(target)->GetDeviceInfo(devices.Receive()));
  EXPECT_EQ(S_OK, As<ITarget>(target)->get_MemoryRanges(ranges.Receive()));
  EXPECT_EQ(S_OK, As<ITarget>(target)->get_MonoVmInfo(vms.Receive()));

  const auto device = ObjectsOf<IDeviceInfo>(devices.get());
  ASSERT_EQ(1u, device.size());
  EXPECT_EQ(3u, Get(device[0], &IDeviceInfo::get_Flags));
  EXPECT_EQ(255u, Get(device[0], &IDeviceInfo::get_MaximumPathSize));
  EXPECT_EQ(0x10000000000u, Get(device[0], &IDeviceInfo::get_Capacity));
  EXPECT_EQ(0x2000u, Get(device[0], &IDeviceInfo::get_AvailableSpace));
  EXPECT_EQ(L"/app0", Get(device[0], &IDeviceInfo::get_Name));

  const auto range = ObjectsOf<IMemoryRange>(ranges.get());
  ASSERT_EQ(2u, range.size());
  EXPECT_EQ(0x8000u, Get(range[1], &IMemoryRange::get_Address));
  EXPECT_EQ(0x40u, Get(range[1], &IMemoryRange::get_Length));

  const auto vm = ObjectsOf<IMonoVm>(vms.get());
  ASSERT_EQ(1u, vm.size());
  EXPECT_EQ(77u, Get(vm[0], &IMonoVm::get_ProcessId));
  EXPECT_EQ(5555u, Get(vm[0], &IMonoVm::get_Port));
  EXPECT_EQ(6u, Get(vm[0], &IMonoVm::get_Flags));
  EXPECT_EQ(L"main-vm", Get(vm[0], &IMonoVm::get_Name));
}

TEST_F(TargetSystemInfoTest, AnEmptyListIsAnEmptyArrayAndANullOutputIsFoundAfterTheAnswer) {
  server.Expect(kFileSystemDevices, 5).Reply(Bytes().U32(0).U32(0).U32(0));
  com::Variant devices;
  EXPECT_EQ(S_OK, As<ITarget11>(target)->GetDeviceInfo(devices.Receive()));
  EXPECT_TRUE(ObjectsOf<IDeviceInfo>(devices.get()).empty());

  server.Expect(kGetMemoryRanges, 5).Reply(Bytes().U32(0));
  EXPECT_EQ(E_POINTER, As<ITarget>(target)->get_MemoryRanges(nullptr));
  server.WaitForExpectations();
}

TEST_F(TargetSystemInfoTest, AFailedRequestLeavesTheOutputsAsTheyWereWithTheServersText) {
  server.Expect(kGetHmdVersionInfo, 5).Fail(HXAPI_SERVER_INVALID_TARGET, L"No headset");
  UINT64 values[3] = {1, 2, 3};
  EXPECT_THAT(As<ITarget26>(target)->GetHMDVersionInfo(&values[0], &values[1], &values[2]),
              Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_THAT(values, testing::ElementsAre(1u, 2u, 3u));
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET. No headset", TakeErrorText());

  server.Expect(kGetRealTimeClock, 5).Fail(HXAPI_SERVER_INVALID_TARGET);
  FILETIME clock{9, 9};
  EXPECT_THAT(As<ITarget18>(target)->get_RealTimeClock(&clock), Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(9u, clock.dwLowDateTime);
}

}  // namespace
