// A process's network emulation and its compressed memory.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "com/object.h"
#include "com/variant.h"
#include "events/private_api.h"
#include "idl/error_codes.h"
#include "objects/process/process.h"
#include "support/library.h"
#include "support/network_emulation_settings.h"
#include "support/stand_in_server.h"
#include "support/temp_file.h"

namespace {

constexpr uint32_t kGetNetworkEmulationSettings = 0x7FB9EB2E;
constexpr uint32_t kSetNetworkEmulationSettings = 0x6967023A;
constexpr uint32_t kGetLargeMemory = 0x21215329;

// What every record that a process sends carries.
constexpr uint32_t kProcessFlags = 0x01000000;

testing::Matcher<HRESULT> Is(eErrorCode code) { return testing::Eq(static_cast<HRESULT>(code)); }

// Process 0x44 of target 5.
class ProcessNetworkEmulationTest : public testing::Test {
 protected:
  Apartment apartment;
  StandInServer server;
  com::Ptr<CHXZVProcess> process = com::Make<CHXZVProcess>(0x44, 5, std::make_shared<qv::CHXZVPrivateAPI>());
};

TEST_F(ProcessNetworkEmulationTest, ReadingAsksForThePolicyOfThisProcess) {
  server.Expect(kGetNetworkEmulationSettings, 5, Bytes().U32(1).U16(0).U32(9).U32(0x44)).Reply(SettingsBytes());
  BandwidthControlParam settings{};
  ASSERT_EQ(S_OK, process->GetNetworkEmulationParams(9, &settings));
  const BandwidthControlParam expected = DistinctSettings();
  EXPECT_EQ(0, std::memcmp(&expected, &settings, sizeof settings));
  EXPECT_EQ(E_POINTER, process->GetNetworkEmulationParams(9, nullptr));
}

TEST_F(ProcessNetworkEmulationTest, SettingSendsThePolicyAndTheProcessWhateverTheRecordSays) {
  server.Expect(kSetNetworkEmulationSettings, 5, Bytes().U32(2) + SettingsBytes(kProcessFlags, 9, 0x44)).Reply();
  EXPECT_EQ(S_OK, process->SetNetworkEmulationParams(9, DistinctSettings()));

  server.Expect(kSetNetworkEmulationSettings, 5, Bytes().U32(3) + OptionBytes(6, kProcessFlags, 9, 0x44)).Reply();
  EXPECT_EQ(S_OK, process->SetNetworkEmulationParamsFromOption(9, 6));
}

TEST_F(ProcessNetworkEmulationTest, AFileIsReadOnTheHostAndSentAsARecord) {
  const TempFile file(kDistinctDocument);
  server.Expect(kSetNetworkEmulationSettings, 5, Bytes().U32(2) + SettingsBytes(kProcessFlags, 9, 0x44)).Reply();
  EXPECT_EQ(S_OK, process->SetNetworkEmulationParamsFromFile(9, com::Bstr(file.path()).get()));

  const TempFile broken("KqeNetBandwidthControlData: [");
  EXPECT_THAT(process->SetNetworkEmulationParamsFromFile(9, com::Bstr(broken.path()).get()),
              Is(HXAPI_COMMS_ERR_VALIDATION_FAILED));
  EXPECT_THAT(TakeErrorText(),
              testing::StartsWith(L"The supplied data failed validation. end of sequence flow not found"));
  EXPECT_EQ(E_INVALIDARG, process->SetNetworkEmulationParamsFromFile(9, com::Bstr(L"").get()));
  EXPECT_EQ(E_POINTER, process->SetNetworkEmulationParamsFromFile(9, nullptr));
}

TEST_F(ProcessNetworkEmulationTest, CompressedMemoryIsReadForThisProcess) {
  server.Expect(kGetLargeMemory, 5, Bytes().U32(0x44).U64(0x10000).U32(8).U32(0)).Reply(Bytes().Blob(Hex("0102")));
  com::Variant buffer;
  ASSERT_EQ(S_OK, process->GetCompressedMemory(0x10000, 8, 0, VARIANT_TRUE, buffer.Receive()));
  EXPECT_EQ(VT_ARRAY | VT_UI1, buffer.get().vt);

  server.Expect(kGetLargeMemory, 5, Bytes().U32(0x44).U64(0x10000).U32(8).U32(2)).Reply(Bytes().Blob(Hex("0102")));
  EXPECT_EQ(E_NOTIMPL, process->GetCompressedMemory(0x10000, 8, 2, VARIANT_TRUE, buffer.Receive()));
  EXPECT_EQ(VT_EMPTY, buffer.get().vt);
  EXPECT_EQ(E_POINTER, process->GetCompressedMemory(0x10000, 8, 0, VARIANT_FALSE, nullptr));
}

}  // namespace
