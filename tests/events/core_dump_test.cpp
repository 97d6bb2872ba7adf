// Loading a core dump as a target of its own, whose events go to the sink that comes with it.

#include "event_fixture.h"

namespace {

constexpr uint32_t kAddTarget = 0x2C3903B5;
constexpr uint32_t kLoadCoreDump = 0x03A45184;

class CoreDumpTest : public EventTest {
 protected:
  com::Ptr<TargetSink> sink = com::Make<TargetSink>(deliveries);
  com::Bstr file = Text(L"C:\\dumps\\crash.core");
  com::Bstr host = Text(L"dump-1");
};

TEST_F(CoreDumpTest, AddsTheTargetThenAdvisesTheSinkThenLoads) {
  server.Expect(kAddTarget, kNoTarget, Bytes().WString(L"CoreDump").WString(L"dump-1")).Reply(Bytes().U32(9));
  server.Expect(kRequestTargetEvents, 9).Reply();
  server.Expect(kLoadCoreDump, 9, Bytes().WString(L"C:\\dumps\\crash.core")).Reply();
  com::Ptr<ITarget> dump;
  ASSERT_EQ(S_OK, root->LoadCoreDump(file.get(), sink.Get(), host.get(), dump.GetAddressOf()));
  unsigned int handle = 0;
  EXPECT_EQ(S_OK, dump->get_Handle(&handle));
  EXPECT_EQ(9u, handle);

  server.Notify(0x2E04E6B6, 9, ProgressBytes(L"Loading", 1));
  EXPECT_EQ(L"OnMultiPhaseProgress", deliveries.WaitFor(1).at(0).method);
}

// A null sink is refused with the other pointers, so that no target is left behind at the server.
TEST_F(CoreDumpTest, RefusalsComeBeforeTheTargetIsAdded) {
  com::Ptr<ITarget> dump;
  EXPECT_EQ(E_POINTER, root->LoadCoreDump(file.get(), nullptr, host.get(), dump.GetAddressOf()));
  EXPECT_EQ(E_POINTER, root->LoadCoreDump(nullptr, sink.Get(), host.get(), dump.GetAddressOf()));
  EXPECT_EQ(E_POINTER, root->LoadCoreDump(file.get(), sink.Get(), nullptr, dump.GetAddressOf()));
  EXPECT_EQ(E_POINTER, root->LoadCoreDump(file.get(), sink.Get(), host.get(), nullptr));
  EXPECT_EQ(E_INVALIDARG, root->LoadCoreDump(file.get(), sink.Get(), Text(L"").get(), dump.GetAddressOf()));
}

TEST_F(CoreDumpTest, AFailedLoadTakesTheSinkBackAndGivesNoTarget) {
  server.Expect(kAddTarget, kNoTarget).AnyFields().Reply(Bytes().U32(9));
  server.Expect(kRequestTargetEvents, 9).Reply();
  server.Expect(kLoadCoreDump, 9).AnyFields().Fail(HXAPI_SERVER_INVALID_TARGET, L"Not a core file");
  server.Expect(kCancelTargetEvents, 9).Reply();
  com::Ptr<ITarget> dump;
  EXPECT_THAT(root->LoadCoreDump(file.get(), sink.Get(), host.get(), dump.GetAddressOf()),
              Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET. Not a core file", TakeErrorText());
  EXPECT_EQ(nullptr, dump.Get());
}

}  // namespace
