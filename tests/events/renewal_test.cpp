// The renewal of every subscription when the link connects again.

#include <future>

#include "event_fixture.h"

namespace {

constexpr uint32_t kPowerStatus = 0x463E6016;  // No fields; answered with a u32.
constexpr uint32_t kRequestCacheUpdateEvents = 0x24E3689A;
constexpr uint32_t kRequestServerEvents = 0x5049B55A;
constexpr uint32_t kRequestViewerEvents = 0x3889B4D5;
constexpr uint32_t kGetServerVersion = 0x2B2F8B22;

class RenewalTest : public EventTest {
 protected:
  // Target sinks for 7, 3, 7 and 3, a cache sink for 3, a viewer sink for 7 and a server sink.
  RenewalTest() {
    for (const auto& kit : {seven, three, seven, three}) AdviseTarget(kit.Get(), Sink<TargetSink>().Get());
    server.Expect(kRequestCacheUpdateEvents, 3).Reply();
    EXPECT_EQ(S_OK, three->AdviseCacheUpdateEvents(Sink<CacheUpdateSink>().Get()));
    server.Expect(kRequestViewerEvents, 7).Reply();
    EXPECT_EQ(S_OK, com::Query<ITarget6>(seven.Get())->AdviseEventViewerEvents(Sink<ViewerSink>().Get()));
    server.Expect(kRequestServerEvents, kNoTarget).Reply();
    EXPECT_EQ(S_OK, root->AdviseServerEvents(news.Get()));
  }

  template <class T>
  com::Ptr<T> Sink() {
    auto sink = com::Make<T>(deliveries);
    sinks.push_back(com::Query<IUnknown>(sink.Get()));
    return sink;
  }

  // The link breaks in answer to a call, and the library hears of it.
  void Break() {
    server.Expect(kPowerStatus, 3).Drop();
    ePowerStatus status{};
    EXPECT_THAT(three->get_PowerStatus(&status), Is(HXAPI_WAIT_ERROR));
    EXPECT_EQ(L"OnCommsDisconnect", deliveries.WaitFor(1).back().method);
  }

  // One request for each target of each family, in the order of the families and of the handles.
  void ExpectRenewal() {
    server.Expect(kRequestCacheUpdateEvents, 3, {}).Reply();
    server.Expect(kRequestServerEvents, kNoTarget, {}).Reply();
    server.Expect(kRequestTargetEvents, 3, {}).Reply();
    server.Expect(kRequestTargetEvents, 7, {}).Reply();
    server.Expect(kRequestViewerEvents, 7, {}).Reply();
  }

  ePowerStatus PowerStatus() {
    server.Expect(kPowerStatus, 3).Reply(Bytes().U32(POWER_STATUS_ON));
    ePowerStatus status{};
    EXPECT_EQ(S_OK, three->get_PowerStatus(&status));
    return status;
  }

  com::Ptr<ITarget> seven = Target(7);
  com::Ptr<ITarget> three = Target(3);
  com::Ptr<ServerSink> news = com::Make<ServerSink>(deliveries);
  std::vector<com::Ptr<IUnknown>> sinks;
};

TEST_F(RenewalTest, TheNextCallRenewsEachFamilyAndTargetOnceBeforeItGoesOut) {
  Break();
  ExpectRenewal();
  EXPECT_EQ(POWER_STATUS_ON, PowerStatus());
  EXPECT_EQ(2u, server.ConnectionCount());

  // The registrations are as they were.
  server.Notify(0x342EB5AF, 7);
  EXPECT_EQ(3u, deliveries.WaitFor(3).size());
}

// A refusal concerns its target only; a broken link leaves the renewal to the next connect, which renews everything.
TEST_F(RenewalTest, ABrokenRenewalIsLeftToTheNextConnect) {
  Break();
  server.Expect(kRequestCacheUpdateEvents, 3).Drop();
  server.Expect(kRequestCacheUpdateEvents, 3).Reply();
  server.Expect(kRequestServerEvents, kNoTarget).Reply();
  server.Expect(kRequestTargetEvents, 3).Fail(HXAPI_SERVER_INVALID_TARGET);
  server.Expect(kRequestTargetEvents, 7).Reply();
  server.Expect(kRequestViewerEvents, 7).Reply();
  EXPECT_EQ(POWER_STATUS_ON, PowerStatus());
  EXPECT_EQ(3u, server.ConnectionCount());
}

// The sink holds the Server family's lock while it waits for the connect of another thread, whose renewal includes
// the sink's own registration.
TEST_F(RenewalTest, ASinkMayCallTheLibraryWhileAnotherThreadReconnects) {
  Signal lost, connecting;
  server.OnHandshake([&](stand_in::Handshake&) { connecting.Set(); });
  news->action = [&](const Delivery& delivery) {
    if (delivery.method != L"OnCommsDisconnect") return;
    lost.Set();
    connecting.Wait();
    unsigned int version[4] = {};
    EXPECT_EQ(S_OK, root->ServerVersion(&version[0], &version[1], &version[2], &version[3]));
  };
  ExpectRenewal();
  server.Expect(kGetServerVersion, kNoTarget).AnyOrder().Reply(Bytes().U32(5).U32(0).U32(10).U32(0));
  server.Expect(kPowerStatus, 3).AnyOrder().Reply(Bytes().U32(POWER_STATUS_ON));

  server.Drop();
  lost.Wait();
  ePowerStatus status{};
  EXPECT_EQ(S_OK, three->get_PowerStatus(&status));
  deliveries.WaitFor(1);
  server.WaitForExpectations();
  EXPECT_EQ(2u, server.ConnectionCount());
}

}  // namespace
