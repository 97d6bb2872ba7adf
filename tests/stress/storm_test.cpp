// The storm: 16 threads call the library, advise and unadvise sinks of five families, and the sinks call back into the
// library from their callbacks, while the server drops the connection again and again, at every moment of its life,
// and is now and then stopped and started again. Every call must return, with its own answer or a failure of the
// link; the client never holds two connections at once; afterwards the server holds exactly the subscriptions of the
// sinks that are still advised; and in the end every sink is released.
//
// The short run is part of the tests. Two variables change it:
//   HEXVANE_DROPS  connections that the server drops (default 30)
//   HEXVANE_SEED   the seed of the run (default 1)
// The long run, 1,000 drops, is the test stress.long.storm, which only the configuration Long has:
//   scripts/test stress.long -C Long
// The run prints its figures. When the storm stops moving, the program prints where each of its threads stands and
// ends at once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <random>
#include <sstream>
#include <thread>

#include "events/event_fixture.h"
#include "stress/storm_server.h"
#include "support/run_settings.h"

namespace storm {
namespace {

constexpr int kThreads = 16;
constexpr size_t kMostSinksOfAThread = 6;
constexpr size_t kMostRequestsBetweenDrops = 30;
constexpr size_t kMostRestarts = 10;
constexpr uint32_t kTargets = 4;  // The handles 1 to 4, which sinks are advised for.

constexpr uint32_t kConnect = 0x342EB5AF;
constexpr uint32_t kConsoleOutput = 0x58386DC9;
constexpr uint32_t kCacheUpdate = 0x0EB0141C;
constexpr uint32_t kEventFilterChanged = 0x371D3357;
constexpr uint32_t kTargetAdded = 0x15DE5E3E;

std::string Narrow(const std::wstring& text) { return {text.begin(), text.end()}; }

std::string Hex(uint32_t value) {
  std::ostringstream text;
  text << "0x" << std::hex << std::uppercase << value;
  return text.str();
}

// What a call may fail with when the connection breaks under it, or cannot be made.
bool IsLinkFailure(HRESULT hr) {
  return hr == HRESULT(HXAPI_NOT_CONNECTED) || hr == HRESULT(HXAPI_WAIT_ERROR) || hr == HRESULT(HXAPI_WRITE_ERROR);
}

// What the calls came to. Any thread may count.
class Tally {
 public:
  // True when the call succeeded. A failure of the link is allowed, any other failure is a fault.
  bool Count(const char* call, HRESULT hr) {
    if (hr == S_OK) {
      ++answered_;
      return true;
    }
    if (IsLinkFailure(hr)) {
      std::lock_guard lock(mutex_);
      ++link_failures_;
      refusals_ += hr == HRESULT(HXAPI_NOT_CONNECTED);
      changed_.notify_all();
      return false;
    }
    Fault(std::string(call) + " failed with " + Hex(uint32_t(hr)) + ": " + Narrow(TakeErrorText()));
    return false;
  }

  void Fault(std::string text) {
    std::lock_guard lock(mutex_);
    if (faults_.size() < 20) faults_.push_back(std::move(text));
  }

  // The calls that found no server, and gave up after their attempts to connect.
  size_t refusals() const {
    std::lock_guard lock(mutex_);
    return refusals_;
  }
  bool WaitForRefusals(size_t count) {
    std::unique_lock lock(mutex_);
    return changed_.wait_until(lock, qv::DeadlineAfter(kTestPatience), [&] { return refusals_ >= count; });
  }

  size_t answered() const { return answered_; }
  size_t link_failures() const {
    std::lock_guard lock(mutex_);
    return link_failures_;
  }
  std::vector<std::string> faults() const {
    std::lock_guard lock(mutex_);
    return faults_;
  }

