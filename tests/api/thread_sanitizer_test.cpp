// The thread object's AddressSanitizer report through the DLL: which thread counts, where its report lies, and what is
// refused.

#include "process_fixture.h"
#include "support/properties.h"
#include "support/report_buffer.h"

namespace {

constexpr uint32_t kGetMemory = 0x12FAF61E;  // Process id, address u64, size u32; answered with bytes.

// Either of these two stop reasons marks a thread that has a report. Tests that need a refusal use
// another reason, 0xA0020001.
constexpr uint32_t kAsanAssert = 0xA0028324;
constexpr uint32_t kAsanFatalAssert = 0xA0020325;
constexpr uint32_t kThread = 0x10;

// One thread record, with no optional field present.
Bytes SanitizerThread(uint32_t tid, uint32_t state, uint32_t reason, const std::vector<uint64_t>& extra) {
  // The fields must stay in exactly this order and width, as the record carries no names or
  // offsets. An added or dropped field would shift what is read after it.
  Bytes bytes = Bytes().U32(tid).String("worker").U32(state).U32(0).U64(0x7F000000).U64(0x10000);
  bytes.U32(1).U32(2).U32(3).U32(4);         // Priority.
  bytes.U32(reason).U32(0).U64(0x99);        // Stop reason.
  bytes.U64(0).U32(0).U32(0).U32(0xF);       // Exit code, type, no rip, affinity.
  bytes.U32(0).U32(0).U32(0).U32(0).U32(0);  // No cpu, policy, flags or branches.
  // The extra values are preceded by their count. For a stopped thread the first is the address of
  // the report and the second its size, so a test shapes the report request through this argument.
  bytes.U32(static_cast<uint32_t>(extra.size()));
  for (uint64_t value : extra) bytes.U64(value);
  return bytes.U32(0).U32(0).U32(0).U32(0);  // No user state, times or wait object.
}

// The record count comes first and the records follow without separators. An empty list gives a
// count of zero, which is the "no thread" case below.
Bytes Snapshot(const std::vector<Bytes>& records) {
  Bytes bytes = Bytes().U32(static_cast<uint32_t>(records.size()));
  for (const Bytes& record : records) bytes = bytes + record;
  return bytes;
}

Bytes Memory(const Bytes& data) { return Bytes().Blob(data).U32(0); }

// A generic error of score 21, reported by thread 3, at a wild address.
Bytes GenericReport() {
  using namespace report;
  Block body = Body(1448, 21, "heap-buffer-overflow", 3);
  // The values 0x51 and 0x61 are keys into the tables added below: 0x51 finds the stack with the
  // frame 0xA1, and 0x61 finds the string "bug". The 4 at offset 1424 is read back as the access
  // size.
  body.Put(1032, Wild(0x5550)).Put<uint64_t>(1400, 0x51).Put<uint64_t>(1424, 4).Put<uint64_t>(1432, 0x61);
  return Buffer(14, body)
      .Threads({{3, 0xFFFFFF, 0x4003, 0, 0}})
      .Stacks({{0x51, {0xA1}}})
      .Strings({{0x61, "bug"}})
      .bytes();
}

class ThreadSanitizerTest : public ProcessApiTest {
 protected:
  // The snapshot that the decoding asks for first, of the thread's process on its target.
  StandInServer::Expectation& ExpectThreads() {
    // The request names the process but no thread. Picking the right record out of the answer is
    // therefore the client's work, which the tests steer through the snapshot.
    return server.Expect(kGetThreadInfoSnapshot, kTarget, Bytes().U32(kProcess));
  }

