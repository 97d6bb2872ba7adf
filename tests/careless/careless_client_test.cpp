// A careless client. Every member of every interface that the DLL's type library describes is called on every kind of
// object that a client can reach from the root object: through its vtable with null pointers, null and empty strings,
// VARIANTs of every wrong kind and numbers with every bit set, and through IDispatch::Invoke as a careless script
// would. No call may crash or fail to return; what each one returns is not judged here.
//
// Objects are reached as a client reaches them: every object that a call hands out, directly or in a VARIANT, is kept
// if no object with the same interfaces was kept before, and walked in its turn. The stand-in server answers each
// request in full while objects are reached, but so that every thread has stopped at a sanitizer report and every job
// manager's section holds an item of each kind; objects are reached from the root, and from a thread again for each
// further kind of report. Then, for the careless calls, it answers in full, with every field empty, with a failure, or
// with a mutation of the full answer. HEXVANE_SEED changes the mutations (default 1). Every interface of the type
// library but the sinks' must be reached.
//
// Event objects are reached through a sink of the client's own, advised for every family, while the server sends every
// notification class to every target that requests have named: in full, and then as the careless calls are answered,
// in full, with every field empty, or mutated first. Each kind of event is called carelessly in its first delivery of
// the second round, and once more after it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <set>

#include "api/api_fixture.h"
#include "careless/answers.h"
#include "careless/walker.h"
#include "support/mutator.h"
#include "support/run_settings.h"
#include "support/sanitizer_reports.h"

namespace careless {
namespace {

enum class Answering { kFull, kEmpty, kFailure, kMutated };

constexpr uint32_t kTargetDeleted = 0x70C3DA23;     // Ends the registrations of the target that it names.
constexpr uint32_t kConsoleOutput = 0x58386DC9;     // A console line, which the library acknowledges before delivery
constexpr uint32_t kAckConsoleOutput = 0x2AFEBDB8;  // with this request, on the thread that delivers every event.
constexpr uint32_t kNobodysTarget = 0x4E4F4E45;     // A target that no request names.

class CarelessClientTest : public ApiTest, public testing::WithParamInterface<Answering> {
 protected:
  static constexpr uint32_t kMountBluray = 0x0D46C987;
  static constexpr uint32_t kMountBdProgress = 0x5549A853;

  CarelessClientTest() {
    // The answers are made here, on the test's thread, where a failed check of the samples is reported.
    FullPayload(0);
    ReachingPayload(0, {}, {});
    server.OnOtherRequests([this](const stand_in::Request& request) {
      Answer(request);
      // A mount is waited for until the target reports its end, as a real target does after answering.
      if (request.command == kMountBluray) {
        server.Notify(kMountBdProgress, request.target, Bytes().WString(L"").U32(0).U32(1).U32(100).U32(0).U32(0));
      }
    });
  }

  void Answer(const stand_in::Request& request) {
    switch (answering.load()) {
      case Answering::kFull: {
        std::lock_guard lock(mutex);
        targets.insert(request.target);
        return request.Reply(Full(request));
      }
      case Answering::kEmpty:
        return request.Reply(EmptyPayload(request.command));
      case Answering::kFailure:
        return request.Fail(HXAPI_SERVER_INVALID_TARGET, L"The stand-in server refuses everything");
      case Answering::kMutated: {
        // What a broken server might say: often unreadable, sometimes readable but strange.
        fuzz::Random random(fuzz::CaseSeed(seed, request.command, request.target, mutated++));
        return request.Reply(Bytes(fuzz::Mutate(Full(request), random)));
      }
    }
  }

  Bytes Full(const stand_in::Request& request) const {
    return ReachingPayload(request.command, request.fields, reports[current_report.load()]);
  }

  // Reaches objects from the root, then, for each further kind of sanitizer report, from the threads, which read it.
  void ReachEveryKind(Walker& walker) {
    walker.Reach(root.Get());
    // Else the walk would be given a thread of the client's own.
    ASSERT_THAT(walker.Unreached(), testing::Not(testing::Contains("IThread2")));
    const auto thread = walker.ObjectWith(__uuidof(IThread2));
    for (size_t next = 1; next < reports.size(); ++next) {
      current_report = next;
      walker.Reach(thread.Get());
    }
  }

