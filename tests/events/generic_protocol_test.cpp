// The GenericProtocol family, whose sinks only the opening of a protocol advises: through the private API object.

#include "event_fixture.h"
#include "events/private_api.h"

namespace {

TEST(GenericProtocolEventTest, TheStatusOfAnyProtocolReachesEverySinkOfTheTarget) {
  StandInServer server;
  Deliveries deliveries;
  const auto api = std::make_shared<qv::CHXZVPrivateAPI>();
  ASSERT_EQ(qv::TRANSPORT_OK, api->Connect());
  const auto first = com::Make<GenericProtocolSink>(deliveries);
  const auto second = com::Make<GenericProtocolSink>(deliveries);
  for (const auto& sink : {first, second}) {
    server.Expect(0x5DA4EE72, 5, {}).Reply();
    api->Advise<qv::GenericProtocolEvents>(sink.Get(), 5);
  }

  server.Notify(0x1129DA1B, 5, Bytes().U32(331).U32(2));
  const EventCase expected{
      0x1129DA1B,
      {},
      L"OnProtocolStatus",
      {Is(&IProtocolStatusEvent::get_Protocol, 331), Is(&IProtocolStatusEvent::get_Availability, VARIANT_TRUE)}};
  for (const Delivery& delivery : deliveries.WaitFor(2)) ExpectEvent(expected, delivery);

  // Undoing a registration sends nothing.
  api->Unadvise<qv::GenericProtocolEvents>(first.Get(), 5);
  EXPECT_EQ(1u, api->ClientCount<qv::GenericProtocolEvents>(5));
  api->RemoveAllEventClients();
}

}  // namespace