  // The base class is built first, so process is ready when this member is initialised. The thread
  // is fetched again for each test.
  com::Ptr<IThread2> thread = com::Query<IThread2>(ThreadOf(process.Get(), kProcess, kThread).Get());
};

TEST_F(ThreadSanitizerTest, TheReportOfTheStoppedThreadIsReadAndDecoded) {
  const Bytes report = GenericReport();
  const auto size = static_cast<uint32_t>(report.size());
  // The same thread while running, and another thread that stopped, are passed over.
  ExpectThreads().Reply(Snapshot({SanitizerThread(kThread, TDS_RUNNING, kAsanAssert, {0x1000, 8}),
                                  SanitizerThread(kThread + 1, TDS_INHIBITED, kAsanAssert, {0x2000, 8}),
                                  SanitizerThread(kThread, TDS_INHIBITED, kAsanAssert, {0x7000, size, 0xFF})}));
  // The address 0x7000 belongs to the third record alone. Had one of the passed-over records been
  // picked, the request would have asked for 0x1000 or 0x2000 and not matched. The third extra
  // value, 0xFF, plays no part.
  server.Expect(kGetMemory, kTarget, Bytes().U32(kProcess).U64(0x7000).U32(size)).Reply(Memory(report));

  com::Ptr<IASanErrorDescription> description;
  // ASSERT is used because the lines below dereference the description, which would be null after
  // a failure.
  ASSERT_EQ(S_OK, thread->DecodeASanError(description.GetAddressOf()));
  EXPECT_EQ(ASAN_ERROR_GENERIC, Get(description.Get(), &IASanErrorDescription::get_ErrorType));
  EXPECT_EQ(report::kShadowOffset, Get(description.Get(), &IASanErrorDescription::get_ShadowOffset));
  EXPECT_EQ(report::kShadowGranularity, Get(description.Get(), &IASanErrorDescription::get_ShadowGranularity));
  const com::Variant object = Get(description.Get(), &IASanErrorDescription::get_Description);
  const auto error = com::Query<IASanGenericError>(object.get().punkVal);
  // The body names thread 3, and the report's thread table pairs 3 with 0x4003. The getter gives
  // the second number, so the decoding has looked the thread up.
  EXPECT_EQ(0x4003u, Get(error.Get(), &IASanGenericError::get_ThreadId));
  EXPECT_EQ(L"bug", Get(error.Get(), &IASanGenericError::get_BugDescription));
  EXPECT_EQ(4u, Get(error.Get(), &IASanGenericError::get_AccessSize));
  const auto score = GetChild(error.Get(), &IASanGenericError::get_ScarinessScore);
  EXPECT_EQ(21, Get(score.Get(), &IASanScarinessScore::get_Score));
  EXPECT_EQ(L"heap-buffer-overflow", Get(score.Get(), &IASanScarinessScore::get_Description));
  // The stack is reached through IASanGenericError2. Its count of 1 matches the single frame
  // stored under key 0x51.
  const auto stack = GetChild(com::Query<IASanGenericError2>(error.Get()).Get(), &IASanGenericError2::get_Stack);
  EXPECT_EQ(1u, Get(stack.Get(), &IASanStackTrace::get_Count));
}

TEST_F(ThreadSanitizerTest, AFatalAssertCountsToo) {
  const Bytes report = GenericReport();
  const auto size = static_cast<uint32_t>(report.size());
  // Two extra values, address and size, are enough; the first test passed a third one as well.
  ExpectThreads().Reply(Snapshot({SanitizerThread(kThread, TDS_INHIBITED, kAsanFatalAssert, {0x7000, size})}));
  server.Expect(kGetMemory, kTarget, Bytes().U32(kProcess).U64(0x7000).U32(size)).Reply(Memory(report));
  com::Ptr<IASanErrorDescription> description;
  EXPECT_EQ(S_OK, thread->DecodeASanError(description.GetAddressOf()));
}

TEST_F(ThreadSanitizerTest, ThreadsThatLeftNoReportAreRefusedBeforeMemoryIsRead) {
  struct Case {
    const char* what;
    Bytes snapshot;
    HRESULT expected;
  };
  // The order of the checks shows in the results. A thread that is missing or running gives
  // E_UNEXPECTED, a stop for another reason says there is no ASan exception, and a proper stop
  // with fewer than two extra values has an invalid buffer.
  const Case kCases[] = {
      {"no thread", Snapshot({}), E_UNEXPECTED},
      {"a running thread", Snapshot({SanitizerThread(kThread, TDS_RUNNING, kAsanAssert, {0x7000, 64})}), E_UNEXPECTED},
      {"another stop", Snapshot({SanitizerThread(kThread, TDS_INHIBITED, 0xA0020001, {0x7000, 64})}),
       static_cast<HRESULT>(HXAPI_ERR_NO_ASAN_EXCEPTION)},
      {"one extra value", Snapshot({SanitizerThread(kThread, TDS_INHIBITED, kAsanFatalAssert, {0x7000})}),
       static_cast<HRESULT>(HXAPI_ERR_INVALID_ASAN_BUFFER)},
  };
  for (const auto& [what, snapshot, expected] : kCases) {
    ExpectThreads().Reply(snapshot);
    IASanErrorDescription* description = nullptr;
    EXPECT_EQ(expected, thread->DecodeASanError(&description)) << what;
    EXPECT_EQ(nullptr, description);
    EXPECT_FALSE(TakeErrorText().empty()) << what;
  }
  // The count is taken after the loop, so it covers the four cases together.
  EXPECT_EQ(0u, server.RequestCount(kGetMemory));
}

TEST_F(ThreadSanitizerTest, AReportOfTheWrongSizeOrFormIsRefused) {
  // The request carries the low 32 bits of the size; the 16 bytes that come are not the whole report.
  ExpectThreads().Reply(Snapshot({SanitizerThread(kThread, TDS_INHIBITED, kAsanAssert, {0x7000, 0x100000010})}));
  server.Expect(kGetMemory, kTarget, Bytes().U32(kProcess).U64(0x7000).U32(0x10)).Reply(Memory(Bytes().Zeros(16)));
  IASanErrorDescription* description = nullptr;
  EXPECT_THAT(thread->DecodeASanError(&description), Is(HXAPI_ERR_INVALID_ASAN_BUFFER));
  // The server answered both requests with success, so the text is the client's own and has no
  // server words added.
  EXPECT_EQ(L"The ASan error buffer could not be decoded.", TakeErrorText());

  // Bytes of the right size that do not decode.
  Bytes broken = GenericReport();
  // Changing the first byte leaves the length as it was. The size check thus passes, and the
  // refusal must come from the decoding of a report that is otherwise the one decoded above.
  broken[0] = 2;
  ExpectThreads().Reply(Snapshot({SanitizerThread(kThread, TDS_INHIBITED, kAsanAssert, {0x7000, broken.size()})}));
  server.Expect(kGetMemory, kTarget, Bytes().U32(kProcess).U64(0x7000).U32(static_cast<uint32_t>(broken.size())))
      .Reply(Memory(broken));
  EXPECT_THAT(thread->DecodeASanError(&description), Is(HXAPI_ERR_INVALID_ASAN_BUFFER));
  EXPECT_EQ(nullptr, description);
}

// Decoding makes two requests, and each is made to fail once. The first failure comes at the
// snapshot, so no memory request is set up for it.
TEST_F(ThreadSanitizerTest, FailuresOfTheServerAreReportedWithItsText) {
  ExpectThreads().Fail(HXAPI_SERVER_INVALID_TARGET, L"Lost");
  IASanErrorDescription* description = nullptr;
  EXPECT_THAT(thread->DecodeASanError(&description), Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET. Lost", TakeErrorText());

  // This thread passes the checks on state, reason and extra values, which brings the call as far
  // as the memory request.
  ExpectThreads().Reply(Snapshot({SanitizerThread(kThread, TDS_INHIBITED, kAsanAssert, {0x7000, 64})}));
  server.Expect(kGetMemory, kTarget, Bytes().U32(kProcess).U64(0x7000).U32(64))
      .Fail(HXAPI_SERVER_INVALID_TARGET, L"Unreadable");
  EXPECT_THAT(thread->DecodeASanError(&description), Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET. Unreadable", TakeErrorText());
  EXPECT_EQ(nullptr, description);
}

TEST_F(ThreadSanitizerTest, ANullOutPointerSendsNothing) {
  // The count is taken here, after the fixture has fetched the thread, and compared with itself
  // later. The test therefore does not depend on how many snapshots the setup needed.
  const size_t snapshots = server.RequestCount(kGetThreadInfoSnapshot);
  EXPECT_EQ(E_POINTER, thread->DecodeASanError(nullptr));
  EXPECT_FALSE(TakeErrorText().empty());
  EXPECT_EQ(snapshots, server.RequestCount(kGetThreadInfoSnapshot));
  EXPECT_EQ(0u, server.RequestCount(kGetMemory));
}

}  // namespace
