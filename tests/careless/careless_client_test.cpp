// A careless client. Every member of every interface that the DLL's type library describes is called on every kind of
// object that a client can reach from the root object: through its vtable with null pointers, null and empty strings,
// VARIANTs of every wrong kind and numbers with every bit set, and through IDispatch::Invoke as a careless script
// would. No call may crash or fail to return; what each one returns is not judged here.
//
// Objects are reached as a client reaches them: every object that a call hands out, directly or in a VARIANT, is kept
// if no object with the same interfaces was kept before, and walked in its turn. The stand-in server answers each
// request in full while objects are reached; then, for the careless calls, in full, with every field empty, with a
// failure, or with a mutation of the full answer. HEXVANE_SEED changes the mutations (default 1).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "api/api_fixture.h"
#include "careless/answers.h"
#include "careless/walker.h"
#include "support/mutator.h"

namespace careless {
namespace {

enum class Answering { kFull, kEmpty, kFailure, kMutated };

class CarelessClientTest : public ApiTest, public testing::WithParamInterface<Answering> {
 protected:
  static constexpr uint32_t kMountBluray = 0x0D46C987;
  static constexpr uint32_t kMountBdProgress = 0x5549A853;

  CarelessClientTest() {
    // The answers are made here, on the test's thread, where a failed check of the samples is reported.
    FullPayload(0);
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
      case Answering::kFull:
        return request.Reply(FullPayload(request.command));
      case Answering::kEmpty:
        return request.Reply(EmptyPayload(request.command));
      case Answering::kFailure:
        return request.Fail(HXAPI_SERVER_INVALID_TARGET, L"The stand-in server refuses everything");
      case Answering::kMutated: {
        // What a broken server might say: often unreadable, sometimes readable but strange.
        fuzz::Random random(fuzz::CaseSeed(seed, request.command, request.target, mutated++));
        return request.Reply(Bytes(fuzz::Mutate(FullPayload(request.command), random)));
      }
    }
  }

  // Objects are reached with full answers, whatever the answers to the careless calls.
  std::atomic<Answering> answering = Answering::kFull;
  std::atomic<uint64_t> mutated = 0;
  const uint64_t seed = [] {
    const char* value = std::getenv("HEXVANE_SEED");
    return value && *value ? std::strtoull(value, nullptr, 10) : 1;
  }();
};

com::Ptr<ITypeLib> LibraryTypes() {
  com::Ptr<ITypeLib> library;
  com::Check(LoadTypeLibEx(LibraryPath().c_str(), REGKIND_NONE, library.GetAddressOf()));
  return library;
}

TEST_P(CarelessClientTest, EveryMemberOfEveryObjectSurvivesCarelessArguments) {
  const auto library = LibraryTypes();
  Walker walker(library.Get());
  walker.Reach(root.Get());
  answering = GetParam();
  walker.CallCarelessly();

  // A walk that stopped at the root would prove nothing.
  for (const char* reached : {"ITarget", "IProcess", "IThread", "IModule"}) {
    EXPECT_THAT(walker.Unreached(), testing::Not(testing::Contains(reached)));
  }
  std::string unreached;
  for (const std::string& name : walker.Unreached()) unreached += " " + name;
  std::printf("%zu calls on %zu kinds of object; no object had:%s\n", walker.calls(), walker.KindCount(),
              unreached.c_str());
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