 private:
  std::atomic<size_t> answered_ = 0;
  mutable com::Mutex mutex_;  // Guards the members below.
  com::Condition changed_;
  size_t link_failures_ = 0;
  size_t refusals_ = 0;
  std::vector<std::string> faults_;
};

class StormTest;

// A family of sinks as a client sees it.
struct Family {
  const char* name;
  uint32_t subscribe;
  bool of_root;  // Advised on the root, for the server; otherwise on a target.
  com::Ptr<IUnknown> (StormTest::*make)();
  HRESULT (*advise)(IZVHXAPI* root, ITarget* target, IUnknown* sink);
  HRESULT (*unadvise)(IZVHXAPI* root, ITarget* target, IUnknown* sink);
};

// A sink that the client has advised and not yet unadvised.
struct Advised {
  const Family* family;
  uint32_t target;
  com::Ptr<IUnknown> sink;
};

template <class I>
I* As(IUnknown* sink) {
  return com::Query<I>(sink).Get();  // The sink holds itself: the pointer outlives the temporary.
}

// A notification of a family, for a target of the storm or for the server.
struct News {
  uint32_t type_id;
  bool of_root;
  Bytes payload;
};

const std::vector<News>& AllNews() {
  static const std::vector<News> news{
      {kConnect, false, {}},
      {kConsoleOutput, false, Bytes().U32(1).U32(PROCESS_OUTPUT).U32(2).U32(3).U64(4).WString(L"a line")},
      {kCacheUpdate, false, Bytes().U32(5)},
      {kEventFilterChanged, false, {}},
      {kTargetAdded, true, Bytes().WString(HostNameOf(6)).U32(6)},
  };
  return news;
}

class StormTest : public testing::Test {
 protected:
  StormTest() {
    for (auto& stage : stages_) stage = "starting";
    EXPECT_EQ(S_OK, root->CheckCompatibility(21));
    for (uint32_t handle = 1; handle <= kTargets; ++handle) {
      com::Ptr<ITarget> target;
      EXPECT_EQ(S_OK, root->AddTarget(Text(HostNameOf(handle)).get(), target.GetAddressOf()));
      targets.push_back(target);
    }
    server.BeforeEachAnswer([this](stand_in::Client& client) {
      std::unique_lock lock(server_random_mutex_);
      if (server_random_() % 8 != 0) return;
      const News& news = AllNews()[server_random_() % AllNews().size()];
      const uint32_t target = news.of_root ? kNoTarget : server_random_() % kTargets + 1;
      lock.unlock();
      client.Notify(news.type_id, target, news.payload);
    });
  }

  ~StormTest() override {
    if (root) root->Dispose();
  }

  template <class Sink>
  com::Ptr<IUnknown> MakeSink() {
    auto sink = com::Make<Sink>(deliveries);
    ++sinks_made_;
    sink->on_destroyed = [this] { ++sinks_released_; };
    sink->action = [this](const Delivery&) { OnEvent(); };
    return com::Query<IUnknown>(sink.Get());
  }

  static const std::vector<Family>& Families();

  // One call that carries a value of its own, and the check that its answer carries the same. True when answered.
  bool CallWithItsOwnValue(std::atomic<const char*>& stage) {
    const uint32_t value = next_value_++;
    stage = "AddTarget";
    com::Ptr<ITarget> target;
    if (!tally_.Count(stage, root->AddTarget(Text(HostNameOf(value)).get(), target.GetAddressOf()))) return false;
    unsigned int handle = 0;
    if (target->get_Handle(&handle) != S_OK || handle != value) {
      tally_.Fault("AddTarget of " + std::to_string(value) + " gave the handle " + std::to_string(handle));
    }
    switch (value % 3) {
      case 0: {
        stage = "get_Name";
        com::Bstr name;
        if (!tally_.Count(stage, target->get_Name(name.Receive()))) return false;
        if (name.view() != TargetNameOf(value))
          tally_.Fault("get_Name of " + std::to_string(value) + " gave " + Narrow(std::wstring(name.view())));
        return true;
      }
      case 1:
        stage = "put_Name";
        return tally_.Count(stage, target->put_Name(Text(TargetNameOf(value)).get()));
      default: {
        stage = "SDKVersion";
        SdkVersion version{};
        if (!tally_.Count(stage, target->SDKVersion(&version.major, &version.minor, &version.build))) return false;
        if (version != SdkVersionOf(value)) tally_.Fault("SDKVersion of " + std::to_string(value) + " was another's");
        return true;
      }
    }
  }

