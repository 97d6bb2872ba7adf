// The target object's core: connection, power, busy state and commands.

#include "api_fixture.h"

namespace {

using Command = HRESULT (STDMETHODCALLTYPE ITarget::*)();

// Holds target 5 through the base interface ITarget. Methods that belong to later interfaces are
// reached by querying this same object, so the tests also show that it answers for those
// interfaces.
class TargetCoreTest : public ApiTest {
 protected:
  com::Ptr<ITarget> target = Target(5);
};

TEST_F(TargetCoreTest, CommandsWithoutResultsGoToTheTargetWithTheirFields) {
  // A row pairs a request number with the method that must send it and the fields it must carry.
  // Command fits methods without parameters, and Reboot is the one row that still sends a field, a
  // zero.
  const std::tuple<uint32_t, Command, Bytes> kCommands[] = {
      {0x3B461416, &ITarget::Connect, {}},
      {0x784B2FF6, &ITarget::Disconnect, {}},
      {0x1EAB443E, &ITarget::ForceDisconnect, {}},
      {0x43E4A950, &ITarget::ConnectForNotifications, {}},
      {0x04D8573D, &ITarget::DisconnectFromNotifications, {}},
      {0x5015CBDE, &ITarget::RequestConnection, {}},
      {0x5DC24836, &ITarget::ReleaseConnection, {}},
      {0x1D81ED4F, &ITarget::PowerOn, {}},
      {0x4DBF968D, &ITarget::PowerOff, {}},
      {0x4E815750, &ITarget::Reboot, Bytes().U32(0)},
      {0x1501241C, &ITarget::ForcePowerOff, {}},
      {0x3D6A0EAD, &ITarget::CancelCurrentCommand, {}},
      {0x0A26AA43, &ITarget::CancelMyCommands, {}},
  };
  for (const auto& [command, member, fields] : kCommands) {
    server.Expect(command, 5, fields).Reply();
    // The request number is printed in hex on failure, because the rows otherwise give the same
    // message.
    EXPECT_EQ(S_OK, (target.Get()->*member)()) << std::hex << command;
  }
  // Standby is declared on ITarget11, so its member pointer does not fit the table of ITarget
  // methods.
  server.Expect(0x0E9109FA, 5).Reply();
  EXPECT_EQ(S_OK, com::Query<ITarget11>(target.Get())->Standby());
}

TEST_F(TargetCoreTest, DeleteGoesToTheServerWithTheHandleAsAField) {
  // The request is addressed to no target, and the handle 5 moves into the fields. Sending it to
  // target 5 would not match.
  server.Expect(0x580436DF, kNoTarget, Bytes().U32(5)).Reply();
  EXPECT_EQ(S_OK, target->Delete());
  unsigned int handle = 0;
  // No request is queued for the handle, so it comes from the object itself and outlives the
  // deletion.
  EXPECT_EQ(S_OK, target->get_Handle(&handle));
  EXPECT_EQ(5u, handle);
}

TEST_F(TargetCoreTest, GettersConvertTheAnswer) {
  server.Expect(0x463E6016, 5).Reply(Bytes().U32(POWER_STATUS_STANDBY));
  ePowerStatus status{};
  EXPECT_EQ(S_OK, target->get_PowerStatus(&status));
  EXPECT_EQ(POWER_STATUS_STANDBY, status);

  server.Expect(0x6D5C4B96, 5).Reply(Bytes().U32(CONNECTION_IN_USE));
  eConnectionState state{};
  EXPECT_EQ(S_OK, target->get_ConnectionState(&state));
  EXPECT_EQ(CONNECTION_IN_USE, state);

  server.Expect(0x110A55C1, 5).Reply(Bytes().WString(L"kit at 10.0.0.5"));
  com::Bstr info;
  EXPECT_EQ(S_OK, target->get_ConnectionInfo(info.Receive()));
  EXPECT_EQ(L"kit at 10.0.0.5", info.view());

  // Any nonzero flag is true, and comes out as VARIANT_TRUE.
  server.Expect(0x192A31D0, 5).Reply(Bytes().U32(7));
  VARIANT_BOOL busy = VARIANT_FALSE;
  EXPECT_EQ(S_OK, target->get_IsBusy(&busy));
  EXPECT_EQ(VARIANT_TRUE, busy);

  const auto later = com::Query<ITarget23>(target.Get());
  // The live and the cached state have separate requests. Their answers differ so that a getter
  // using the wrong one is noticed.
  server.Expect(0x34FE8893, 5).Reply(Bytes().U32(POWER_STATE_BOOTING));
  server.Expect(0x60E1FAAB, 5).Reply(Bytes().U32(POWER_STATE_STANDBY));
  ePowerState power[2]{};
  EXPECT_EQ(S_OK, later->PowerState(&power[0]));
  EXPECT_EQ(S_OK, later->CachedPowerState(&power[1]));
  EXPECT_THAT(power, testing::ElementsAre(POWER_STATE_BOOTING, POWER_STATE_STANDBY));

  server.Expect(0x35D83FF6, 5).Reply(Bytes().U32(1));
  VARIANT_BOOL usb = VARIANT_FALSE;
  EXPECT_EQ(S_OK, com::Query<ITarget24>(target.Get())->CachedIsUsbConnected(&usb));
  EXPECT_EQ(VARIANT_TRUE, usb);
}

TEST_F(TargetCoreTest, DisplayPowerStatesGroupThePowerStates) {
  // Several power states share one display state, and the rows take one sample from each group.
  // Note that REBOOT shows as off, not as powering on. The value 25 lies outside the mapping and
  // must give UNKNOWN instead of an error.
  const std::pair<ePowerState, eDisplayPowerState> kStates[] = {
      {POWER_STATE_KPX_READY, DISPLAY_POWER_ON},
      {POWER_STATE_GAME_SHUTDOWN_OFF, DISPLAY_POWER_POWERING_OFF},
      {POWER_STATE_APPS_SUSPENDED, DISPLAY_POWER_GOING_INTO_REST_MODE},
      {POWER_STATE_STANDBY, DISPLAY_POWER_REST_MODE_STANDBY},
      {POWER_STATE_MAIN_ON_STANDBY, DISPLAY_POWER_REST_MODE_MAIN_ON_STANDBY},
      {POWER_STATE_SUSPEND, DISPLAY_POWER_REST_MODE_SUSPEND},
      {POWER_STATE_BOOTING, DISPLAY_POWER_POWERING_ON},
      {POWER_STATE_REBOOT, DISPLAY_POWER_OFF},
      {static_cast<ePowerState>(25), DISPLAY_POWER_UNKNOWN},
  };
  const auto later = com::Query<ITarget40>(target.Get());
  for (const auto& [state, display] : kStates) {
    // The display states have no request of their own: they are worked out from the same two
    // requests that PowerState and CachedPowerState send.
    server.Expect(0x34FE8893, 5).Reply(Bytes().U32(state));
    server.Expect(0x60E1FAAB, 5).Reply(Bytes().U32(state));
    eDisplayPowerState shown[2]{};
    EXPECT_EQ(S_OK, later->DisplayPowerState(&shown[0]));
    EXPECT_EQ(S_OK, later->CachedDisplayPowerState(&shown[1]));
    EXPECT_THAT(shown, testing::Each(display)) << state;
  }
}

TEST_F(TargetCoreTest, AFailedPowerStateKeepsItsOwnDescription) {
  server.Expect(0x34FE8893, 5).Fail(HXAPI_SERVER_INVALID_TARGET, L"No such kit");
  eDisplayPowerState shown = DISPLAY_POWER_ON;
  EXPECT_THAT(com::Query<ITarget40>(target.Get())->DisplayPowerState(&shown), Is(HXAPI_SERVER_INVALID_TARGET));
  // On failure the output keeps the value it had before the call.
  EXPECT_EQ(DISPLAY_POWER_ON, shown);
  // The call that maps the state passes the error on from the power state request, with the
  // server's text still attached.
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET. No such kit", TakeErrorText());
}

TEST_F(TargetCoreTest, NullOutPointersSendNothing) {
  EXPECT_EQ(E_POINTER, target->get_Handle(nullptr));
  EXPECT_EQ(E_POINTER, target->get_PowerStatus(nullptr));
  EXPECT_EQ(E_POINTER, target->get_ConnectionState(nullptr));
  EXPECT_EQ(E_POINTER, target->get_ConnectionInfo(nullptr));
  EXPECT_EQ(E_POINTER, target->get_IsBusy(nullptr));
  // The null is refused before the power state is requested, although the value would be derived
  // from that request.
  EXPECT_EQ(E_POINTER, com::Query<ITarget40>(target.Get())->DisplayPowerState(nullptr));
  EXPECT_FALSE(TakeErrorText().empty());
}

TEST_F(TargetCoreTest, SuspendIsNotOfferedAndLeavesNoStaleDescription) {
  // This failing call leaves a description behind on purpose. Suspend must clear it, or the caller
  // would read the text of the earlier error.
  EXPECT_EQ(E_POINTER, target->get_PowerStatus(nullptr));
  EXPECT_EQ(E_NOTIMPL, target->Suspend());
  EXPECT_EQ(L"", TakeErrorText());
}

TEST_F(TargetCoreTest, AfterDisposeTheTargetKeepsItsHandleButReachesNothing) {
  // Disposing the root cuts off the target objects handed out earlier, though the references to
  // them stay valid.
  EXPECT_EQ(S_OK, root->Dispose());
  unsigned int handle = 0;
  EXPECT_EQ(S_OK, target->get_Handle(&handle));
  EXPECT_EQ(5u, handle);
  EXPECT_THAT(target->Connect(), Is(HXAPI_NOT_CONNECTED));
  // The code name stands without a full stop here, unlike failures answered by the server, where a
  // full stop follows the name.
  EXPECT_EQ(L"HXAPI_NOT_CONNECTED", TakeErrorText());
}

TEST_F(TargetCoreTest, ReportsOnlyItsOwnInterfacesAsGivingErrorInformation) {
  const auto support = com::Query<ISupportErrorInfo>(target.Get());
  EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(IID_ITarget));
  EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(IID_ITarget47));
  // S_FALSE is a success code, so a caller has to compare with S_OK rather than use SUCCEEDED.
  EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(IID_IDispatch));
}

}  // namespace
