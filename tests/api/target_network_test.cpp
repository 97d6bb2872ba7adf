// A target's network state, and the emulation of network conditions for it.

#include <cstring>

#include "api_fixture.h"
#include "link/text.h"
#include "support/network_emulation_settings.h"
#include "support/properties.h"
#include "support/temp_file.h"

namespace {

constexpr uint32_t kGetNetworkInterfaceInfo = 0x5FB1D0CC;
constexpr uint32_t kGetNetworkResolverInfo = 0x35E69D6D;
constexpr uint32_t kGetNetworkSystemInfo = 0x4C70EE00;
constexpr uint32_t kGetNetworkEmulationSettings = 0x7FB9EB2E;
constexpr uint32_t kSetNetworkEmulationSettings = 0x6967023A;

// What every record that a target sends carries.
constexpr uint32_t kTargetFlags = 0x01020000;

class TargetNetworkTest : public ApiTest {
 protected:
  com::Ptr<ITarget> target = Target(5);
  com::Ptr<ITarget20> emulation = com::Query<ITarget20>(target.Get());
};

Bytes Statistics(uint64_t base) {
  Bytes bytes;
  for (uint64_t i = 0; i < 8; ++i) bytes.U64(base + i);
  return bytes;
}

TEST_F(TargetNetworkTest, InterfaceInfoAsksForTheInterfaceAndGivesAnObjectOfTheRecord) {
  server.Expect(kGetNetworkInterfaceInfo, 5, Bytes().U32(3))
      .Reply(Bytes()
                 .WString(L"eth0")
                 .WString(L"peer0")
                 .I32(4)
                 .I32(9)
                 .U32(0x0A000005)
                 .U32(0x0A000001)
                 .U32(0x0A0000FF)
                 .U32(0xFFFFFF00)
                 .U32(0xA9FE0001)
                 .U32(0)
                 .U32(0)
                 .U32(0xFFFF0000)
                 .U32(0x43)
                 .U32(6)
                 .Blob(Hex("001122334455"))
                 .I32(1500)
                 .I32(9000) +
             Statistics(0x100) + Statistics(0x200) + Statistics(0x300) + Statistics(0x400) +
             Bytes().I32(1).I32(2).I32(3).I32(4).I32(5).I32(6).I32(7));
  com::Ptr<INetworkInterface> info;
  ASSERT_EQ(S_OK, target->GetNetworkInterfaceInfo(3, info.GetAddressOf()));
  EXPECT_EQ(L"eth0", Get(info, &INetworkInterface::get_InterfaceName));
  EXPECT_EQ(L"peer0", Get(info, &INetworkInterface::get_DestinationInterfaceName));
  EXPECT_EQ(9, Get(info, &INetworkInterface::get_DestinationInterfaceIndex));
  EXPECT_EQ(9000, Get(info, &INetworkInterface::get_MaxMTU));
  com::Ptr<IInterfaceAddress> address;
  ASSERT_EQ(S_OK, info->get_InterfaceAddress(address.GetAddressOf()));
  EXPECT_EQ(0x0A0000FFu, Get(address, &IInterfaceAddress::get_BroadcastAddress));
  EXPECT_EQ(4, Get(info, &INetworkInterface::get_CurrentUploadSpeed));
}

TEST_F(TargetNetworkTest, ANullInterfaceOutputIsFoundAfterTheAnswer) {
  server.Expect(kGetNetworkInterfaceInfo, 5, Bytes().U32(0)).Fail(HXAPI_SERVER_INVALID_TARGET);
  EXPECT_THAT(target->GetNetworkInterfaceInfo(0, nullptr), Is(HXAPI_SERVER_INVALID_TARGET));
  server.Expect(kGetNetworkInterfaceInfo, 5, Bytes().U32(0)).Reply(Bytes().WString(L"").WString(L"").Zeros(400));
  EXPECT_EQ(E_POINTER, target->GetNetworkInterfaceInfo(0, nullptr));
}

TEST_F(TargetNetworkTest, ResolverAndMemoryFiguresGoToTheirOwnOutputs) {
  server.Expect(kGetNetworkResolverInfo, 5).Reply(Bytes().U32(0x08080808).U32(0x01010101));
  server.Expect(kGetNetworkSystemInfo, 5).Reply(Bytes().U32(10).U32(20).U32(30).U32(40));
  unsigned int dns[2]{}, memory[4]{};
  EXPECT_EQ(S_OK, target->GetNetworkResolverInfo(&dns[0], &dns[1]));
  EXPECT_EQ(S_OK, target->GetNetworkSystemInfo(&memory[0], &memory[1], &memory[2], &memory[3]));
  EXPECT_THAT(dns, testing::ElementsAre(0x08080808u, 0x01010101u));
  EXPECT_THAT(memory, testing::ElementsAre(10u, 20u, 30u, 40u));

  EXPECT_EQ(E_POINTER, target->GetNetworkResolverInfo(&dns[0], nullptr));
  EXPECT_EQ(E_POINTER, target->GetNetworkSystemInfo(&memory[0], &memory[1], nullptr, &memory[3]));
}

TEST_F(TargetNetworkTest, ReadingTheEmulationAsksForTheOptionAndCopiesEveryField) {
  server.Expect(kGetNetworkEmulationSettings, 5, Bytes().U32(0).U16(2).U32(0).U32(0)).Reply(SettingsBytes());
  BandwidthControlParam settings{};
  ASSERT_EQ(S_OK, emulation->GetNetworkEmulationParams(2, &settings));
  const BandwidthControlParam expected = DistinctSettings();
  EXPECT_EQ(0, std::memcmp(&expected, &settings, sizeof settings));
  EXPECT_EQ(E_POINTER, emulation->GetNetworkEmulationParams(2, nullptr));
}

TEST_F(TargetNetworkTest, SettingTheEmulationSendsTheRecordWithTheTargetsFlags) {
  server.Expect(kSetNetworkEmulationSettings, 5, Bytes().U32(4) + SettingsBytes(kTargetFlags, 14, 16)).Reply();
  EXPECT_EQ(S_OK, emulation->SetNetworkEmulationParams(DistinctSettings()));

  server.Expect(kSetNetworkEmulationSettings, 5, Bytes().U32(5) + OptionBytes(3, kTargetFlags)).Reply();
  EXPECT_EQ(S_OK, emulation->SetNetworkEmulationParamsFromOption(3));
}

TEST_F(TargetNetworkTest, TheDocumentOfARecordNeedsNoServer) {
  EXPECT_EQ(S_OK, root->Dispose());
  com::Bstr text;
  ASSERT_EQ(S_OK, emulation->ConvertBandwidthControlParamsToYaml(DistinctSettings(), text.Receive()));
  EXPECT_EQ(Utf8ToWide(kDistinctDocument), text.view());
  EXPECT_EQ(E_POINTER, emulation->ConvertBandwidthControlParamsToYaml(DistinctSettings(), nullptr));
}

TEST_F(TargetNetworkTest, AWrittenDocumentReadBackSendsTheSameRecordWithTheTargetsFlags) {
  com::Bstr text;
  ASSERT_EQ(S_OK, emulation->ConvertBandwidthControlParamsToYaml(DistinctSettings(), text.Receive()));
  std::string utf8;
  ASSERT_TRUE(WideToMultiByte(text.view().data(), static_cast<uint32_t>(text.view().size()), CP_UTF8, utf8));
  const TempFile file(utf8);

  server.Expect(kSetNetworkEmulationSettings, 5, Bytes().U32(4) + SettingsBytes(kTargetFlags, 14, 16)).Reply();
  EXPECT_EQ(S_OK, emulation->SetNetworkEmulationParamsFromFile(Text(file.path()).get()));
}

TEST_F(TargetNetworkTest, ABadFileSendsNothingAndSaysWhereTheProblemIs) {
  std::string document = kDistinctDocument;
  document.replace(document.find("drop_rate: 21"), 13, "drop_rate: 70000");
  const TempFile file(document);
  EXPECT_THAT(emulation->SetNetworkEmulationParamsFromFile(Text(file.path()).get()),
              Is(HXAPI_COMMS_ERR_VALIDATION_FAILED));
  EXPECT_EQ(L"The supplied data failed validation. bad conversion line:8 column:16", TakeErrorText());

  const TempFile empty("");
  EXPECT_THAT(emulation->SetNetworkEmulationParamsFromFile(Text(empty.path()).get()),
              Is(HXAPI_COMMS_ERR_VALIDATION_FAILED));
  EXPECT_THAT(emulation->SetNetworkEmulationParamsFromFile(Text(L"C:\\no\\such\\settings.yaml").get()),
              Is(HXAPI_COMMS_ERR_VALIDATION_FAILED));
  EXPECT_THAT(TakeErrorText(), testing::StartsWith(L"The supplied data failed validation. cannot open the file"));

  EXPECT_EQ(E_INVALIDARG, emulation->SetNetworkEmulationParamsFromFile(Text(L"").get()));
  EXPECT_EQ(E_POINTER, emulation->SetNetworkEmulationParamsFromFile(nullptr));
}

TEST_F(TargetNetworkTest, AFailedRequestLeavesTheSettingsAsTheyWere) {
  server.Expect(kGetNetworkEmulationSettings, 5, Bytes().U32(0).U16(1).U32(0).U32(0))
      .Fail(HXAPI_SERVER_INVALID_TARGET, L"No emulation");
  BandwidthControlParam settings = DistinctSettings();
  EXPECT_THAT(emulation->GetNetworkEmulationParams(1, &settings), Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(16u, settings.ProcessId);
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET. No emulation", TakeErrorText());
}

}  // namespace