  ITarget* TargetOf(const Advised& advised) const {
    return advised.family->of_root ? nullptr : targets.at(advised.target - 1).Get();
  }

  // Advises a new sink of a family for a target chosen by `random`. Empty when that failed.
  std::optional<Advised> Advise(std::mt19937& random, std::atomic<const char*>& stage) {
    const Family& family = Families()[random() % Families().size()];
    Advised advised{&family, family.of_root ? kNoTarget : random() % kTargets + 1, (this->*family.make)()};
    stage = family.name;
    if (!tally_.Count(family.name, family.advise(root.Get(), TargetOf(advised), advised.sink.Get()))) {
      return std::nullopt;
    }
    return advised;
  }

  // The sink is no longer registered afterwards, whatever the result: only the cancel may have failed.
  void Unadvise(const Advised& advised, std::atomic<const char*>& stage) {
    stage = "Unadvise";
    tally_.Count(advised.family->name, advised.family->unadvise(root.Get(), TargetOf(advised), advised.sink.Get()));
  }

  // On the notification thread: some events make their sink call back into the library.
  void OnEvent() {
    std::atomic<const char*>& stage = stages_[kThreads];
    if (quiet_) return;
    const unsigned choice = event_random_() % 8;
    if (choice < 2) {
      CallWithItsOwnValue(stage);
    } else if (choice == 2) {
      if (const auto advised = Advise(event_random_, stage)) Unadvise(*advised, stage);
    }
    stage = "delivering";
  }

  void Work(int index) {
    const Apartment apartment;
    std::atomic<const char*>& stage = stages_[index];
    std::mt19937 random{uint32_t(seed_ * 1000003 + index)};
    std::vector<Advised>& advised = advised_[index];
    while (!storm_over_) {
      const unsigned choice = random() % 100;
      if (choice < 60 || (advised.empty() && choice >= 80)) {
        CallWithItsOwnValue(stage);
      } else if (choice < 80 && advised.size() < kMostSinksOfAThread) {
        if (auto added = Advise(random, stage)) advised.push_back(std::move(*added));
      } else if (!advised.empty()) {
        const size_t which = random() % advised.size();
        Unadvise(advised[which], stage);
        advised.erase(advised.begin() + ptrdiff_t(which));
      }
    }
    stage = "done";
    std::lock_guard lock(workers_mutex_);
    ++workers_done_;
    workers_changed_.notify_all();
  }

  void SendNews(std::mt19937& random) {
    for (unsigned count = random() % 4; count > 0; --count) {
      const News& news = AllNews()[random() % AllNews().size()];
      server.Notify(news.type_id, news.of_root ? kNoTarget : random() % kTargets + 1, news.payload);
    }
  }

  // The server comes back once a call has given up on it.
  void Restart() {
    const size_t refusals = tally_.refusals();
    server.Stop();
    if (!tally_.WaitForRefusals(refusals + 1)) Stuck("no call gave up while the server was stopped");
    server.Start();
  }

  // Ends the program, since threads that do not return cannot be cleaned up after.
  [[noreturn]] void Stuck(const std::string& what) {
    std::fprintf(stderr, "The storm stopped moving: %s\n  Server: %s\n", what.c_str(),
                 server.DescribeConnections().c_str());
    for (int index = 0; index <= kThreads; ++index) {
      std::fprintf(stderr, "  %s %d: %s\n", index < kThreads ? "thread" : "notification thread", index,
                   stages_[index].load());
    }
    for (const auto& faults : {tally_.faults(), server.Faults()}) {
      for (const std::string& fault : faults) std::fprintf(stderr, "  Fault: %s\n", fault.c_str());
    }
    std::fflush(stderr);
    std::_Exit(3);
  }

