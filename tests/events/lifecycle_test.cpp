// Sinks and the end of a root object: Dispose, the last reference, and sinks that do either in their callbacks.

#include <future>

#include "event_fixture.h"

namespace {

constexpr uint32_t kConnect = 0x342EB5AF;
constexpr uint32_t kTargetConnect = 0x3B461416;  // The request; no fields.

class LifecycleTest : public EventTest {
 protected:
  // A sink that only the library holds; `gone` is set when it is destroyed.
  IEventTarget* LibrarysSink(Signal& gone, std::function<void(const Delivery&)> action = nullptr) {
    auto sink = com::Make<TargetSink>(deliveries);
    sink->action = std::move(action);
    sink->on_destroyed = [&gone] { gone.Set(); };
    AdviseTarget(target.Get(), sink.Get());
    return sink.Get();
  }

  com::Ptr<ITarget> target = Target(5);
};

TEST_F(LifecycleTest, DisposeReleasesEverySinkAndTellsNoneOfThem) {
  const auto news = com::Make<ServerSink>(deliveries);
  const auto events = com::Make<TargetSink>(deliveries);
  server.Expect(0x5049B55A, kNoTarget).Reply();
  ASSERT_EQ(S_OK, root->AdviseServerEvents(news.Get()));
  AdviseTarget(target.Get(), events.Get());

  EXPECT_EQ(S_OK, root->Dispose());
  server.WaitForNoClients();
  EXPECT_EQ(1u, References(news.Get()));
  EXPECT_EQ(1u, References(events.Get()));
  EXPECT_THAT(target->AdviseTargetEvents(events.Get()), Is(HXAPI_NOT_CONNECTED));
  EXPECT_THAT(deliveries.Methods(), testing::IsEmpty());
}

// Or the sinks, and with them the private API object and its thread, would stay for ever.
TEST_F(LifecycleTest, DisposeOnABrokenLinkReleasesTheSinksAsWell) {
  const auto news = com::Make<ServerSink>(deliveries);
  server.Expect(0x5049B55A, kNoTarget).Reply();
  ASSERT_EQ(S_OK, root->AdviseServerEvents(news.Get()));
  server.Drop();
  EXPECT_EQ(L"OnCommsDisconnect", deliveries.WaitFor(1).at(0).method);

  // The delivery of OnCommsDisconnect may still hold the sink when Dispose runs.
  EXPECT_EQ(S_OK, root->Dispose());
  EXPECT_EQ(1u, ReferencesSettleAt(news.Get(), 1));
}

TEST_F(LifecycleTest, DisposeDoesNotWaitForAnAdviseThatWaitsForASilentServer) {
  const auto sink = com::Make<TargetSink>(deliveries);
  auto& silent = server.Expect(kRequestTargetEvents, 5);
  auto advise = std::async(std::launch::async, [&] {
    const Apartment apartment;
    return target->AdviseTargetEvents(sink.Get());
  });
  silent.Wait();

  EXPECT_EQ(S_OK, root->Dispose());
  EXPECT_TRUE(FAILED(advise.get()));
  EXPECT_EQ(1u, References(sink.Get()));
}

TEST_F(LifecycleTest, DisposeDoesNotWaitForASinkThatWaitsForASilentServer) {
  Signal gone;
  HRESULT waited = S_OK;
  LibrarysSink(gone, [&](const Delivery&) { waited = target->Connect(); });
  auto& silent = server.Expect(kTargetConnect, 5);
  server.Notify(kConnect, 5);
  silent.Wait();

  EXPECT_EQ(S_OK, root->Dispose());
  gone.Wait();
  EXPECT_TRUE(FAILED(waited));
}

TEST_F(LifecycleTest, ASinkMayDisposeInItsCallback) {
  Signal gone;
  LibrarysSink(gone, [&](const Delivery&) { EXPECT_EQ(S_OK, root->Dispose()); });
  server.Notify(kConnect, 5);
  gone.Wait();
  server.WaitForNoClients();
}

TEST_F(LifecycleTest, ASinkMayDropTheLastReferencesInItsCallback) {
  com::Ptr<IZVHXAPI> last_root;
  com::Ptr<ITarget> last_target;
  last_root.Swap(root);
  last_target.Swap(target);
  Signal gone;
  target = last_target;  // Long enough to advise.
  LibrarysSink(gone, [&](const Delivery&) {
    last_target.Reset();
    last_root.Reset();
  });
  target.Reset();

  server.Notify(kConnect, 5);
  gone.Wait();
  server.WaitForNoClients();
}

// The library compares the pointer that it is given and never touches the object: this one is being destroyed.
TEST_F(LifecycleTest, ASinkMayUnadviseItselfAsItIsDestroyed) {
  Signal gone;
  IEventTarget* const sink = LibrarysSink(gone);
  server.Expect(kCancelTargetEvents, 5).Reply();
  server.Expect(kCancelTargetEvents, 5).Reply();
  auto* recording = static_cast<TargetSink*>(sink);
  recording->on_destroyed = [&] {
    EXPECT_EQ(S_OK, target->UnadviseTargetEvents(sink));
    gone.Set();
  };

  EXPECT_EQ(S_OK, target->UnadviseTargetEvents(sink));
  gone.Wait();
}

}  // namespace
