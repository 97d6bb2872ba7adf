#include <bit>
#include <mutex>
#include <numeric>
#include <span>
#include <vector>

#include "com/sync.h"
#include "link/deadline.h"
#include "link/event.h"
#include "link_fixture.h"

namespace qv {
namespace {

TEST_F(LinkTest, NotificationsComeInOrderAndNeitherASlowNorAThrowingHandlerStopsAnything) {
  std::vector<uint32_t> targets;
  std::promise<void> answered, lost;
  link->on_notification = [&](const CNotification& notification) {
    EXPECT_TRUE(link->IsNotificationThread());
    if (notification.GetTypeId() == kCommsDisconnect) return lost.set_value();
    if (targets.empty()) answered.get_future().wait();
    targets.push_back(notification.TargetHandle);
    if (targets.size() == 2) throw std::runtime_error("from a handler");
    if (targets.size() == 3) throw 3;
  };
  link->on_lost = [&] { link->QueueNotification(CreateNotification(kCommsDisconnect)); };
  ASSERT_EQ(TRANSPORT_OK, link->Connect());
  EXPECT_FALSE(link->IsNotificationThread());

  std::vector<uint32_t> sent(2000);
  std::iota(sent.begin(), sent.end(), 0);
  Bytes burst;
  for (const uint32_t target : sent) burst.Raw(stand_in::Frame(stand_in::NotificationBody(kConnectEvent, target)));
  server.SendRaw(burst);
  ExpectWorkingConnection(1);
  answered.set_value();

  server.Drop();
  lost.get_future().wait();
  EXPECT_EQ(sent, targets);
  link->Disconnect();
}

TEST_F(LinkTest, NotificationsThatHaveArrivedWholeDoNotWaitForTheRestOfTheStream) {
  com::Mutex mutex;
  com::Condition changed;
  std::vector<uint32_t> targets;
  link->on_notification = [&](const CNotification& notification) {
    {
      std::lock_guard lock(mutex);
      targets.push_back(notification.TargetHandle);
    }
    changed.notify_all();
  };
  const auto delivered = [&](size_t count) {
    std::unique_lock lock(mutex);
    return changed.wait_until(lock, DeadlineAfter(kTestPatience), [&] { return targets.size() >= count; });
  };
  ASSERT_EQ(TRANSPORT_OK, link->Connect());

  // Many frames in one piece, the last of them cut short.
  std::vector<uint32_t> sent(2001);
  std::iota(sent.begin(), sent.end(), 0);
  Bytes burst;
  for (const uint32_t target : sent) burst.Raw(stand_in::Frame(stand_in::NotificationBody(kConnectEvent, target)));
  const size_t cut = burst.size() - 5;
  server.SendRaw(Bytes(std::span(burst).first(cut)));
  ASSERT_TRUE(delivered(2000));
  server.SendRaw(Bytes(std::span(burst).subspan(cut)));
  ASSERT_TRUE(delivered(2001));
  std::lock_guard lock(mutex);
  EXPECT_EQ(sent, targets);
}

TEST_F(LinkTest, AHandlerMayDropTheLastReference) {
  std::promise<void> queued;
  std::atomic<int> handled = 0;
  std::atomic<bool> destroyed = false;
  std::promise<com::Handle> thread;
  link->on_destroyed = [&] { destroyed = true; };
  link->on_notification = [&](const CNotification&) {
    if (++handled > 1) return;
    queued.get_future().wait();
    link.reset();
    EXPECT_FALSE(destroyed);
    thread.set_value(com::Handle(OpenThread(SYNCHRONIZE, FALSE, GetCurrentThreadId())));
  };
  ASSERT_EQ(TRANSPORT_OK, link->Connect());
  for (int i = 0; i < 3; ++i) server.Notify(kConnectEvent, 5);
  ExpectWorkingConnection(1);
  queued.set_value();

  EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread.get_future().get().get(), INFINITE));
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(1, handled);
  server.WaitForNoClients();
}

template <typename Parameter>
void CallExport(HMODULE module, const char* name, Parameter argument) {
  std::bit_cast<void (*)(Parameter)>(GetProcAddress(module, name))(argument);
}

TEST(ThreadTest, AThreadKeepsItsModuleLoadedUntilItEnds) {
  static const com::Handle unloaded = CreateManualResetEvent();
  const com::Handle end = CreateManualResetEvent();
  const HMODULE probe = LoadLibraryW(L"link_probe.dll");
  ASSERT_TRUE(probe);
  CallExport(
      probe, "CallAtDetach", +[] { SetEvent(unloaded.get()); });
  CallExport(probe, "RunThreadUntil", end.get());

  FreeLibrary(probe);
  EXPECT_FALSE(IsSignalled(unloaded.get()));
  SetEvent(end.get());
  EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(unloaded.get(), INFINITE));
}

// A host's DLL may use and release its objects while it is detached at exit, when every other thread is gone already.
TEST(LinkDeathTest, AConnectedLinkDoesNotHangTheExitOfItsProcess) {
  constexpr int kCleanedUp = 42;
  static std::shared_ptr<TestLink> link;
  const auto clean_up = [] {
    const bool refused = link->Call(5) == static_cast<HRESULT>(HXAPI_NOT_CONNECTED);
    link->Disconnect();
    link.reset();
    TerminateProcess(GetCurrentProcess(), refused ? kCleanedUp : 1);
  };
  const auto exit_while_connected = [&] {
    const StandInServer server;
    link = std::make_shared<TestLink>();
    if (link->Connect() == TRANSPORT_OK) CallExport(LoadLibraryW(L"link_probe.dll"), "CallAtDetach", +clean_up);
    ExitProcess(0);
  };
  EXPECT_EXIT(exit_while_connected(), testing::ExitedWithCode(kCleanedUp), "");
}

}  // namespace
}  // namespace qv