  void JoinWorkers(std::vector<std::thread>& workers) {
    std::unique_lock lock(workers_mutex_);
    if (!workers_changed_.wait_until(lock, qv::DeadlineAfter(kTestPatience),
                                     [&] { return workers_done_ == kThreads; })) {
      Stuck("calls did not return");
    }
    lock.unlock();
    for (std::thread& worker : workers) worker.join();
  }

  const size_t seed_ = RunSetting("HEXVANE_SEED", 1);

  Apartment apartment;
  StormServer server;
  com::Ptr<IZVHXAPI> root = CreateRoot();
  std::vector<com::Ptr<ITarget>> targets;
  Deliveries deliveries{false};
  Tally tally_;

  std::atomic<uint32_t> next_value_ = 1000;
  std::atomic<size_t> sinks_made_ = 0;
  std::atomic<size_t> sinks_released_ = 0;
  std::atomic<bool> storm_over_ = false;
  std::atomic<bool> quiet_ = false;
  std::array<std::atomic<const char*>, kThreads + 1> stages_{};
  std::array<std::vector<Advised>, kThreads> advised_;
  std::mt19937 event_random_{uint32_t(seed_ * 7919)};  // Only for the notification thread.
  com::Mutex server_random_mutex_;
  std::mt19937 server_random_{uint32_t(seed_ * 104729)};

