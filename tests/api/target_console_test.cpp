// A target's cache of console output, and console input.

#include "api_fixture.h"
#include "support/properties.h"

namespace {

constexpr uint32_t kFetchConsoleCache = 0x229569F6;
constexpr uint32_t kClearConsoleCache = 0x51824A93;
constexpr uint32_t kGetConsoleCacheSize = 0x29C71147;
constexpr uint32_t kSetConsoleCacheSize = 0x7403DC53;
constexpr uint32_t kGetConsoleCacheUBound = 0x39B35F19;
constexpr uint32_t kSendConsoleInput = 0x235FE5D2;
constexpr uint32_t kSendConsoleInputWithEcho = 0x64A3C1ED;

class TargetConsoleTest : public ApiTest {
 protected:
  com::Ptr<ITarget> target = Target(5);
};

Bytes Packet(uint32_t port, uint32_t category, uint64_t time, uint32_t process, uint32_t thread,
             std::wstring_view text) {
  return Bytes().U32(port).U32(category).U64(time).U32(process).U32(thread).WString(text);
}

TEST_F(TargetConsoleTest, CachedOutputReadsFromTheIndexAndMovesItOn) {
  server.Expect(kFetchConsoleCache, 5, Bytes().U32(3))
      .Reply(Bytes().U32(5).U32(2) + Packet(STREAM_STDERR, PROCESS_OUTPUT, 0x1000, 0x41, 0x42, L"first") +
             Packet(STREAM_KERNEL2, KERNEL_OUTPUT, 0x2000, 0x51, 0x52, L"second"));
  unsigned int index = 3;
  com::Variant output;
  ASSERT_EQ(S_OK, target->CachedConsoleOutput(&index, output.Receive()));
  EXPECT_EQ(5u, index);

  const auto packets = ObjectsOf<IConsoleOutput>(output.get());
  ASSERT_EQ(2u, packets.size());
  EXPECT_EQ(STREAM_STDERR, Get(packets[0], &IConsoleOutput::get_Port));
  EXPECT_EQ(PROCESS_OUTPUT, Get(packets[0], &IConsoleOutput::get_Category));
  EXPECT_EQ(0x1000u, Get(packets[0], &IConsoleOutput::get_Timestamp));
  EXPECT_EQ(0x41u, Get(packets[0], &IConsoleOutput::get_ProcessId));
  EXPECT_EQ(0x42u, Get(packets[0], &IConsoleOutput::get_ThreadId));
  EXPECT_EQ(L"first", Get(packets[0], &IConsoleOutput::get_Text));
  EXPECT_EQ(STREAM_KERNEL2, Get(packets[1], &IConsoleOutput::get_Port));
  EXPECT_EQ(L"second", Get(packets[1], &IConsoleOutput::get_Text));
}

TEST_F(TargetConsoleTest, AnEmptyCacheGivesAnEmptyArrayAndTheServersIndex) {
  server.Expect(kFetchConsoleCache, 5, Bytes().U32(0)).Reply(Bytes().U32(9).U32(0));
  unsigned int index = 0;
  com::Variant output;
  EXPECT_EQ(S_OK, target->CachedConsoleOutput(&index, output.Receive()));
  EXPECT_EQ(9u, index);
  EXPECT_TRUE(ObjectsOf<IConsoleOutput>(output.get()).empty());
}

// The packets of a read that cannot be handed over must be read again.
TEST_F(TargetConsoleTest, TheIndexStaysWhereItWasWhenThePacketsCannotBeHandedOver) {
  server.Expect(kFetchConsoleCache, 5, Bytes().U32(3)).Reply(Bytes().U32(5).U32(1) + Packet(0, 0, 1, 2, 3, L"lost?"));
  unsigned int index = 3;
  EXPECT_EQ(E_POINTER, target->CachedConsoleOutput(&index, nullptr));
  EXPECT_EQ(3u, index);
  EXPECT_FALSE(TakeErrorText().empty());

  server.Expect(kFetchConsoleCache, 5, Bytes().U32(3)).Fail(HXAPI_SERVER_INVALID_TARGET, L"Gone");
  com::Variant output;
  EXPECT_THAT(target->CachedConsoleOutput(&index, output.Receive()), Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(3u, index);
  EXPECT_EQ(VT_EMPTY, output.get().vt);

  com::Variant untouched;
  EXPECT_EQ(E_POINTER, target->CachedConsoleOutput(nullptr, untouched.Receive()));
}

TEST_F(TargetConsoleTest, CacheBoundsAndSizeGoToTheTarget) {
  server.Expect(kGetConsoleCacheUBound, 5).Reply(Bytes().U32(1234));
  server.Expect(kGetConsoleCacheSize, 5).Reply(Bytes().U32(500));
  server.Expect(kSetConsoleCacheSize, 5, Bytes().U32(0)).Reply();
  server.Expect(kClearConsoleCache, 5).Reply();
  unsigned int bound = 0, size = 0;
  EXPECT_EQ(S_OK, target->get_ConsoleCacheIndex(&bound));
  EXPECT_EQ(S_OK, target->get_ConsoleCacheSize(&size));
  EXPECT_EQ(S_OK, target->put_ConsoleCacheSize(0));
  EXPECT_EQ(S_OK, target->ClearConsoleCache());
  EXPECT_EQ(1234u, bound);
  EXPECT_EQ(500u, size);
  EXPECT_EQ(E_POINTER, target->get_ConsoleCacheIndex(nullptr));
  EXPECT_EQ(E_POINTER, target->get_ConsoleCacheSize(nullptr));
}

TEST_F(TargetConsoleTest, InputGoesWithPortCategoryTextAndProcessInThatOrder) {
  using Send = HRESULT (STDMETHODCALLTYPE ITarget::*)(eConsoleOutputPort, eConsoleOutputCategory, unsigned int, BSTR);
  const std::pair<uint32_t, Send> kSenders[] = {{kSendConsoleInput, &ITarget::SendConsoleInput},
                                                {kSendConsoleInputWithEcho, &ITarget::SendConsoleInputWithEcho}};
  for (const auto& [command, send] : kSenders) {
    server.Expect(command, 5, Bytes().U32(STREAM_USER3).U32(CP_PROCESS_OUTPUT).WString(L"help").U32(0xFFFFFFFF))
        .Reply();
    EXPECT_EQ(S_OK, (target.Get()->*send)(STREAM_USER3, CP_PROCESS_OUTPUT, BROADCAST_PID, Text(L"help").get()));

    // Text after a NUL is not sent.
    server.Expect(command, 5, Bytes().U32(STREAM_STDIO).U32(KERNEL_OUTPUT).WString(L"ls").U32(17)).Reply();
    EXPECT_EQ(S_OK,
              (target.Get()->*send)(STREAM_STDIO, KERNEL_OUTPUT, 17, Text(std::wstring_view(L"ls\0rm", 5)).get()));

    EXPECT_EQ(E_INVALIDARG, (target.Get()->*send)(STREAM_STDIO, KERNEL_OUTPUT, 17, Text(L"").get()));
    EXPECT_EQ(E_POINTER, (target.Get()->*send)(STREAM_STDIO, KERNEL_OUTPUT, 17, nullptr));
  }
}

}  // namespace
