// A target's logging switches, in its debug agent and in the server's distributed copy, and its updates.

#include "api_fixture.h"

namespace {

constexpr uint32_t kSetDebugAgentLogging = 0x04C32D6E;
constexpr uint32_t kGetDebugAgentLogging = 0x72ED00E2;
constexpr uint32_t kSetDistributedCopyLogging = 0x7B50CD76;
constexpr uint32_t kGetDistributedCopyLogging = 0x6A2CE96A;
constexpr uint32_t kGetHostName = 0x305385C4;
constexpr uint32_t kGetMacAddress = 0x6245DA5C;
constexpr uint32_t kUpdateKernel = 0x4C2CF929;
constexpr uint32_t kUpdateCpFirmware = 0x026006B8;

class TargetLoggingAndUpdatesTest : public ApiTest {
 protected:
  com::Ptr<ITarget> target = Target(5);
  // The kit's name and MAC address, as the logging requests of the distributed copy look them up.
  void ExpectNames(std::wstring_view host, const Bytes& mac) {
    server.Expect(kGetHostName, 5).Reply(Bytes().WString(host));
    server.Expect(kGetMacAddress, 5).Reply(Bytes().Blob(mac));
  }
};

// The copy target record: address in network order, MAC address, handle; no tool type, not USB only, no SDK.
Bytes CopyTarget(uint32_t address, const Bytes& mac) {
  return Bytes().U32(address).Blob(mac).U32(5).U32(0).U32(0).U32(0);
}

TEST_F(TargetLoggingAndUpdatesTest, DebugAgentLoggingGoesToTheTarget) {
  server.Expect(kSetDebugAgentLogging, 5, Bytes().U32(0x0F).U32(3)).Reply();
  server.Expect(kGetDebugAgentLogging, 5).Reply(Bytes().U32(0x30).U32(4));
  unsigned int flags = 0, level = 0;
  EXPECT_EQ(S_OK, As<ITarget2>(target)->SetDebugAgentLogging(0x0F, 3));
  EXPECT_EQ(S_OK, As<ITarget2>(target)->GetDebugAgentLogging(&flags, &level));
  EXPECT_EQ(0x30u, flags);
  EXPECT_EQ(4u, level);
  EXPECT_EQ(E_POINTER, As<ITarget2>(target)->GetDebugAgentLogging(&flags, nullptr));
}

TEST_F(TargetLoggingAndUpdatesTest, DistributedCopyLoggingNamesTheKitToTheServer) {
  const Bytes mac = Hex("001122334455");
  ExpectNames(L"10.1.2.3", mac);
  server.Expect(kSetDistributedCopyLogging, kNoTarget, CopyTarget(0x0302010A, mac) + Bytes().U32(0x0F).U32(3)).Reply();
  EXPECT_EQ(S_OK, As<ITarget22>(target)->SetDistributedCopyLogging(0x0F, 3));

  ExpectNames(L"10.1.2.3", mac);
  server.Expect(kGetDistributedCopyLogging, kNoTarget, CopyTarget(0x0302010A, mac)).Reply(Bytes().U32(0x30).U32(4));
  unsigned int flags = 0, level = 0;
  EXPECT_EQ(S_OK, As<ITarget22>(target)->GetDistributedCopyLogging(&flags, &level));
  EXPECT_EQ(0x30u, flags);
  EXPECT_EQ(4u, level);
}

TEST_F(TargetLoggingAndUpdatesTest, AKitWhoseMacAddressCannotBeReadIsNamedWithoutIt) {
  server.Expect(kGetHostName, 5).Reply(Bytes().WString(L"10.1.2.3"));
  server.Expect(kGetMacAddress, 5).Fail(HXAPI_SERVER_INVALID_TARGET, L"No MAC");
  server.Expect(kSetDistributedCopyLogging, kNoTarget, CopyTarget(0x0302010A, {}) + Bytes().U32(1).U32(2)).Reply();
  EXPECT_EQ(S_OK, As<ITarget22>(target)->SetDistributedCopyLogging(1, 2));
}

TEST_F(TargetLoggingAndUpdatesTest, AKitThatCannotBeFoundIsNotNamedAtAll) {
  unsigned int flags = 7, level = 7;
  EXPECT_EQ(E_POINTER, As<ITarget22>(target)->GetDistributedCopyLogging(&flags, nullptr));

  // A host without an IPv4 address.
  server.Expect(kGetHostName, 5).Reply(Bytes().WString(L"2001:db8::1"));
  const HRESULT unresolved = As<ITarget22>(target)->GetDistributedCopyLogging(&flags, &level);
  EXPECT_GE(static_cast<uint32_t>(unresolved), static_cast<uint32_t>(HXAPI_SYSTEM_ERRNO_UNKNOWN));
  EXPECT_LE(static_cast<uint32_t>(unresolved), static_cast<uint32_t>(HXAPI_SYSTEM_ERRNO_EPROTOTYPE));
  EXPECT_FALSE(TakeErrorText().empty());

  server.Expect(kGetHostName, 5).Fail(HXAPI_SERVER_INVALID_TARGET, L"Gone");
  EXPECT_THAT(As<ITarget22>(target)->SetDistributedCopyLogging(1, 2), Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(7u, flags);
  EXPECT_EQ(7u, level);
}

TEST_F(TargetLoggingAndUpdatesTest, AKernelUpdateReadsBothFilesFromTheHost) {
  server.Expect(kUpdateKernel, 5, Bytes().WString(L"/host/X:\\fw\\sys.fwb").WString(L"/host/X:\\fw\\up.elf").U32(1))
      .Reply();
  EXPECT_EQ(S_OK, target->UpdateKernel(Text(L"X:/fw/sys.fwb").get(), Text(L"X:\\fw\\up.elf").get()));

  for (const auto& updater : {com::Bstr(), Text(L"")}) {
    server.Expect(kUpdateKernel, 5, Bytes().WString(L"/host/X:\\fw\\sys.fwb").WString(L"").U32(1)).Reply();
    EXPECT_EQ(S_OK, target->UpdateKernel(Text(L"X:\\fw\\sys.fwb").get(), updater.get()));
  }

  EXPECT_EQ(E_INVALIDARG, target->UpdateKernel(Text(L"").get(), Text(L"X:\\fw\\up.elf").get()));
  EXPECT_EQ(E_POINTER, target->UpdateKernel(nullptr, nullptr));
}

TEST_F(TargetLoggingAndUpdatesTest, FirmwareIsATargetPathAndGoesAsGiven) {
  server.Expect(kUpdateCpFirmware, 5, Bytes().WString(L"/data/cp/fw.bin")).Reply();
  EXPECT_EQ(S_OK, As<ITarget23>(target)->UpdateCPFirmware(Text(L"/data/cp/fw.bin").get()));
  EXPECT_EQ(E_INVALIDARG, As<ITarget23>(target)->UpdateCPFirmware(Text(L"").get()));
  EXPECT_EQ(E_POINTER, As<ITarget23>(target)->UpdateCPFirmware(nullptr));
}

}  // namespace
