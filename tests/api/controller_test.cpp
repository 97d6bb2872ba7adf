// The controller object, the controller values and their stored byte form, through the DLL.

#include "api_fixture.h"
#include "com/object.h"
#include "support/arrays.h"

namespace {

constexpr uint32_t kPlaybackData = 0x09493E66;
constexpr uint64_t kTime = 0x0102030405060708;

// The stored form of each kind of state, written by hand. Sizes count from a block's own size field.
const Bytes kSyncPointState = Hex("0807060504030201 14000000 01000000 0C000000 0500000000000000");
const Bytes kConnectivityState = Bytes().U64(kTime).U32(20).U32(2).U32(12).U32(0x21).U32(1);
const Bytes kTouchedState = Bytes()
                                .U64(kTime)
                                .U32(68)
                                .U32(0)
                                .U32(60)
                                .U32(3)
                                .U32(0x8001)
                                .U8(0x11)
                                .U8(0x12)
                                .U8(0x13)
                                .U8(0x14)
                                .U8(0x15)
                                .U8(0x16)
                                .U16(0)
                                .U32(36)
                                .U32(0xAABBCCDD)
                                .U32(12)
                                .U8(1)
                                .Zeros(3)
                                .U16(100)
                                .U16(200)
                                .U32(12)
                                .U8(2)
                                .Zeros(3)
                                .U16(300)
                                .U16(400)
                                .U32(0)
                                .U32(0);

class ControllerTest : public ApiTest {
 protected:
  com::Ptr<IController> Controller() {
    com::Ptr<IController> controller;
    EXPECT_EQ(S_OK, target->get_ControllerInterface(controller.GetAddressOf()));
    return controller;
  }

  template <class I>
  com::Ptr<I> Alloc(HRESULT (STDMETHODCALLTYPE IController::*alloc)(I**)) {
    com::Ptr<I> value;
    EXPECT_EQ(S_OK, (controller.Get()->*alloc)(value.GetAddressOf()));
    return value;
  }

  com::Ptr<IControllerState> StateOf(const Bytes& bytes) {
    const auto state = Alloc(&IController::AllocControllerState);
    EXPECT_EQ(S_OK, state->put_RawData(ByteArray(bytes).get()));
    return state;
  }

  static Bytes RawOf(IControllerState* state) {
    com::Variant raw;
    EXPECT_EQ(S_OK, state->get_RawData(raw.Receive()));
    return BytesOf(raw.get());
  }

  com::Ptr<ITarget> target = Target(5);
  com::Ptr<IController> controller = Controller();
};

TEST_F(ControllerTest, EveryReadOfTheInterfaceMakesANewControllerWithoutAsking) {
  EXPECT_NE(Controller().Get(), Controller().Get());
  EXPECT_EQ(E_POINTER, target->get_ControllerInterface(nullptr));
  const auto support = com::Query<ISupportErrorInfo>(controller.Get());
  EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(IID_IController));
  EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(IID_IController2));
  EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(IID_IController3));
}