  com::Mutex workers_mutex_;
  com::Condition workers_changed_;
  int workers_done_ = 0;
};

const std::vector<Family>& StormTest::Families() {
  static const std::vector<Family> families{
      {"Target", kSubscriptionCommands[0].subscribe, false, &StormTest::MakeSink<TargetSink>,
       [](IZVHXAPI*, ITarget* target, IUnknown* sink) { return target->AdviseTargetEvents(As<IEventTarget>(sink)); },
       [](IZVHXAPI*, ITarget* target, IUnknown* sink) { return target->UnadviseTargetEvents(As<IEventTarget>(sink)); }},
      {"ConsoleOutput", kSubscriptionCommands[1].subscribe, false, &StormTest::MakeSink<ConsoleOutputSink>,
       [](IZVHXAPI*, ITarget* target, IUnknown* sink) {
         return target->AdviseConsoleOutputEvents(As<IEventConsoleOutput>(sink));
       },
       [](IZVHXAPI*, ITarget* target, IUnknown* sink) {
         return target->UnadviseConsoleOutputEvents(As<IEventConsoleOutput>(sink));
       }},
      {"CacheUpdate", kSubscriptionCommands[2].subscribe, false, &StormTest::MakeSink<CacheUpdateSink>,
       [](IZVHXAPI*, ITarget* target, IUnknown* sink) {
         return target->AdviseCacheUpdateEvents(As<IEventCacheUpdate>(sink));
       },
       [](IZVHXAPI*, ITarget* target, IUnknown* sink) {
         return target->UnadviseCacheUpdateEvents(As<IEventCacheUpdate>(sink));
       }},
      {"Viewer", kSubscriptionCommands[3].subscribe, false, &StormTest::MakeSink<ViewerSink>,
       [](IZVHXAPI*, ITarget* target, IUnknown* sink) {
         return com::Query<ITarget6>(target)->AdviseEventViewerEvents(As<IEventViewer>(sink));
       },
       [](IZVHXAPI*, ITarget* target, IUnknown* sink) {
         return com::Query<ITarget6>(target)->UnadviseEventViewerEvents(As<IEventViewer>(sink));
       }},
      {"Server", kSubscriptionCommands[4].subscribe, true, &StormTest::MakeSink<ServerSink>,
       [](IZVHXAPI* root, ITarget*, IUnknown* sink) { return root->AdviseServerEvents(As<IEventServer>(sink)); },
       [](IZVHXAPI* root, ITarget*, IUnknown* sink) { return root->UnadviseServerEvents(As<IEventServer>(sink)); }},
  };
  return families;
}

// Which moment each drop comes at, in twentieths.
Moment PickMoment(std::mt19937& random) {
  const unsigned choice = random() % 20;
  if (choice < 5) return Moment::kNow;
  if (choice < 10) return Moment::kBeforeAnswer;
  if (choice < 14) return Moment::kAfterAnswer;
  if (choice < 16) return Moment::kAtHandshake;
  return Moment::kInRenewal;
}

TEST_F(StormTest, EveryCallGetsItsOwnAnswerOrALinkFailureAndTheSubscriptionsMatchTheSinks) {
  const size_t drops = RunSetting("HEXVANE_DROPS", 30);
  const auto start = std::chrono::steady_clock::now();

  // Every connect has at least this subscription to renew.
  Deliveries watched{false};
  const auto watcher = com::Make<ServerSink>(watched);
  ASSERT_EQ(S_OK, root->AdviseServerEvents(watcher.Get()));

  std::vector<std::thread> workers;
  for (int index = 0; index < kThreads; ++index) workers.emplace_back([this, index] { Work(index); });

  std::mt19937 random{uint32_t(seed_)};
  const size_t restarts = std::clamp<size_t>(drops / 100, 1, kMostRestarts);
  try {
    for (size_t restarted = 0; server.figures().Drops() < drops;) {
      if (!server.WaitForRequests(random() % kMostRequestsBetweenDrops)) Stuck("no requests came");
      SendNews(random);
      const Moment moment = PickMoment(random);
      if (!server.Drop(moment)) Stuck(std::string("no drop came ") + NameOf(moment));
      if (restarted < restarts && server.figures().Drops() >= drops * (restarted + 1) / (restarts + 1)) {
        Restart();
        ++restarted;
      }
    }
  } catch (const std::exception& error) {
    Stuck(error.what());
  }
  server.Calm();
  storm_over_ = true;
  JoinWorkers(workers);

  // The link comes back for good, and the sinks call back no more.
  quiet_ = true;
  std::atomic<const char*>& stage = stages_[0];
  bool settled = false;
  for (int attempt = 0; attempt < 10 && !settled; ++attempt) settled = CallWithItsOwnValue(stage);
  ASSERT_TRUE(settled);
  // Events come in order: once this one is there, every earlier callback has returned.
  Deliveries marked{false};
  const auto marker = com::Make<TargetSink>(marked);
  ASSERT_EQ(S_OK, targets[0]->AdviseTargetEvents(marker.Get()));
  server.Notify(kConnect, 1);
  marked.WaitFor(1);

  std::set<Subscription> expected{{kSubscriptionCommands[4].subscribe, kNoTarget},
                                  {kSubscriptionCommands[0].subscribe, 1}};
  for (const auto& advised : advised_) {
    for (const Advised& sink : advised) expected.emplace(sink.family->subscribe, sink.target);
  }
  EXPECT_EQ(expected, server.Subscriptions());
  EXPECT_THAT(tally_.faults(), testing::IsEmpty());
  EXPECT_THAT(server.Faults(), testing::IsEmpty());

  const StormServer::Figures figures = server.figures();
  std::ostringstream report;
  report << "Storm of seed " << seed_ << " in "
         << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count()
         << " ms: " << figures.Drops() << " drops (";
  for (size_t moment = 0; moment < kMoments; ++moment) {
    report << (moment ? ", " : "") << figures.drops[moment] << " " << NameOf(Moment(moment));
  }
  report << "), " << figures.restarts << " restarts, " << figures.handshakes << " handshakes, " << figures.requests
         << " requests; " << tally_.answered() << " calls answered, " << tally_.link_failures() << " link failures; "
         << deliveries.Count() << " events to " << sinks_made_ << " sinks.";
  std::cout << report.str() << std::endl;

  EXPECT_EQ(S_OK, root->Dispose());
  for (auto& advised : advised_) advised.clear();
  EXPECT_EQ(1u, References(watcher.Get()));
  EXPECT_EQ(1u, References(marker.Get()));
  EXPECT_EQ(sinks_made_.load(), sinks_released_.load());
}

}  // namespace
}  // namespace storm
