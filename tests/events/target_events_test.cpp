// The Target family: from the bytes of each notification to the sink method and the properties of its event.

#include "event_fixture.h"

namespace {

class TargetEventTest : public EventTest {
 protected:
  com::Ptr<ITarget> target = Target(5);
  com::Ptr<TargetSink> sink = com::Make<TargetSink>(deliveries);
};

TEST_F(TargetEventTest, EveryNotificationReachesItsSinkMethodWithEachField) {
  const EventCase kCases[] = {
      {0x74383B00, {}, L"OnForcedPowerOff", {}},
      {0x64463091,
       Bytes().WString(L"/host/root"),
       L"OnFileServingRootChanged",
       {Is(&IFileServingRootChangedEvent::get_Path, L"/host/root")}},
      {0x3263CA74,
       Bytes().U32(2),
       L"OnFileServingCaseSensitivityChanged",
       {Is(&IFileServingCaseSensitivityChangedEvent::get_CaseSensitive, VARIANT_TRUE)}},
      {0x68F58CD5, Bytes().U32(86400), L"OnExpiryTime", {Is(&IExpiryTimeEvent::get_ExpiryTime, 86400)}},
      {0x2229981A,
       Bytes().WString(L"Installing").U32(17).U32(42),
       L"OnProgress",
       {Is(&IProgressEvent::get_Task, L"Installing"), Is(&IProgressEvent::get_RequestId, 17),
        Is(&IProgressEvent::get_Percentage, 42)}},
      {0x342EB5AF, {}, L"OnConnect", {}},
      {0x7AB2EAD8,
       Bytes().WString(L"10.0.0.5:8530"),
       L"OnConnected",
       {Is(&IConnectedEvent::get_ConnectionInfo, L"10.0.0.5:8530")}},
      {0x00D016EF,
       Bytes().U32(DISCONNECT_REASON_STANDBY),
       L"OnDisconnect",
       {Is(&IDisconnectEvent2::get_Reason, DISCONNECT_REASON_STANDBY)}},
      {0x3C4F7733,
       Bytes().U32(0x80000000).U32(POWER_OP_STATUS_ONGOING),
       L"OnPowerState",
       {Is(&IPowerStateEvent::get_Operation, POWEROP_NO_POWER),
        Is(&IPowerStateEvent::get_Progress, POWER_OP_STATUS_ONGOING)}},
      {0x57D91D29,
       Bytes().U32(DISPLAY_POWER_POWERING_ON),
       L"OnDisplayPowerState",
       {Is(&IDisplayPowerStateEvent::get_DisplayPowerState, DISPLAY_POWER_POWERING_ON)}},
      {0x1D5FB540, {}, L"OnSettingsChanged", {}},
      {0x59383C69, Bytes().WString(L"Rack 3"), L"OnNameUpdate", {Is(&INameUpdateEvent::get_Name, L"Rack 3")}},
      {0x2E04E6B6, ProgressBytes(L"Phases", 10), L"OnMultiPhaseProgress",
       ProgressIs<IMultiPhaseProgressEvent>(L"Phases", 10)},
      {0x40B09A20, ErrorBytes(0x80040206, 21), L"OnMultiPhaseProgressError",
       Join(ErrorIs<IMultiPhaseProgressErrorEvent>(0x80040206, 21),
            std::vector{Is(&IMultiPhaseProgressErrorEvent2::get_IsOriginator, VARIANT_TRUE)})},
      {0x09D7129D, ProgressBytes(L"Updating", 30) + Bytes().U32(35), L"OnUpdateProgress",
       Join(ProgressIs<IUpdateProgressEvent>(L"Updating", 30), std::vector{Is(&IUpdateProgressEvent::get_Reboot, 35)})},
      {0x4F7CE332, ErrorBytes(0x80040207, 41) + Bytes().U32(42).U32(43), L"OnUpdateError",
       Join(ErrorIs<IUpdateErrorEvent>(0x80040207, 41),
            std::vector{Is(&IUpdateErrorEvent::get_PowerRequest, 42), Is(&IUpdateErrorEvent::get_State, 43)})},
      {0x7C834188, Bytes().WString(L"Copying"), L"OnBusy", {Is(&IBusyEvent2::get_Task, L"Copying")}},
      {0x7C86CEE3, {}, L"OnIdle", {}},
      {0x768D5927,
       Bytes().WString(L"alice@host"),
       L"OnForceDisconnected",
       {Is(&IForceDisconnectedEvent::get_Requester, L"alice@host")}},
      {0x23213110, {}, L"OnRebootIntoReleaseMode", {}},
      {0x585D0B03, ProgressBytes(L"Saving", 50), L"OnSaveDataProgress",
       ProgressIs<ISaveDataProgressEvent>(L"Saving", 50)},
      {0x04B14558, ErrorBytes(0x80040208, 61) + Bytes().WString(L"TITLE0001").WString(L"/savedata0"),
       L"OnSaveDataError",
       Join(ErrorIs<ISaveDataErrorEvent>(0x80040208, 61),
            std::vector{Is(&ISaveDataErrorEvent::get_TitleId, L"TITLE0001"),
                        Is(&ISaveDataErrorEvent::get_DataDirectory, L"/savedata0")})},
      {0x63632975, {}, L"OnSaveDataTimeout", {}},
      {0x24D9636D, ProgressBytes(L"Mounting", 70) + Bytes().U32(75).WString(L"TITLE0002"), L"OnMountProgress",
       Join(ProgressIs<IMountProgressEvent>(L"Mounting", 70),
            std::vector{Is(&IMountProgressEvent::get_Type, 75), Is(&IMountProgressEvent::get_TitleId, L"TITLE0002")})},
      {0x10246602, ErrorBytes(0x80040209, 81) + Bytes().U32(82).WString(L"TITLE0003"), L"OnMountError",
       Join(ErrorIs<IMountErrorEvent>(0x80040209, 81),
            std::vector{Is(&IMountErrorEvent::get_Type, 82), Is(&IMountErrorEvent::get_TitleId, L"TITLE0003")})},
      {0x6934A510, ProgressBytes(L"Unmounting", 90) + Bytes().U32(95).WString(L"TITLE0004"), L"OnUnmountProgress",
       Join(ProgressIs<IUnmountProgressEvent>(L"Unmounting", 90),
            std::vector{Is(&IUnmountProgressEvent::get_Type, 95),
                        Is(&IUnmountProgressEvent::get_TitleId, L"TITLE0004")})},
      {0x430F5285, ErrorBytes(0x8004020A, 101) + Bytes().U32(102).WString(L"TITLE0005"), L"OnUnmountError",
       Join(ErrorIs<IUnmountErrorEvent>(0x8004020A, 101),
            std::vector{Is(&IUnmountErrorEvent::get_Type, 102), Is(&IUnmountErrorEvent::get_TitleId, L"TITLE0005")})},
      {0x02D26753, Bytes().U32(1), L"OnUsbStatus", {Is(&IUsbStatusEvent::get_Connected, VARIANT_TRUE)}},
      {0x2471B9EE,
       Bytes().WString(L"kit-7.lan").U32(HOSTNAME_CHANGE_REASON_NETMGR),
       L"OnHostNameChanged",
       {Is(&IHostNameChangedEvent::get_HostName, L"kit-7.lan"),
        Is(&IHostNameChangedEvent::get_Reason, HOSTNAME_CHANGE_REASON_NETMGR)}},
      {0x2C62E63C,
       Bytes().U32(USB_MOUNT_STATUS_MOUNTED).U32(111),
       L"OnUsbMassStorageStatus",
       {Is(&IUsbMassStorageStatusEvent::get_Status, USB_MOUNT_STATUS_MOUNTED),
        Is(&IUsbMassStorageStatusEvent::get_MountId, 111)}},
      {0x5549A853, ProgressBytes(L"Disc", 120), L"OnMountBdProgress", ProgressIs<IMountBdProgressEvent>(L"Disc", 120)},
      {0x201264A8, ErrorBytes(0x8004020B, 131), L"OnMountBdError",
       Join(ErrorIs<IMountBdErrorEvent>(0x8004020B, 131),
            std::vector{Is(&IMountBdErrorEvent::get_IsOriginator, VARIANT_TRUE)})},
      {0x1D7BDEB6, ProgressBytes(L"Eject", 140), L"OnUnmountBdProgress",
       ProgressIs<IUnmountBdProgressEvent>(L"Eject", 140)},
      {0x396A7DEB, ErrorBytes(0x8004020C, 151), L"OnUnmountBdError",
       Join(ErrorIs<IUnmountBdErrorEvent>(0x8004020C, 151),
            std::vector{Is(&IUnmountBdErrorEvent::get_IsOriginator, VARIANT_TRUE)})},
      {0x4DB2587F,
       Bytes().U32(0x8004020D),
       L"OnAppDataUnmounted",
       {Is(&IAppDataUnmountedEvent::get_Reason, static_cast<eErrorCode>(0x8004020D))}},
      // The trailing text is kept with the notification but shown by no property.
      {0x6E19C3F3, ProgressBytes(L"Moving", 160) + Bytes().WString(L"TITLE0006"), L"OnMoveTitleProgress",
       ProgressIs<IMoveTitleProgressEvent>(L"Moving", 160)},
      {0x094F2448, ErrorBytes(0x8004020E, 171) + Bytes().WString(L"TITLE0007"), L"OnMoveTitleError",
       Join(ErrorIs<IMoveTitleErrorEvent>(0x8004020E, 171),
            std::vector{Is(&IMoveTitleErrorEvent::get_TitleId, L"TITLE0007")})},
      {0x06F48465, {}, L"OnMoveTitleTimeout", {}},
  };
  AdviseTarget(target.Get(), sink.Get());
  for (size_t i = 0; i < std::size(kCases); ++i) {
    server.Notify(kCases[i].type_id, 5, kCases[i].payload);
    ExpectEvent(kCases[i], deliveries.WaitFor(i + 1).at(i));
  }
}

TEST_F(TargetEventTest, AdviseSubscribesAndTheLastUnadviseCancels) {
  Deliveries others;
  const auto other = com::Make<TargetSink>(others);
  server.Expect(kRequestTargetEvents, 5, {}).Reply();
  EXPECT_EQ(S_OK, target->AdviseTargetEvents(sink.Get()));
  server.Expect(kRequestTargetEvents, 5, {}).Reply();
  EXPECT_EQ(S_OK, target->AdviseTargetEvents(other.Get()));
  server.Notify(0x342EB5AF, 5);
  others.WaitFor(1);

  // Another sink remains, so the server is not told.
  EXPECT_EQ(S_OK, target->UnadviseTargetEvents(sink.Get()));
  server.Notify(0x7C86CEE3, 5);
  others.WaitFor(2);
  EXPECT_THAT(deliveries.Methods(), testing::ElementsAre(L"OnConnect"));

  server.Expect(kCancelTargetEvents, 5, {}).Reply();
  EXPECT_EQ(S_OK, target->UnadviseTargetEvents(other.Get()));
  server.WaitForExpectations();
}

}  // namespace
