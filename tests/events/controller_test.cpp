// Controller events through the DLL: a recording as the sinks receive it, played back to the kit as it came.

#include "event_fixture.h"
#include "support/arrays.h"

namespace {

constexpr uint32_t kRequestControllerEvents = 0x73ED2107;
constexpr uint32_t kRecordedData = 0x701766A7;
constexpr uint32_t kRecordingEnded = 0x56000F42;
constexpr uint32_t kPlaybackData = 0x09493E66;

// Recorded states in their stored form, written by hand; sizes count from a block's own size field. The data state has
// reserved bytes set and bytes after its end, which playback must send as they are, not encoded anew.
const Bytes kDataState = Bytes()
                             .U64(0x1112131415161718)
                             .U32(56)
                             .U32(0)
                             .U32(48)
                             .U32(4)
                             .U32(0x0220)
                             .Raw(Hex("212223242526"))
                             .U16(0xBEEF)
                             .U32(24)
                             .U32(0x31323334)
                             .U32(12)
                             .U8(7)
                             .Raw(Hex("aabbcc"))
                             .U16(500)
                             .U16(600)
                             .U32(0)
                             .U32(0)
                             .Raw(Hex("deadbeef"));
const Bytes kSyncState = Bytes().U64(0x2122232425262728).U32(20).U32(1).U32(12).U64(0x0A0B0C0D0E0F1011);
const Bytes kConnectivityState = Bytes().U64(0x3132333435363738).U32(20).U32(2).U32(12).U32(3).U32(0);
const Bytes kUnknownKind = Bytes().U64(0x4142434445464748).U32(8).U32(9);

class ControllerEventTest : public EventTest {
 protected:
  ControllerEventTest() {
    server.Expect(kRequestControllerEvents, 5).Reply();
    EXPECT_EQ(S_OK, target->AdviseControllerEvents(sink.Get()));
  }

  // The states of a recorded-data event, as a client holds them.
  static std::vector<com::Ptr<IControllerState>> StatesOf(const Delivery& delivery) {
    com::Variant data;
    EXPECT_EQ(S_OK, com::Query<IRecordedDataEvent>(delivery.event.Get())->get_Data(data.Receive()));
    return ObjectsOf<IControllerState>(data.get());
  }

  com::Ptr<ITarget> target = Target(5);
  com::Ptr<ControllerSink> sink = com::Make<ControllerSink>(deliveries);
};

TEST_F(ControllerEventTest, ARecordingReceivedAsEventsPlaysBackByteForByte) {
  server.Notify(kRecordedData, 5, Bytes().U32(3).Blob(kDataState).Blob(kSyncState).Blob({}));
  server.Notify(kRecordedData, 5, Bytes().U32(2).Blob(kConnectivityState).Blob(kUnknownKind));
  server.Notify(kRecordingEnded, 5);
  const std::vector<Delivery> calls = deliveries.WaitFor(3);
  EXPECT_THAT(deliveries.Methods(), testing::ElementsAre(L"OnRecordedData", L"OnRecordedData", L"OnRecordingEnded"));

  // The event's own array holds VARIANTs, which playback refuses: the client repacks the states.
  com::Variant as_received;
  ASSERT_EQ(S_OK, com::Query<IRecordedDataEvent>(calls[0].event.Get())->get_Data(as_received.Receive()));
  com::Ptr<IController> controller;
  ASSERT_EQ(S_OK, target->get_ControllerInterface(controller.GetAddressOf()));
  EXPECT_EQ(E_INVALIDARG, controller->PlaybackData(1, as_received.get()));

  const auto first = StatesOf(calls[0]);
  const auto second = StatesOf(calls[1]);
  ASSERT_EQ(3u, first.size());
  ASSERT_EQ(2u, second.size());
  server
      .Expect(
          kPlaybackData, 5,
          Bytes().U32(40).U32(5).Blob(kDataState).Blob(kSyncState).Blob({}).Blob(kConnectivityState).Blob(kUnknownKind))
      .Reply(Bytes().U32(0));
  EXPECT_EQ(S_OK, controller->PlaybackData(40, ObjectArray({first[0].Get(), first[1].Get(), first[2].Get(),
                                                            second[0].Get(), second[1].Get()},
                                                           VT_DISPATCH)
                                                   .get()));

  // What the states decode to is what was recorded.
  UINT64 time = 0;
  com::Ptr<IDispatch> decoded;
  ASSERT_EQ(S_OK, first[1]->GetData(&time, decoded.GetAddressOf()));
  UINT64 id = 0;
  EXPECT_EQ(S_OK, com::Query<ISyncPoint>(decoded.Get())->get_Id(&id));
  EXPECT_EQ(std::tuple(0x2122232425262728ull, 0x0A0B0C0D0E0F1011ull), std::tuple(time, id));
  ASSERT_EQ(S_OK, first[0]->GetData(&time, decoded.GetAddressOf()));
  unsigned int buttons = 0;
  VARIANT_BOOL extra = VARIANT_FALSE;
  const auto data = com::Query<IControllerData>(decoded.Get());
  EXPECT_EQ(S_OK, data->get_Buttons(&buttons));
  EXPECT_EQ(S_OK, data->get_HasExtraData(&extra));
  EXPECT_EQ(std::tuple(0x1112131415161718ull, 0x0220u, VARIANT_TRUE), std::tuple(time, buttons, extra));
}

}  // namespace
