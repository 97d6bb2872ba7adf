// How notifications are dispatched: acknowledgements, the order of sinks, later sink versions, changes made from within
// a delivery, and the clean-up after a deleted target.

#include "event_fixture.h"

namespace {

constexpr uint32_t kAckConsoleOutput = 0x2AFEBDB8;
constexpr uint32_t kConnect = 0x342EB5AF;
constexpr uint32_t kIdle = 0x7C86CEE3;
constexpr uint32_t kDisplayPowerState = 0x57D91D29;

Bytes ConsoleLine(std::wstring_view text) {
  return Bytes().U32(STREAM_STDIO).U32(PROCESS_OUTPUT).U32(1).U32(2).U64(3).WString(text);
}

class DispatchTest : public EventTest {
 protected:
  com::Ptr<ITarget> target = Target(5);
};

TEST_F(DispatchTest, EachConsoleLineIsAcknowledgedOnceBeforeItIsDeliveredEvenWithoutSinks) {
  const auto sink = com::Make<ConsoleOutputSink>(deliveries);
  const auto other = com::Make<ConsoleOutputSink>(deliveries);
  for (const auto& each : {sink, other}) {
    server.Expect(0x619C7647, 5).Reply();
    ASSERT_EQ(S_OK, target->AdviseConsoleOutputEvents(each.Get()));
  }
  std::vector<StandInServer::Expectation*> acks;
  for (int line = 0; line < 3; ++line) acks.push_back(&server.Expect(kAckConsoleOutput, 5));
  server.Expect(kAckConsoleOutput, 6).AnyOrder();  // No sink listens to this target.
  sink->action = [&, line = 0](const Delivery&) mutable { acks.at(line++)->Wait(); };

  server.Notify(0x58386DC9, 5, ConsoleLine(L"one"));
  server.Notify(0x58386DC9, 5, ConsoleLine(L"two"));
  server.Notify(0x58386DC9, 6, ConsoleLine(L"elsewhere"));
  server.Notify(0x58386DC9, 5, ConsoleLine(L"three"));
  EXPECT_EQ(6u, deliveries.WaitFor(6).size());
  server.WaitForExpectations();
}

// A connect for each line would restart the server again and again, and hold back the news of the loss.
TEST_F(DispatchTest, ConsoleLinesThatCameBeforeTheLinkBrokeAreDeliveredWithoutReconnecting) {
  const auto lines = com::Make<ConsoleOutputSink>(deliveries);
  const auto news = com::Make<ServerSink>(deliveries);
  server.Expect(0x619C7647, 5).Reply();
  ASSERT_EQ(S_OK, target->AdviseConsoleOutputEvents(lines.Get()));
  server.Expect(0x5049B55A, kNoTarget).Reply();
  ASSERT_EQ(S_OK, root->AdviseServerEvents(news.Get()));
  server.Expect(kAckConsoleOutput, 5);
  Signal entered, broken;
  lines->action = [&, first = true](const Delivery&) mutable {
    if (!std::exchange(first, false)) return;
    entered.Set();
    broken.Wait();
  };

  for (const wchar_t* text : {L"one", L"two", L"three"}) server.Notify(0x58386DC9, 5, ConsoleLine(text));
  entered.Wait();
  server.Drop();
  server.WaitForNoClients();
  broken.Set();

  EXPECT_EQ(L"OnCommsDisconnect", deliveries.WaitFor(4).back().method);
  EXPECT_EQ(1u, server.ConnectionCount());
}

TEST_F(DispatchTest, SinksAreCalledInAdviseOrderEachWithAnEventOfItsOwn) {
  Deliveries others;
  const auto first = com::Make<TargetSink>(deliveries);
  const auto second = com::Make<TargetSink>(others);
  first->result = E_FAIL;
  AdviseTarget(target.Get(), first.Get());
  AdviseTarget(target.Get(), second.Get());

  second->action = [&](const Delivery&) { EXPECT_EQ(1u, deliveries.Calls().size()); };
  server.Notify(0x59383C69, 5, Bytes().WString(L"Rack 4"));
  const Delivery theirs = others.WaitFor(1).at(0);
  const Delivery mine = deliveries.Calls().at(0);
  EXPECT_NE(mine.event.Get(), theirs.event.Get());
  for (const Delivery& delivery : {mine, theirs}) Is(&INameUpdateEvent::get_Name, L"Rack 4")(delivery.event.Get());
}

// The later versions are asked for at each delivery.
TEST_F(DispatchTest, OnlySinksThatOfferTheLaterVersionGetItsEvents) {
  Deliveries others;
  const auto old = com::Make<TargetSink>(deliveries);
  const auto current = com::Make<TargetSink>(others);
  old->Refuse(IID_IEventTarget7);
  AdviseTarget(target.Get(), old.Get());
  AdviseTarget(target.Get(), current.Get());

  server.Notify(kDisplayPowerState, 5, Bytes().U32(DISPLAY_POWER_ON));
  others.WaitFor(1);
  EXPECT_THAT(deliveries.Methods(), testing::IsEmpty());

  old->Accept(IID_IEventTarget7);
  server.Notify(kDisplayPowerState, 5, Bytes().U32(DISPLAY_POWER_OFF));
  others.WaitFor(2);
  EXPECT_THAT(deliveries.Methods(), testing::ElementsAre(L"OnDisplayPowerState"));
}

// The clients of a delivery are fixed when it starts.
TEST_F(DispatchTest, ASinkMayAdviseAndUnadviseFromItsCallback) {
  Deliveries later, newer;
  const auto first = com::Make<TargetSink>(deliveries);
  const auto second = com::Make<TargetSink>(later);
  const auto third = com::Make<TargetSink>(newer);
  AdviseTarget(target.Get(), first.Get());
  AdviseTarget(target.Get(), second.Get());
  first->action = [&, once = true](const Delivery&) mutable {
    if (!std::exchange(once, false)) return;
    EXPECT_EQ(S_OK, target->UnadviseTargetEvents(second.Get()));
    server.Expect(kRequestTargetEvents, 5).Reply();
    EXPECT_EQ(S_OK, target->AdviseTargetEvents(third.Get()));
    EXPECT_THAT(target->AdviseTargetEvents(first.Get()), Is(HXAPI_ALREADY_REGISTERED));
  };

  server.Notify(kConnect, 5);
  server.Notify(kIdle, 5);
  EXPECT_EQ(L"OnIdle", newer.WaitFor(1).at(0).method);
  EXPECT_THAT(deliveries.WaitFor(2), testing::SizeIs(2));
  EXPECT_THAT(later.Methods(), testing::ElementsAre(L"OnConnect"));
}

TEST_F(DispatchTest, ADeletedTargetLosesItsSinksInEveryFamilyAfterTheServerSinksHeardOfIt) {
  const auto kit = Target(9);
  const auto news = com::Make<ServerSink>(deliveries);
  const auto events = com::Make<TargetSink>(deliveries);
  const auto lines = com::Make<ConsoleOutputSink>(deliveries);
  const auto witness = com::Make<TargetSink>(deliveries);
  server.Expect(0x5049B55A, kNoTarget).Reply();
  ASSERT_EQ(S_OK, root->AdviseServerEvents(news.Get()));
  AdviseTarget(kit.Get(), events.Get());
  server.Expect(0x619C7647, 9).Reply();
  ASSERT_EQ(S_OK, kit->AdviseConsoleOutputEvents(lines.Get()));
  AdviseTarget(target.Get(), witness.Get());
  server.Always(kAckConsoleOutput);

  // Still registered while the server sinks hear of it.
  news->action = [&](const Delivery&) { EXPECT_EQ(2u, References(events.Get())); };
  server.Notify(0x70C3DA23, kNoTarget, Bytes().WString(L"kit-9").U32(9));
  server.Notify(kConnect, 9);
  server.Notify(0x58386DC9, 9, ConsoleLine(L"gone"));
  server.Notify(kIdle, 5);
  deliveries.WaitFor(2);
  EXPECT_THAT(deliveries.Methods(), testing::ElementsAre(L"OnTargetDeleted", L"OnIdle"));
  EXPECT_EQ(1u, References(events.Get()));
  EXPECT_EQ(1u, References(lines.Get()));

  // Without a cancel: the next sink subscribes as if it were the first.
  AdviseTarget(kit.Get(), events.Get());
}

TEST_F(DispatchTest, NotificationsWithoutARouteReachNobody) {
  AdviseTarget(target.Get(), com::Make<TargetSink>(deliveries).Get());
  server.Notify(0x3EF501AA, 5, Bytes().U32(1));
  server.Notify(0x12345678, 5);
  server.Notify(kConnect, 5);
  deliveries.WaitFor(1);
  EXPECT_THAT(deliveries.Methods(), testing::ElementsAre(L"OnConnect"));
}

}  // namespace