TEST_F(ControllerTest, RecordingAndPlaybackCommandsGoToTheTarget) {
  const std::tuple<uint32_t, Bytes, std::function<HRESULT()>> kCommands[] = {
      {0x5360AB30, Bytes().U32(0xFFFFFFFF), [&] { return controller->StartRecording(CONTROL_DEVICE_ALL); }},
      {0x44B2A7A8, {}, [&] { return controller->StopRecording(); }},
      {0x2D77C55A, Bytes().U32(2), [&] { return controller->StartPlayback(CONTROL_DEVICE_SYNCPOINT); }},
      {0x15C012D2, {}, [&] { return controller->StopPlayback(); }},
  };
  for (const auto& [command, fields, call] : kCommands) {
    server.Expect(command, 5, fields).Reply();
    EXPECT_EQ(S_OK, call()) << std::hex << command;
  }
  server.Expect(0x5360AB30, 5, Bytes().U32(7)).Fail(HXAPI_SERVER_INVALID_TARGET, L"Busy");
  EXPECT_THAT(controller->StartRecording(7), Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET. Busy", TakeErrorText());
}

TEST_F(ControllerTest, PlaybackSendsTheStatesBytesInOrder) {
  const auto sync = StateOf(kSyncPointState);
  const auto empty = Alloc(&IController::AllocControllerState);
  const auto touched = StateOf(kTouchedState);
  server.Expect(kPlaybackData, 5, Bytes().U32(12).U32(3).Blob(kSyncPointState).U32(0).Blob(kTouchedState))
      .Reply(Bytes().U32(0));
  EXPECT_EQ(S_OK,
            controller->PlaybackData(12, ObjectArray({sync.Get(), empty.Get(), touched.Get()}, VT_DISPATCH).get()));

  server.Expect(kPlaybackData, 5, Bytes().U32(1).U32(0)).Reply(Bytes().U32(0));
  EXPECT_EQ(S_OK, controller->PlaybackData(1, ObjectArray({}, VT_DISPATCH).get()));
}

TEST_F(ControllerTest, PlaybackReturnsTheServersVerdictWithItsDescription) {
  server.Expect(kPlaybackData, 5, Bytes().U32(0).U32(0)).Reply(Bytes().U32(0x80004005));
  EXPECT_EQ(E_FAIL, controller->PlaybackData(0, ObjectArray({}, VT_DISPATCH).get()));
  EXPECT_FALSE(TakeErrorText().empty());
}

TEST_F(ControllerTest, PlaybackTakesOnlyAnArrayOfObjects) {
  const auto state = StateOf(kSyncPointState);
  EXPECT_EQ(E_INVALIDARG, controller->PlaybackData(0, ObjectArray({state.Get()}).get()));
  EXPECT_EQ(E_INVALIDARG, controller->PlaybackData(0, ByteArray(kSyncPointState).get()));
  const auto data = Alloc(&IController::AllocControllerData);
  EXPECT_EQ(E_NOINTERFACE, controller->PlaybackData(0, ObjectArray({data.Get()}, VT_DISPATCH).get()));
  EXPECT_FALSE(TakeErrorText().empty());
}

TEST_F(ControllerTest, AllocationsWorkFromTheControllerAndFromTheRoot) {
  const auto root3 = Root<IZVHXAPI3>();
  com::Ptr<IControllerData> data;
  com::Ptr<ITouchPoint> point;
  com::Ptr<ISyncPoint> sync;
  com::Ptr<IControllerConnectivity> connectivity;
  EXPECT_EQ(S_OK, root3->AllocControllerData(data.GetAddressOf()));
  EXPECT_EQ(S_OK, root3->AllocTouchPoint(point.GetAddressOf()));
  EXPECT_EQ(S_OK, Root<IZVHXAPI11>()->AllocSyncPoint(sync.GetAddressOf()));
  EXPECT_EQ(S_OK, Root<IZVHXAPI12>()->AllocControllerConnectivity(connectivity.GetAddressOf()));
  EXPECT_EQ(S_OK, com::Query<IController2>(controller.Get())->AllocSyncPoint(sync.GetAddressOf()));
  EXPECT_EQ(S_OK, com::Query<IController3>(controller.Get())->AllocControllerConnectivity(connectivity.GetAddressOf()));
  EXPECT_EQ(E_POINTER, root3->AllocTouchData(nullptr));
  EXPECT_EQ(E_POINTER, controller->AllocTouchData(nullptr));

  EXPECT_EQ(S_OK, root->Dispose());
  EXPECT_EQ(E_UNEXPECTED, root3->AllocControllerState(nullptr));
  EXPECT_EQ(E_UNEXPECTED, Root<IZVHXAPI11>()->AllocSyncPoint(sync.GetAddressOf()));
  // The controller keeps its own share of the link.
  EXPECT_EQ(S_OK, controller->AllocTouchPoint(point.GetAddressOf()));
}

TEST(ControllerRootTest, OnlySyncPointsAndConnectivityChangesAreMadeBeforeCompatibilityIsChecked) {
  Apartment apartment;
  StandInServer server;
  const com::Ptr<IZVHXAPI> root = CreateRoot();
  const auto root3 = com::Query<IZVHXAPI3>(root.Get());
  com::Ptr<IControllerData> data;
  com::Ptr<ISyncPoint> sync;
  com::Ptr<IControllerConnectivity> connectivity;
  EXPECT_THAT(root3->AllocControllerData(data.GetAddressOf()), Is(HXAPI_INCOMPATIBLE_CLIENT));
  EXPECT_EQ(S_OK, com::Query<IZVHXAPI11>(root.Get())->AllocSyncPoint(sync.GetAddressOf()));
  EXPECT_EQ(S_OK, com::Query<IZVHXAPI12>(root.Get())->AllocControllerConnectivity(connectivity.GetAddressOf()));
}

TEST_F(ControllerTest, ANewStateIsMalformedAndAnEncodedNewDataPacketIsAllZero) {
  const auto state = Alloc(&IController::AllocControllerState);
  UINT64 time = 1;
  com::Ptr<IDispatch> decoded;
  EXPECT_EQ(E_UNEXPECTED, state->GetData(&time, decoded.GetAddressOf()));
  EXPECT_EQ(1u, time);
  EXPECT_TRUE(RawOf(state.Get()).empty());

  EXPECT_EQ(S_OK, state->SetData(0x77, Alloc(&IController::AllocControllerData).Get()));
  EXPECT_EQ(Bytes().U64(0x77).U32(32).U32(0).U32(24).Zeros(16).U32(0), RawOf(state.Get()));
  EXPECT_EQ(S_OK, state->GetData(&time, decoded.GetAddressOf()));
  EXPECT_EQ(0x77u, time);
  const auto data = com::Query<IControllerData>(decoded.Get());
  unsigned int number = 1, buttons = 1;
  unsigned char analog[6] = {1, 1, 1, 1, 1, 1};
  VARIANT_BOOL extra = VARIANT_TRUE;
  com::Variant touch;
  EXPECT_EQ(S_OK, data->get_ControllerNumber(&number));
  EXPECT_EQ(S_OK, data->get_Buttons(&buttons));
  EXPECT_EQ(S_OK, data->get_LX(&analog[0]));
  EXPECT_EQ(S_OK, data->get_LY(&analog[1]));
  EXPECT_EQ(S_OK, data->get_RX(&analog[2]));
  EXPECT_EQ(S_OK, data->get_RY(&analog[3]));
  EXPECT_EQ(S_OK, data->get_L2Analog(&analog[4]));
  EXPECT_EQ(S_OK, data->get_R2Analog(&analog[5]));
  EXPECT_EQ(S_OK, data->get_HasExtraData(&extra));
  EXPECT_EQ(S_OK, data->get_TouchData(touch.Receive()));
  EXPECT_EQ(std::tuple(0u, 0u, VARIANT_FALSE), std::tuple(number, buttons, extra));
  EXPECT_THAT(analog, testing::Each(0));
  EXPECT_TRUE(ObjectsOf<ITouchData>(touch.get()).empty());
}

TEST_F(ControllerTest, SyncPointsAndConnectivityChangesAreStoredAsTheirBytes) {
  const auto state = Alloc(&IController::AllocControllerState);
  const auto other = Alloc(&IController::AllocTouchPoint);
  com::Ptr<ISyncPoint> point;
  EXPECT_EQ(S_OK, com::Query<IController2>(controller.Get())->AllocSyncPoint(point.GetAddressOf()));
  EXPECT_EQ(S_OK, point->put_Id(5));
  EXPECT_EQ(S_OK, state->SetData(kTime, point.Get()));
  EXPECT_EQ(kSyncPointState, RawOf(state.Get()));

  com::Ptr<IControllerConnectivity> change;
  EXPECT_EQ(S_OK, com::Query<IController3>(controller.Get())->AllocControllerConnectivity(change.GetAddressOf()));
  EXPECT_EQ(S_OK, change->put_ControllerNumber(0x21));
  EXPECT_EQ(S_OK, change->put_Flags(CONTROLER_CONNECTIVITY_CONNECTED));
  EXPECT_EQ(S_OK, state->SetData(kTime, change.Get()));
  EXPECT_EQ(kConnectivityState, RawOf(state.Get()));

  UINT64 time = 0;
  com::Ptr<IDispatch> decoded;
  EXPECT_EQ(S_OK, StateOf(kSyncPointState)->GetData(&time, decoded.GetAddressOf()));
  UINT64 id = 0;
  EXPECT_EQ(S_OK, com::Query<ISyncPoint>(decoded.Get())->get_Id(&id));
  EXPECT_EQ(std::tuple(kTime, 5ull), std::tuple(time, id));

  EXPECT_EQ(S_OK, StateOf(kConnectivityState)->GetData(&time, decoded.GetAddressOf()));
  unsigned int number = 0, flags = 0;
  const auto decoded_change = com::Query<IControllerConnectivity>(decoded.Get());
  EXPECT_EQ(S_OK, decoded_change->get_ControllerNumber(&number));
  EXPECT_EQ(S_OK, decoded_change->get_Flags(&flags));
  EXPECT_EQ(std::tuple(0x21u, 1u), std::tuple(number, flags));

  // Not one of the three: the bytes stay.
  EXPECT_EQ(E_NOINTERFACE, state->SetData(1, other.Get()));
  EXPECT_EQ(E_POINTER, state->SetData(1, nullptr));
  EXPECT_EQ(kConnectivityState, RawOf(state.Get()));
}

TEST_F(ControllerTest, DataWithTouchesIsStoredAsItsBytesAndReadBack) {
  const auto data = Alloc(&IController::AllocControllerData);
  EXPECT_EQ(S_OK, data->put_ControllerNumber(3));
  EXPECT_EQ(S_OK, data->put_Buttons(0x8001));
  EXPECT_EQ(S_OK, data->put_LX(0x11));
  EXPECT_EQ(S_OK, data->put_LY(0x12));
  EXPECT_EQ(S_OK, data->put_RX(0x13));
  EXPECT_EQ(S_OK, data->put_RY(0x14));
  EXPECT_EQ(S_OK, data->put_L2Analog(0x15));
  EXPECT_EQ(S_OK, data->put_R2Analog(0x16));
  const auto touch = Alloc(&IController::AllocTouchData);
  EXPECT_EQ(S_OK, touch->put_Timestamp(0xAABBCCDD));
  const auto first = Alloc(&IController::AllocTouchPoint);
  const auto second = Alloc(&IController::AllocTouchPoint);
  for (const auto& [point, id, x, y] : {std::tuple{first, 1, 100, 200}, std::tuple{second, 2, 300, 400}}) {
    EXPECT_EQ(S_OK, point->put_Id(static_cast<unsigned char>(id)));
    EXPECT_EQ(S_OK, point->put_X(static_cast<unsigned short>(x)));
    EXPECT_EQ(S_OK, point->put_Y(static_cast<unsigned short>(y)));
  }
  EXPECT_EQ(S_OK, touch->put_TouchPoints(ObjectArray({first.Get(), second.Get()}).get()));
  EXPECT_EQ(S_OK, data->put_TouchData(ObjectArray({touch.Get()}, VT_DISPATCH).get()));

  const auto state = Alloc(&IController::AllocControllerState);
  EXPECT_EQ(S_OK, state->SetData(kTime, data.Get()));
  EXPECT_EQ(kTouchedState, RawOf(state.Get()));

  // Read back from bytes with reserved bytes set and four more bytes after the state.
  Bytes stored = kTouchedState + Hex("00000000");
  stored[8 + 8 + 18] = 0x77;
  UINT64 time = 0;
  com::Ptr<IDispatch> decoded;
  EXPECT_EQ(S_OK, StateOf(stored)->GetData(&time, decoded.GetAddressOf()));
  EXPECT_EQ(kTime, time);
  const auto read = com::Query<IControllerData>(decoded.Get());
  unsigned int number = 0, buttons = 0;
  unsigned char lx = 0, r2 = 0;
  VARIANT_BOOL extra = VARIANT_FALSE;
  EXPECT_EQ(S_OK, read->get_ControllerNumber(&number));
  EXPECT_EQ(S_OK, read->get_Buttons(&buttons));
  EXPECT_EQ(S_OK, read->get_LX(&lx));
  EXPECT_EQ(S_OK, read->get_R2Analog(&r2));
  EXPECT_EQ(S_OK, read->get_HasExtraData(&extra));
  EXPECT_EQ(std::tuple(3u, 0x8001u, 0x11, 0x16, VARIANT_TRUE), std::tuple(number, buttons, lx, r2, extra));
  com::Variant samples, points;
  EXPECT_EQ(S_OK, read->get_TouchData(samples.Receive()));
  const auto read_touches = ObjectsOf<ITouchData>(samples.get());
  ASSERT_EQ(1u, read_touches.size());
  unsigned int stamp = 0;
  EXPECT_EQ(S_OK, read_touches[0]->get_Timestamp(&stamp));
  EXPECT_EQ(0xAABBCCDDu, stamp);
  EXPECT_EQ(S_OK, read_touches[0]->get_TouchPoints(points.Receive()));
  std::vector<std::tuple<unsigned char, unsigned short, unsigned short>> read_points;
  for (const auto& point : ObjectsOf<ITouchPoint>(points.get())) {
    auto& [id, x, y] = read_points.emplace_back();
    EXPECT_EQ(S_OK, point->get_Id(&id));
    EXPECT_EQ(S_OK, point->get_X(&x));
    EXPECT_EQ(S_OK, point->get_Y(&y));
  }
  EXPECT_THAT(read_points, testing::ElementsAre(std::tuple(1, 100, 200), std::tuple(2, 300, 400)));

  // Encoding it again writes its reserved bytes as 0, and drops what followed the state.
  const auto again = Alloc(&IController::AllocControllerState);
  EXPECT_EQ(S_OK, again->SetData(kTime, read.Get()));
  EXPECT_EQ(kTouchedState, RawOf(again.Get()));
}

TEST_F(ControllerTest, DecodedValuesAreCopiesOfTheState) {
  const auto state = StateOf(kTouchedState);
  UINT64 time = 0;
  com::Ptr<IDispatch> decoded;
  EXPECT_EQ(S_OK, state->GetData(&time, decoded.GetAddressOf()));
  const auto data = com::Query<IControllerData>(decoded.Get());
  EXPECT_EQ(S_OK, data->put_Buttons(0x4000));
  com::Variant samples;
  EXPECT_EQ(S_OK, data->get_TouchData(samples.Receive()));
  const auto touches = ObjectsOf<ITouchData>(samples.get());
  ASSERT_EQ(1u, touches.size());
  EXPECT_EQ(S_OK, touches[0]->put_Timestamp(1));
  EXPECT_EQ(kTouchedState, RawOf(state.Get()));

  // Each read of a list makes new objects, and the data keeps its own values.
  com::Variant again;
  EXPECT_EQ(S_OK, data->get_TouchData(again.Receive()));
  const auto fresh = ObjectsOf<ITouchData>(again.get());
  ASSERT_EQ(1u, fresh.size());
  EXPECT_NE(touches[0].Get(), fresh[0].Get());
  unsigned int stamp = 0;
  EXPECT_EQ(S_OK, fresh[0]->get_Timestamp(&stamp));
  EXPECT_EQ(0xAABBCCDDu, stamp);

  EXPECT_EQ(S_OK, state->SetData(time, data.Get()));
  EXPECT_EQ(0x4000u, Bytes(RawOf(state.Get())).U32At(24));
}

TEST_F(ControllerTest, RawDataIsReplacedOnlyByAOneDimensionalByteArray) {
  const auto state = StateOf(kConnectivityState);
  EXPECT_EQ(S_OK, state->put_RawData(ByteArray(Hex("0102")).get()));
  EXPECT_EQ(Hex("0102"), RawOf(state.Get()));

  SAFEARRAYBOUND bounds[2] = {{2, 0}, {2, 0}};
  VARIANT square{};
  square.vt = VT_ARRAY | VT_UI1;
  square.parray = SafeArrayCreate(VT_UI1, 2, bounds);
  VARIANT chars{};
  chars.vt = VT_ARRAY | VT_I1;
  chars.parray = SafeArrayCreateVector(VT_I1, 0, 2);
  com::Variant bytes = ByteArray(Hex("0304"));
  VARIANT by_reference{};
  by_reference.vt = VT_BYREF | VT_ARRAY | VT_UI1;
  by_reference.pparray = &const_cast<VARIANT&>(bytes.get()).parray;
  for (const VARIANT* wrong : {&square, &chars, &by_reference}) {
    EXPECT_EQ(E_INVALIDARG, state->put_RawData(*wrong)) << wrong->vt;
  }
  EXPECT_EQ(Hex("0102"), RawOf(state.Get()));
  VariantClear(&square);
  VariantClear(&chars);

  // Any bytes are taken; only decoding them tells.
  UINT64 time = 0;
  com::Ptr<IDispatch> decoded;
  EXPECT_EQ(E_UNEXPECTED, state->GetData(&time, decoded.GetAddressOf()));
  EXPECT_EQ(E_POINTER, state->GetData(nullptr, decoded.GetAddressOf()));
  EXPECT_EQ(E_POINTER, state->GetData(&time, nullptr));
  EXPECT_EQ(S_OK, StateOf(Bytes().U64(1).U32(8).U32(3))->GetData(&time, decoded.GetAddressOf()));
  EXPECT_EQ(nullptr, decoded.Get());
}

// Data of the client's own, that is also a synchronisation point, and whose right stick may not be read.
class ClientData : public com::Object<IControllerData, ISyncPoint> {
 public:
  HRESULT rx_result = S_OK;

  STDMETHODIMP get_ControllerNumber(unsigned int* pVal) override { return *pVal = 9, S_OK; }
  STDMETHODIMP put_ControllerNumber(unsigned int) override { return S_OK; }
  STDMETHODIMP get_Buttons(unsigned int* pVal) override { return *pVal = 0x10, S_OK; }
  STDMETHODIMP put_Buttons(unsigned int) override { return S_OK; }
  STDMETHODIMP get_LX(unsigned char* pVal) override { return *pVal = 1, S_OK; }
  STDMETHODIMP put_LX(unsigned char) override { return S_OK; }
  STDMETHODIMP get_LY(unsigned char* pVal) override { return *pVal = 2, S_OK; }
  STDMETHODIMP put_LY(unsigned char) override { return S_OK; }
  STDMETHODIMP get_RX(unsigned char* pVal) override { return *pVal = 3, rx_result; }
  STDMETHODIMP put_RX(unsigned char) override { return S_OK; }
  STDMETHODIMP get_RY(unsigned char* pVal) override { return *pVal = 4, S_OK; }
  STDMETHODIMP put_RY(unsigned char) override { return S_OK; }
  STDMETHODIMP get_L2Analog(unsigned char* pVal) override { return *pVal = 5, S_OK; }
  STDMETHODIMP put_L2Analog(unsigned char) override { return S_OK; }
  STDMETHODIMP get_R2Analog(unsigned char* pVal) override { return *pVal = 6, S_OK; }
  STDMETHODIMP put_R2Analog(unsigned char) override { return S_OK; }
  STDMETHODIMP get_TouchData(VARIANT* pVal) override {
    *pVal = ObjectArray({}, VT_DISPATCH).Detach();
    return S_OK;
  }
  STDMETHODIMP put_TouchData(VARIANT) override { return S_OK; }
  STDMETHODIMP get_HasExtraData(VARIANT_BOOL* pVal) override { return *pVal = VARIANT_TRUE, S_OK; }
  STDMETHODIMP get_Id(UINT64* pVal) override { return *pVal = 5, S_OK; }
  STDMETHODIMP put_Id(UINT64) override { return S_OK; }
};

TEST_F(ControllerTest, ClientValuesAreReadThroughTheirInterfacesAndTheirFailuresReturned) {
  const auto state = StateOf(kSyncPointState);
  const auto client = com::Make<ClientData>();
  EXPECT_EQ(S_OK, state->SetData(2, com::Query<IDispatch>(static_cast<IControllerData*>(client.Get())).Get()));
  EXPECT_EQ(Bytes().U64(2).U32(32).U32(0).U32(24).U32(9).U32(0x10).Raw(Hex("010203040506")).U16(0).U32(0),
            RawOf(state.Get()));

  client->rx_result = E_ACCESSDENIED;
  EXPECT_EQ(E_ACCESSDENIED, state->SetData(3, static_cast<IControllerData*>(client.Get())));
  EXPECT_EQ(2u, Bytes(RawOf(state.Get())).U64At(0));
}

TEST_F(ControllerTest, TouchListsTakeOnlyArraysOfObjectsAndNewOnesStartEmpty) {
  const auto touch = Alloc(&IController::AllocTouchData);
  const auto point = Alloc(&IController::AllocTouchPoint);
  unsigned int stamp = 1;
  unsigned char id = 1;
  unsigned short x = 1, y = 1;
  EXPECT_EQ(S_OK, touch->get_Timestamp(&stamp));
  EXPECT_EQ(S_OK, point->get_Id(&id));
  EXPECT_EQ(S_OK, point->get_X(&x));
  EXPECT_EQ(S_OK, point->get_Y(&y));
  EXPECT_EQ(std::tuple(0u, 0, 0, 0), std::tuple(stamp, id, x, y));

  EXPECT_EQ(S_OK, touch->put_TouchPoints(ObjectArray({point.Get()}, VT_DISPATCH).get()));
  EXPECT_EQ(E_INVALIDARG, touch->put_TouchPoints(com::Variant(com::Query<IDispatch>(point.Get())).get()));
  EXPECT_EQ(E_NOINTERFACE, touch->put_TouchPoints(ObjectArray({touch.Get()}, VT_DISPATCH).get()));
  com::Variant points;
  EXPECT_EQ(S_OK, touch->get_TouchPoints(points.Receive()));
  EXPECT_EQ(1u, ObjectsOf<ITouchPoint>(points.get()).size());
  EXPECT_EQ(E_POINTER, touch->get_TouchPoints(nullptr));
}

}  // namespace