  // Sends every notification class to every target that requests have named: first in full, but for the end of a
  // target, which would end its registrations, and reaches what the events hand out; then every class, as the answers
  // are given (with a failure, in full), while each kind of event is called carelessly in its delivery, and lets the
  // walk keep these events.
  void DeliverEveryEvent(Walker& walker, Answering kind) {
    walker.AdviseEverySink();
    auto notifications = Notifications();
    const auto ends =
        std::stable_partition(notifications.begin(), notifications.end(),
                              [](const NotificationSample& notification) { return notification.id != kTargetDeleted; });
    Deliver({notifications.begin(), ends},
            [](const NotificationSample& notification, uint32_t) { return std::vector<Bytes>{notification.full}; });
    walker.ReachEvents();

    const size_t calls = walker.calls();
    walker.CallInDeliveries();
    Deliver(notifications, [&](const NotificationSample& notification, uint32_t target) {
      if (kind == Answering::kEmpty) return std::vector<Bytes>{notification.empty};
      if (kind != Answering::kMutated) return std::vector<Bytes>{notification.full};
      // A mutation that cannot be read is never delivered: the full one follows it, so that every kind is.
      fuzz::Random random(fuzz::CaseSeed(seed, notification.id, target, 0));
      return std::vector<Bytes>{Bytes(fuzz::Mutate(notification.full, random)), notification.full};
    });
    const size_t events = walker.TakeEvents();
    std::printf("%zu events delivered, with %zu calls in their deliveries\n", events, walker.calls() - calls);
  }

  // Sends each of `notifications`, with each of the payloads that `payloads` gives for it, to every target that
  // requests have named, and waits until they have been delivered.
  void Deliver(const std::vector<NotificationSample>& notifications,
               const std::function<std::vector<Bytes>(const NotificationSample&, uint32_t target)>& payloads) {
    std::set<uint32_t> named;
    {
      std::lock_guard lock(mutex);
      named = targets;
    }
    for (const NotificationSample& notification : notifications) {
      for (const uint32_t target : named) {
        for (const Bytes& payload : payloads(notification, target)) server.Notify(notification.id, target, payload);
      }
    }
    // The acknowledgement of a last line shows that every notification before it has been delivered.
    const auto console =
        std::find_if(notifications.begin(), notifications.end(),
                     [](const NotificationSample& notification) { return notification.id == kConsoleOutput; });
    ASSERT_NE(console, notifications.end());
    auto& last = server.Expect(kAckConsoleOutput, kNobodysTarget).Reply();
    server.Notify(kConsoleOutput, kNobodysTarget, console->full);
    last.Wait();
  }

  // Objects are reached with full answers, whatever the answers to the careless calls.
  std::atomic<Answering> answering = Answering::kFull;
  std::mutex mutex;
  std::set<uint32_t> targets;  // Guarded by the mutex: those that requests have named while objects are reached.
  std::atomic<uint64_t> mutated = 0;
  const std::vector<Bytes> reports = report::OneOfEveryKind();
  std::atomic<size_t> current_report = 0;  // The one that the threads' memory holds.
  const uint64_t seed = RunSetting("HEXVANE_SEED", 1);
};

com::Ptr<ITypeLib> LibraryTypes() {
  com::Ptr<ITypeLib> library;
  com::Check(LoadTypeLibEx(LibraryPath().c_str(), REGKIND_NONE, library.GetAddressOf()));
  return library;
}

TEST_P(CarelessClientTest, EveryMemberOfEveryObjectSurvivesCarelessArguments) {
  const auto library = LibraryTypes();
  Walker walker(library.Get());
  ReachEveryKind(walker);
  DeliverEveryEvent(walker, GetParam());
  answering = GetParam();
  walker.CallCarelessly();

  // A kind that the walk did not reach is one whose members were not called.
  EXPECT_THAT(walker.Unreached(), testing::IsEmpty());
  std::printf("%zu calls on %zu kinds of object\n", walker.calls(), walker.KindCount());
  for (const auto& [result, count] : walker.results()) std::printf("  0x%08lX: %zu\n", result, count);
}

std::string NameOf(const testing::TestParamInfo<Answering>& info) {
  const char* const kNames[] = {"Full", "Empty", "Failure", "Mutated"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Answers, CarelessClientTest,
                         testing::Values(Answering::kFull, Answering::kEmpty, Answering::kFailure, Answering::kMutated),
                         NameOf);

}  // namespace
}  // namespace careless
