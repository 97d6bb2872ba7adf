// A process's network emulation and its compressed memory.

#include <cstring>

#include "process_fixture.h"
#include "support/arrays.h"
#include "support/network_emulation_settings.h"
#include "support/temp_file.h"

namespace {

constexpr uint32_t kGetNetworkEmulationSettings = 0x7FB9EB2E;
constexpr uint32_t kSetNetworkEmulationSettings = 0x6967023A;
constexpr uint32_t kGetLargeMemory = 0x21215329;

// What every record that a process sends carries.
constexpr uint32_t kProcessFlags = 0x01000000;

class ProcessNetworkEmulationTest : public ProcessApiTest {
 protected:
  com::Ptr<IProcess7> emulation = com::Query<IProcess7>(process.Get());
};

TEST_F(ProcessNetworkEmulationTest, ReadingAsksForThePolicyOfThisProcess) {
  server.Expect(kGetNetworkEmulationSettings, kTarget, Bytes().U32(1).U16(0).U32(9).U32(kProcess))
      .Reply(SettingsBytes());
  BandwidthControlParam settings{};
  ASSERT_EQ(S_OK, emulation->GetNetworkEmulationParams(9, &settings));
  const BandwidthControlParam expected = DistinctSettings();
  EXPECT_EQ(0, std::memcmp(&expected, &settings, sizeof settings));
  EXPECT_EQ(E_POINTER, emulation->GetNetworkEmulationParams(9, nullptr));
}

TEST_F(ProcessNetworkEmulationTest, SettingSendsThePolicyAndTheProcessWhateverTheRecordSays) {
  server.Expect(kSetNetworkEmulationSettings, kTarget, Bytes().U32(2) + SettingsBytes(kProcessFlags, 9, kProcess))
      .Reply();
  EXPECT_EQ(S_OK, emulation->SetNetworkEmulationParams(9, DistinctSettings()));

  server.Expect(kSetNetworkEmulationSettings, kTarget, Bytes().U32(3) + OptionBytes(6, kProcessFlags, 9, kProcess))
      .Reply();
  EXPECT_EQ(S_OK, emulation->SetNetworkEmulationParamsFromOption(9, 6));
}

TEST_F(ProcessNetworkEmulationTest, AFileIsReadOnTheHostAndSentAsARecord) {
  const TempFile file(kDistinctDocument);
  server.Expect(kSetNetworkEmulationSettings, kTarget, Bytes().U32(2) + SettingsBytes(kProcessFlags, 9, kProcess))
      .Reply();
  EXPECT_EQ(S_OK, emulation->SetNetworkEmulationParamsFromFile(9, Text(file.path()).get()));

  // Nothing is sent for a file that is not the document.
  const TempFile broken("KqeNetBandwidthControlData: [");
  EXPECT_THAT(emulation->SetNetworkEmulationParamsFromFile(9, Text(broken.path()).get()),
              Is(HXAPI_COMMS_ERR_VALIDATION_FAILED));
  EXPECT_THAT(TakeErrorText(),
              testing::StartsWith(L"The supplied data failed validation. end of sequence flow not found"));
  EXPECT_EQ(E_INVALIDARG, emulation->SetNetworkEmulationParamsFromFile(9, Text(L"").get()));
  EXPECT_EQ(E_POINTER, emulation->SetNetworkEmulationParamsFromFile(9, nullptr));
}

TEST_F(ProcessNetworkEmulationTest, CompressedMemoryIsReadForThisProcess) {
  const Bytes request = Bytes().U32(kProcess).U64(0x10000).U32(8);
  server.Expect(kGetLargeMemory, kTarget, request + Bytes().U32(0)).Reply(Bytes().Blob(Hex("0102")));
  com::Variant buffer;
  ASSERT_EQ(S_OK, process->GetCompressedMemory(0x10000, 8, 0, VARIANT_TRUE, buffer.Receive()));
  EXPECT_EQ(Hex("0102"), BytesOf(buffer.get()));

  server.Expect(kGetLargeMemory, kTarget, request + Bytes().U32(2)).Reply(Bytes().Blob(Hex("0102")));
  EXPECT_EQ(E_NOTIMPL, process->GetCompressedMemory(0x10000, 8, 2, VARIANT_TRUE, buffer.Receive()));
  EXPECT_EQ(VT_EMPTY, buffer.get().vt);

  server.Expect(kGetLargeMemory, kTarget, request + Bytes().U32(0)).Fail(HXAPI_SERVER_INVALID_TARGET, L"Gone");
  EXPECT_THAT(process->GetCompressedMemory(0x10000, 8, 0, VARIANT_FALSE, buffer.Receive()),
              Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET.", TakeErrorText());
  EXPECT_EQ(E_POINTER, process->GetCompressedMemory(0x10000, 8, 0, VARIANT_FALSE, nullptr));
}

}  // namespace
