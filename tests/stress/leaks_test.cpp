// Nothing leaks: after many calls and events, and many rounds of create, advise, dispose and release, the process's
// private bytes, threads and handles are where they were; every sink is released; and the library unloads, and loads
// again. Each footprint is taken after a warm-up, so that what is made once and kept (buffers, the heap's own growth)
// does not count. Handles are counted in the system's list of handles, since GetProcessHandleCount gives 0 under Wine.
//
// The short run is part of the tests. Two variables change it:
//   HEXVANE_CALLS   calls, and as many events (default 10,000)
//   HEXVANE_ROUNDS  rounds of create, advise, dispose and release (default 100)
// The long run, 100,000 calls and events and 1,000 rounds, is the tests stress.long.calls and stress.long.rounds,
// which only the configuration Long has:
//   scripts/test stress.long -C Long

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <thread>

#include "events/event_fixture.h"
#include "stress/storm_server.h"
#include "support/footprint.h"
#include "support/run_settings.h"

namespace storm {
namespace {

constexpr uint32_t kConnect = 0x342EB5AF;
constexpr uint32_t kTarget = 7;
constexpr int kCallingThreads = 4;
constexpr size_t kEventsAtOnce = 100;
// The heap grows and shrinks by whole blocks, and other threads of the process allocate meanwhile.
constexpr size_t kPrivateBytesSlack = 512 * 1024;

void ExpectAsBefore(const Footprint& before, const std::string& after) {
  const Footprint now = SettledFootprint(before);
  std::cout << "Before: " << before << "; after " << after << ": " << now << std::endl;
  EXPECT_LE(now.threads, before.threads);
  EXPECT_LE(now.handles, before.handles);
  EXPECT_LE(now.private_bytes, before.private_bytes + kPrivateBytesSlack);
}

class LeakTest : public testing::Test {
 protected:
  // A sink that counts its release.
  template <class Sink>
  com::Ptr<Sink> MakeSink(Deliveries& deliveries) {
    auto sink = com::Make<Sink>(deliveries);
    ++sinks_made_;
    sink->on_destroyed = [this] { ++sinks_released_; };
    return sink;
  }

  Apartment apartment;
  StormServer server;
  size_t sinks_made_ = 0;
  std::atomic<size_t> sinks_released_ = 0;
};

TEST_F(LeakTest, CallsAndEventsLeaveNothingBehind) {
  const size_t calls = RunSetting("HEXVANE_CALLS", 10000);
  com::Ptr<IZVHXAPI> root = CreateRoot();
  ASSERT_EQ(S_OK, root->CheckCompatibility(21));
  com::Ptr<ITarget> target;
  ASSERT_EQ(S_OK, root->AddTarget(Text(HostNameOf(kTarget)).get(), target.GetAddressOf()));
  Deliveries deliveries(false);
  {
    const auto sink = MakeSink<TargetSink>(deliveries);
    ASSERT_EQ(S_OK, target->AdviseTargetEvents(sink.Get()));
  }

  // The calls run on threads of their own while the events come.
  const auto run = [&](size_t count) {
    std::vector<std::jthread> callers;
    for (int caller = 0; caller < kCallingThreads; ++caller) {
      callers.emplace_back([&] {
        const Apartment apartment;
        for (size_t call = 0; call < count / kCallingThreads; ++call) {
          com::Bstr name;
          ASSERT_EQ(S_OK, target->get_Name(name.Receive()));
          ASSERT_EQ(TargetNameOf(kTarget), name.view());
        }
      });
    }
    for (size_t sent = 0; sent < count; sent += kEventsAtOnce) {
      const size_t delivered = deliveries.Count();
      server.Notify(kConnect, kTarget, {}, kEventsAtOnce);
      deliveries.WaitFor(delivered + kEventsAtOnce);
    }
  };
  run(calls / 10);
  const Footprint before = MeasureFootprint();
  run(calls);
  ExpectAsBefore(before, std::to_string(calls) + " calls and events");

  EXPECT_EQ(S_OK, root->Dispose());
  target.Reset();
  root.Reset();
  EXPECT_EQ(sinks_made_, sinks_released_);
}

// Registers the library as RegisterLibrary does, without keeping it loaded.
void RegisterLibraryAndUnloadIt() {
  const std::unique_ptr<HINSTANCE__, decltype(&FreeLibrary)> library(LoadLibraryW(LibraryPath().c_str()), &FreeLibrary);
  ASSERT_TRUE(library);
  const auto register_server =
      reinterpret_cast<HRESULT (*)()>(reinterpret_cast<void*>(GetProcAddress(library.get(), "DllRegisterServer")));
  ASSERT_EQ(S_OK, register_server());
}

bool IsLoaded() { return GetModuleHandleW(LibraryPath().c_str()) != nullptr; }

// The library's threads keep it loaded until they have ended, a moment after the objects that they served.
bool UnloadsWhenUnused() {
  CoFreeUnusedLibrariesEx(0, 0);
  const auto deadline = qv::DeadlineAfter(kTestPatience);
  while (IsLoaded() && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  return !IsLoaded();
}

TEST_F(LeakTest, RoundsOfCreateAdviseDisposeAndReleaseLeaveNothingBehindAndTheLibraryUnloads) {
  const size_t rounds = RunSetting("HEXVANE_ROUNDS", 100);
  RegisterLibraryAndUnloadIt();
  ASSERT_FALSE(IsLoaded());

  const auto round = [&] {
    com::Ptr<IZVHXAPI> root;
    ASSERT_EQ(S_OK, CoCreateInstance(CLSID_ZVHXAPI, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(root.GetAddressOf())));
    ASSERT_EQ(S_OK, root->CheckCompatibility(21));
    Deliveries deliveries(false);
    const auto news = MakeSink<ServerSink>(deliveries);
    const auto events = MakeSink<TargetSink>(deliveries);
    ASSERT_EQ(S_OK, root->AdviseServerEvents(news.Get()));
    com::Ptr<ITarget> target;
    ASSERT_EQ(S_OK, root->AddTarget(Text(HostNameOf(kTarget)).get(), target.GetAddressOf()));
    ASSERT_EQ(S_OK, target->AdviseTargetEvents(events.Get()));
    server.Notify(kConnect, kTarget);
    deliveries.WaitFor(1);

    EXPECT_EQ(S_OK, root->Dispose());
    target.Reset();
    root.Reset();
    EXPECT_EQ(1u, References(news.Get()));
    EXPECT_EQ(1u, References(events.Get()));
    server.WaitForNoClients();
  };
  for (size_t i = 0; i < rounds / 10; ++i) round();
  const Footprint before = MeasureFootprint();
  for (size_t i = 0; i < rounds && !HasFailure(); ++i) round();
  ExpectAsBefore(before, std::to_string(rounds) + " rounds");
  EXPECT_EQ(sinks_made_, sinks_released_);

  EXPECT_TRUE(UnloadsWhenUnused());
  round();  // Loads it again.
  EXPECT_TRUE(UnloadsWhenUnused());
}

}  // namespace
}  // namespace storm
