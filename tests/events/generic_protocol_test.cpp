// Opening a generic protocol through the DLL: the sink that hears of the protocols' status, and the channel object.

#include "event_fixture.h"
#include "support/arrays.h"

namespace {

constexpr uint32_t kRequestEvents = 0x5DA4EE72;
constexpr uint32_t kCancelEvents = 0x04C065AF;
constexpr uint32_t kOpen = 0x46B8F146;
constexpr uint32_t kWrite = 0x1E6908FF;
constexpr uint32_t kRead = 0x46BA6710;
constexpr uint32_t kStatus = 0x625556D8;
constexpr uint32_t kClose = 0x1CFBEE0A;
constexpr uint32_t kProtocolStatus = 0x1129DA1B;

class GenericProtocolTest : public EventTest {
 protected:
  // Opens the protocol with the server's consent to both the subscription and the open.
  com::Ptr<IGenericProtocol> Open(uint32_t protocol, IEventGenericProtocol* sink) {
    server.Expect(kRequestEvents, 5).Reply();
    server.Expect(kOpen, 5, Bytes().U32(protocol)).Reply();
    com::Ptr<IGenericProtocol> channel;
    EXPECT_EQ(S_OK, target->OpenGenericProtocol(protocol, sink, channel.GetAddressOf()));
    return channel;
  }

  com::Ptr<ITarget8> target = Target<ITarget8>(5);
};

TEST_F(GenericProtocolTest, TheChannelTalksOverItsProtocolAndStaysUsableAfterClose) {
  const auto channel = Open(0x80004000, com::Make<GenericProtocolSink>(deliveries).Get());
  ASSERT_NE(nullptr, channel.Get());
  server.Expect(kWrite, 5, Bytes().U32(0x80004000).Blob(Hex("0203"))).Reply(Bytes().I32(2));
  int written = 0;
  EXPECT_EQ(S_OK, channel->Write(ByteArray(Hex("010203")).get(), 1, &written));
  EXPECT_EQ(2, written);

  server.Expect(kRead, 5, Bytes().U32(0x80004000).I32(4)).Reply(Bytes().Blob(Hex("a1b2")));
  com::Variant data;
  EXPECT_EQ(S_OK, channel->Read(4, data.Receive()));
  EXPECT_EQ(Hex("a1b2"), BytesOf(data.get()));

  server.Expect(kStatus, 5, Bytes().U32(0x80004000)).Reply(Bytes().U32(3));
  VARIANT_BOOL status = VARIANT_FALSE;
  EXPECT_EQ(S_OK, channel->get_Status(&status));
  EXPECT_EQ(VARIANT_TRUE, status);

  server.Expect(kClose, 5, Bytes().U32(0x80004000)).Reply();
  EXPECT_EQ(S_OK, channel->Close());
  server.Expect(kClose, 5, Bytes().U32(0x80004000)).Fail(HXAPI_SERVER_INVALID_TARGET, L"Not open");
  EXPECT_THAT(channel->Close(), Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET. Not open", TakeErrorText());
  const auto support = com::Query<ISupportErrorInfo>(channel.Get());
  EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(IID_IGenericProtocol));
  EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(IID_ITarget));
}

// Each sink hears of every protocol of its target, and a failing one keeps none of the others from hearing.
TEST_F(GenericProtocolTest, SinksOpenedForDifferentProtocolsHearEveryStatusOfTheirTargetUntilUnadvised) {
  Deliveries others;
  const auto first = com::Make<GenericProtocolSink>(deliveries);
  const auto second = com::Make<GenericProtocolSink>(others);
  first->result = E_FAIL;
  Open(0x11000, first.Get());
  Open(0x12000, second.Get());

  server.Notify(kProtocolStatus, 6, Bytes().U32(0x11000).U32(1));
  server.Notify(kProtocolStatus, 5, Bytes().U32(0x7000).U32(0));
  const EventCase expected{
      kProtocolStatus,
      {},
      L"OnProtocolStatus",
      {Is(&IProtocolStatusEvent::get_Protocol, 0x7000), Is(&IProtocolStatusEvent::get_Availability, VARIANT_FALSE)}};
  ExpectEvent(expected, deliveries.WaitFor(1).at(0));
  ExpectEvent(expected, others.WaitFor(1).at(0));

  // Another sink remains, so nothing is cancelled.
  EXPECT_EQ(S_OK, target->UnadviseGenericProtocolEvents(first.Get()));
  server.Notify(kProtocolStatus, 5, Bytes().U32(0x12000).U32(1));
  others.WaitFor(2);
  EXPECT_EQ(1u, deliveries.Calls().size());
  server.Expect(kCancelEvents, 5).Reply();
  EXPECT_EQ(S_OK, target->UnadviseGenericProtocolEvents(second.Get()));
}

TEST_F(GenericProtocolTest, NothingIsSentWithoutASinkOrAPlaceForTheChannel) {
  const auto sink = com::Make<GenericProtocolSink>(deliveries);
  com::Ptr<IGenericProtocol> channel;
  EXPECT_EQ(E_POINTER, target->OpenGenericProtocol(1, nullptr, channel.GetAddressOf()));
  EXPECT_EQ(E_POINTER, target->OpenGenericProtocol(1, sink.Get(), nullptr));
  sink->Refuse(IID_IEventGenericProtocol);
  EXPECT_EQ(E_NOINTERFACE, target->OpenGenericProtocol(1, sink.Get(), channel.GetAddressOf()));
  EXPECT_FALSE(TakeErrorText().empty());

  // A refused subscription opens nothing.
  sink->Accept(IID_IEventGenericProtocol);
  server.Expect(kRequestEvents, 5).Fail(HXAPI_SERVER_INVALID_TARGET, L"No such kit");
  EXPECT_THAT(target->OpenGenericProtocol(1, sink.Get(), channel.GetAddressOf()), Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(nullptr, channel.Get());
}

// A sink is registered once for a target, so a second protocol takes a second sink; a failed open leaves it
// unregistered, without a cancel, and free to try again.
TEST_F(GenericProtocolTest, AFailedOpenUnregistersItsSinkAndASinkOpensOneProtocolOfATarget) {
  Deliveries others;
  const auto refused = com::Make<GenericProtocolSink>(others);
  server.Expect(kRequestEvents, 5).Reply();
  server.Expect(kOpen, 5, Bytes().U32(0x7000)).Fail(HXAPI_SERVER_INVALID_TARGET, L"Not served");
  com::Ptr<IGenericProtocol> channel;
  EXPECT_THAT(target->OpenGenericProtocol(0x7000, refused.Get(), channel.GetAddressOf()),
              Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET. Not served", TakeErrorText());
  EXPECT_EQ(nullptr, channel.Get());

  const auto sink = com::Make<GenericProtocolSink>(deliveries);
  Open(0x20000, sink.Get());
  EXPECT_THAT(target->OpenGenericProtocol(0x7000, sink.Get(), channel.GetAddressOf()), Is(HXAPI_ALREADY_REGISTERED));
  server.Notify(kProtocolStatus, 5, Bytes().U32(0x20000).U32(1));
  deliveries.WaitFor(1);
  EXPECT_TRUE(others.Calls().empty());

  EXPECT_NE(nullptr, Open(0x7000, refused.Get()).Get());
}

}  // namespace
