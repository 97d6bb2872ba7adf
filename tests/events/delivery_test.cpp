// Every routed notification, from its bytes on the pipe to the sink method and each property of its event.

#include "api/process_fixture.h"
#include "event_fixture.h"

namespace {

constexpr uint32_t kAckConsoleOutput = 0x2AFEBDB8;
constexpr uint32_t kKillProcess = 0x165D9E30;

// An optional field that the notification left out: E_FAIL, and nothing written.
template <class I, class T>
Check IsAbsent(HRESULT (STDMETHODCALLTYPE I::*getter)(T*)) {
  return [getter](IUnknown* event) {
    T value = static_cast<T>(77);
    EXPECT_EQ(E_FAIL, (com::Query<I>(event).Get()->*getter)(&value));
    EXPECT_EQ(static_cast<T>(77), value);
  };
}

// The bytes of a module record named `name`, with the id `id`.
Bytes ModuleRecord(uint64_t id, std::string_view name) {
  return Bytes()
      .U64(id)
      .U32(2)       // SdkVersion
      .U32(3)       // ModuleVersion
      .U32(4)       // Type
      .U64(0x9005)  // StartEntryAddress
      .U32(6)       // ReferenceCount
      .U64(0x9007)  // StopEntryAddress
      .String(name)
      .U32(9)  // Status
      .WString(L"fp")
      .U32(0)  // SegmentInfoList
      .U64(0x9100)
      .U32(0x200)
      .U32(0)
      .U64(0x9300)
      .U32(0x400)
      .U32(0)  // ExceptionFrame
      .U32(0x10)
      .U32(1)
      .U64(0x9002)  // RequiredModules
      .WString(L"orig")
      .U32(0x11)
      .WString(L"/load");
}

// The found devkits, as new objects in a VARIANT array.
Check FoundTargetsAre(std::vector<std::tuple<uint32_t, std::vector<uint8_t>, VARIANT_BOOL>> expected) {
  return [expected](IUnknown* event) {
    com::Variant found;
    ASSERT_EQ(S_OK, com::Query<IVeranthTargetFindProgressEvent>(event)->get_FoundTargets(found.Receive()));
    const std::vector<VARIANT> elements = ElementsOf<VARIANT>(found.get(), VT_VARIANT);
    ASSERT_EQ(expected.size(), elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
      ASSERT_EQ(VT_DISPATCH, elements[i].vt);
      const auto& [address, mac, usb] = expected[i];
      for (const Check& check :
           {Is(&IFoundVeranthTarget::get_Address, address), Is(&IFoundVeranthTarget::get_MacAddress, mac),
            Is(&IFoundVeranthTarget::get_IsUsbConnected, usb)}) {
        check(elements[i].pdispVal);
      }
    }
  };
}

// The header as the record of the type library has it.
Check HeaderIs(std::string_view title) {
  return [title = std::string(title)](IUnknown* event) {
    EventHeader header;
    memset(&header, 0x55, sizeof header);
    ASSERT_EQ(S_OK, com::Query<INotificationEventEvent>(event)->get_Header(&header));
    EXPECT_EQ(0x01020304u, header.Size);
    EXPECT_EQ(title, std::string(header.TitleId, sizeof header.TitleId));
    EXPECT_EQ(0x05060708u, header.TargetId);
    EXPECT_EQ(0x090A, header.Category);
    EXPECT_EQ(0x0B0C, header.Type);
    EXPECT_EQ(0x0D0E0F1011121314u, header.Timestamp);
    EXPECT_EQ(0x15161718u, header.Duration);
  };
}

// The recorded states, as new controller states at each read that hold the bytes as they came.
Check StatesAre(std::vector<Bytes> expected) {
  return [expected](IUnknown* event) {
    const auto recorded = com::Query<IRecordedDataEvent>(event);
    EXPECT_EQ(E_POINTER, recorded->get_Data(nullptr));
    com::Variant first, second;
    ASSERT_EQ(S_OK, recorded->get_Data(first.Receive()));
    ASSERT_EQ(S_OK, recorded->get_Data(second.Receive()));
    const std::vector<VARIANT> states = ElementsOf<VARIANT>(first.get(), VT_VARIANT);
    const std::vector<VARIANT> again = ElementsOf<VARIANT>(second.get(), VT_VARIANT);
    ASSERT_EQ(expected.size(), states.size());
    ASSERT_EQ(expected.size(), again.size());
    for (size_t i = 0; i < states.size(); ++i) {
      ASSERT_EQ(VT_DISPATCH, states[i].vt);
      ASSERT_EQ(VT_DISPATCH, again[i].vt);
      EXPECT_NE(states[i].pdispVal, again[i].pdispVal);
      for (const VARIANT& state : {states[i], again[i]}) {
        Is(&IControllerState::get_RawData, expected[i])(state.pdispVal);
      }
    }
  };
}

// A state whose bytes do not decode.
Check IsMalformedState(size_t index) {
  return [index](IUnknown* event) {
    com::Variant states;
    ASSERT_EQ(S_OK, com::Query<IRecordedDataEvent>(event)->get_Data(states.Receive()));
    const auto state = com::Query<IControllerState>(ElementsOf<VARIANT>(states.get(), VT_VARIANT).at(index).pdispVal);
    UINT64 time = 7;
    com::Ptr<IDispatch> decoded;
    EXPECT_EQ(E_UNEXPECTED, state->GetData(&time, decoded.GetAddressOf()));
  };
}

Bytes Header(std::string_view title) {
  return Bytes()
      .U32(0x01020304)
      .Raw({reinterpret_cast<const uint8_t*>(title.data()), 12})
      .U32(0x05060708)
      .U16(0x090A)
      .U16(0x0B0C)
      .U64(0x0D0E0F1011121314)
      .U32(0x15161718)
      .Zeros(4);
}

class DeliveryTest : public EventTest {
 protected:
  // Advises a sink of every family for the target 5, and one for the server.
  DeliveryTest() {
    server.Always(kAckConsoleOutput);
    AdviseTarget(target.Get(), com::Make<TargetSink>(deliveries).Get());
    server.Expect(0x5049B55A, kNoTarget).Reply();
    EXPECT_EQ(S_OK, root->AdviseServerEvents(com::Make<ServerSink>(deliveries).Get()));
    server.Expect(0x619C7647, 5).Reply();
    EXPECT_EQ(S_OK, target->AdviseConsoleOutputEvents(com::Make<ConsoleOutputSink>(deliveries).Get()));
    server.Expect(0x24E3689A, 5).Reply();
    EXPECT_EQ(S_OK, target->AdviseCacheUpdateEvents(com::Make<CacheUpdateSink>(deliveries).Get()));
    const auto copies = com::Query<ITarget29>(target.Get());
    server.Expect(0x27597A5E, 5).Reply();
    EXPECT_EQ(S_OK, copies->AdviseLowFreqFileCopyEvents(com::Make<LowFreqFileCopySink>(deliveries).Get()));
    server.Expect(0x42079D2C, 5).Reply();
    EXPECT_EQ(S_OK, copies->AdviseHighFreqFileCopyEvents(com::Make<HighFreqFileCopySink>(deliveries).Get()));
    server.Expect(0x6514992F, 5).Reply();
    EXPECT_EQ(
        S_OK,
        com::Query<ITarget9>(target.Get())->AdviseChunkstreamEvents(com::Make<ChunkstreamSink>(deliveries).Get()));
    server.Expect(0x507D592B, 5).Reply();
    EXPECT_EQ(
        S_OK,
        com::Query<ITarget11>(target.Get())->AdviseProcessLockEvents(com::Make<ProcessLockSink>(deliveries).Get()));
    server.Expect(0x3889B4D5, 5).Reply();
    EXPECT_EQ(S_OK,
              com::Query<ITarget6>(target.Get())->AdviseEventViewerEvents(com::Make<ViewerSink>(deliveries).Get()));
    server.Expect(0x73ED2107, 5).Reply();
    EXPECT_EQ(S_OK, target->AdviseControllerEvents(com::Make<ControllerSink>(deliveries).Get()));
    server.Expect(0x5DA4EE72, 5).Reply();
    server.Expect(0x46B8F146, 5, Bytes().U32(0x2C000)).Reply();
    EXPECT_EQ(S_OK, com::Query<ITarget8>(target.Get())
                        ->OpenGenericProtocol(0x2C000, com::Make<GenericProtocolSink>(deliveries).Get(),
                                              channel.GetAddressOf()));
    server.Expect(kRequestDebugEvents, 5).Reply();
    EXPECT_EQ(S_OK, target->AdviseDebugEvents(com::Make<DebugSink>(deliveries).Get()));
  }

  // A new process object on every call, for `pid` of the target 5: its requests carry the id and go to that target.
  template <class I>
  Check ProcessIs(HRESULT (STDMETHODCALLTYPE I::*getter)(IProcess**), uint32_t pid) {
    return [this, getter, pid](IUnknown* event) {
      const auto typed = com::Query<I>(event);
      EXPECT_EQ(E_POINTER, (typed.Get()->*getter)(nullptr));
      com::Ptr<IProcess> first, second;
      ASSERT_EQ(S_OK, (typed.Get()->*getter)(first.GetAddressOf()));
      ASSERT_EQ(S_OK, (typed.Get()->*getter)(second.GetAddressOf()));
      EXPECT_NE(first.Get(), second.Get());
      unsigned int id = 0;
      EXPECT_EQ(S_OK, second->get_Id(&id));
      EXPECT_EQ(pid, id);
      server.Expect(kKillProcess, 5, Bytes().U32(pid)).Reply();
      EXPECT_EQ(S_OK, first->Kill());
    };
  }

  // The module of a library-load event, which asks the target 5 for its metadata with the process and module ids.
  Check ModuleIs(uint32_t pid, uint64_t module_id, std::wstring name) {
    return [=, this](IUnknown* event) {
      const auto typed = com::Query<IDynamicLibraryLoadEvent>(event);
      EXPECT_EQ(E_POINTER, typed->get_Module(nullptr));
      com::Ptr<IModule> module;
      ASSERT_EQ(S_OK, typed->get_Module(module.GetAddressOf()));
      com::Bstr text;
      EXPECT_EQ(S_OK, module->get_Name(text.Receive()));
      EXPECT_EQ(name, text.view());
      server.Expect(0x4CCE2AC6, 5, Bytes().U32(pid).U64(module_id)).Reply(Bytes().Blob(Hex("4d45")));
      com::Variant metadata;
      EXPECT_EQ(S_OK, module->get_MetaData(metadata.Receive()));
    };
  }

  // The process and threads of a stop. Their objects go to the target that the stop record names, not to the
  // notification's.
  Check StopIs(uint32_t record_target, uint32_t thread_id, uint32_t pid) {
    return [=, this](IUnknown* event) {
      const auto typed = com::Query<IStopNotificationEvent>(event);
      EXPECT_EQ(E_POINTER, typed->get_StopNotification(nullptr));
      com::Ptr<IStopNotification> stop;
      ASSERT_EQ(S_OK, typed->get_StopNotification(stop.GetAddressOf()));
      unsigned int stopped = 0;
      EXPECT_EQ(S_OK, stop->get_ThreadId(&stopped));
      EXPECT_EQ(thread_id, stopped);
      com::Ptr<IProcessInfo> info;
      ASSERT_EQ(S_OK, stop->get_ProcessInfo(info.GetAddressOf()));
      unsigned int id = 0;
      EXPECT_EQ(S_OK, info->get_Id(&id));
      EXPECT_EQ(pid, id);
      com::Variant threads;
      ASSERT_EQ(S_OK, stop->get_Threads(threads.Receive()));
      const std::vector<VARIANT> elements = ElementsOf<VARIANT>(threads.get(), VT_VARIANT);
      ASSERT_EQ(1u, elements.size());
      com::Ptr<IThread> thread;
      ASSERT_EQ(S_OK, com::Query<IThreadInfo>(elements[0].pdispVal)->get_ThreadInterface(thread.GetAddressOf()));
      server.Expect(0x74162A6E, record_target, Bytes().U32(pid).U32(thread_id)).Reply();
      EXPECT_EQ(S_OK, thread->Resume());
    };
  }

  com::Ptr<ITarget> target = Target(5);
  com::Ptr<IGenericProtocol> channel;
};

TEST_F(DeliveryTest, EveryNotificationReachesItsSinkMethodWithEachField) {
  const std::wstring kTextWithNul(L"line one\0line two", 17);
  const struct {
    uint32_t target;
    EventCase expected;
  } kCases[] = {
      // The Target family.
      {5, {0x74383B00, {}, L"OnForcedPowerOff", {}}},
      {5,
       {0x64463091,
        Bytes().WString(L"/host/root"),
        L"OnFileServingRootChanged",
        {Is(&IFileServingRootChangedEvent::get_Path, L"/host/root")}}},
      {5,
       {0x3263CA74,
        Bytes().U32(2),
        L"OnFileServingCaseSensitivityChanged",
        {Is(&IFileServingCaseSensitivityChangedEvent::get_CaseSensitive, VARIANT_TRUE)}}},
      {5, {0x68F58CD5, Bytes().U32(86400), L"OnExpiryTime", {Is(&IExpiryTimeEvent::get_ExpiryTime, 86400)}}},
      {5,
       {0x2229981A,
        Bytes().WString(L"Installing").U32(17).U32(42),
        L"OnProgress",
        {Is(&IProgressEvent::get_Task, L"Installing"), Is(&IProgressEvent::get_RequestId, 17),
         Is(&IProgressEvent::get_Percentage, 42)}}},
      {5, {0x342EB5AF, {}, L"OnConnect", {}}},
      {5,
       {0x7AB2EAD8,
        Bytes().WString(L"10.0.0.5:8530"),
        L"OnConnected",
        {Is(&IConnectedEvent::get_ConnectionInfo, L"10.0.0.5:8530")}}},
      {5,
       {0x00D016EF,
        Bytes().U32(DISCONNECT_REASON_STANDBY),
        L"OnDisconnect",
        {Is(&IDisconnectEvent2::get_Reason, DISCONNECT_REASON_STANDBY)}}},
      {5,
       {0x3C4F7733,
        Bytes().U32(0x80000000).U32(POWER_OP_STATUS_ONGOING),
        L"OnPowerState",
        {Is(&IPowerStateEvent::get_Operation, POWEROP_NO_POWER),
         Is(&IPowerStateEvent::get_Progress, POWER_OP_STATUS_ONGOING)}}},
      {5,
       {0x57D91D29,
        Bytes().U32(DISPLAY_POWER_POWERING_ON),
        L"OnDisplayPowerState",
        {Is(&IDisplayPowerStateEvent::get_DisplayPowerState, DISPLAY_POWER_POWERING_ON)}}},
      {5, {0x1D5FB540, {}, L"OnSettingsChanged", {}}},
      {5, {0x59383C69, Bytes().WString(L"Rack 3"), L"OnNameUpdate", {Is(&INameUpdateEvent::get_Name, L"Rack 3")}}},
      {5,
       {0x2E04E6B6, ProgressBytes(L"Phases", 10), L"OnMultiPhaseProgress",
        ProgressIs<IMultiPhaseProgressEvent>(L"Phases", 10)}},
      {5,
       {0x40B09A20, ErrorBytes(0x80040206, 21), L"OnMultiPhaseProgressError",
        Join(ErrorIs<IMultiPhaseProgressErrorEvent>(0x80040206, 21),
             std::vector{Is(&IMultiPhaseProgressErrorEvent2::get_IsOriginator, VARIANT_TRUE)})}},
      {5,
       {0x09D7129D, ProgressBytes(L"Updating", 30) + Bytes().U32(35), L"OnUpdateProgress",
        Join(ProgressIs<IUpdateProgressEvent>(L"Updating", 30),
             std::vector{Is(&IUpdateProgressEvent::get_Reboot, 35)})}},
      {5,
       {0x4F7CE332, ErrorBytes(0x80040207, 41) + Bytes().U32(42).U32(43), L"OnUpdateError",
        Join(ErrorIs<IUpdateErrorEvent>(0x80040207, 41),
             std::vector{Is(&IUpdateErrorEvent::get_PowerRequest, 42), Is(&IUpdateErrorEvent::get_State, 43)})}},
      {5, {0x7C834188, Bytes().WString(L""), L"OnBusy", {Is(&IBusyEvent2::get_Task, L"")}}},
      {5, {0x7C86CEE3, {}, L"OnIdle", {}}},
      {5,
       {0x768D5927,
        Bytes().WString(L"alice@host"),
        L"OnForceDisconnected",
        {Is(&IForceDisconnectedEvent::get_Requester, L"alice@host")}}},
      {5, {0x23213110, {}, L"OnRebootIntoReleaseMode", {}}},
      {5,
       {0x585D0B03, ProgressBytes(L"Saving", 50), L"OnSaveDataProgress",
        ProgressIs<ISaveDataProgressEvent>(L"Saving", 50)}},
      {5,
       {0x04B14558, ErrorBytes(0x80040208, 61) + Bytes().WString(L"TITLE0001").WString(L"/savedata0"),
        L"OnSaveDataError",
        Join(ErrorIs<ISaveDataErrorEvent>(0x80040208, 61),
             std::vector{Is(&ISaveDataErrorEvent::get_TitleId, L"TITLE0001"),
                         Is(&ISaveDataErrorEvent::get_DataDirectory, L"/savedata0")})}},
      {5, {0x63632975, {}, L"OnSaveDataTimeout", {}}},
      {5,
       {0x24D9636D, ProgressBytes(L"Mounting", 70) + Bytes().U32(75).WString(L"TITLE0002"), L"OnMountProgress",
        Join(
            ProgressIs<IMountProgressEvent>(L"Mounting", 70),
            std::vector{Is(&IMountProgressEvent::get_Type, 75), Is(&IMountProgressEvent::get_TitleId, L"TITLE0002")})}},
      {5,
       {0x10246602, ErrorBytes(0x80040209, 81) + Bytes().U32(82).WString(L"TITLE0003"), L"OnMountError",
        Join(ErrorIs<IMountErrorEvent>(0x80040209, 81),
             std::vector{Is(&IMountErrorEvent::get_Type, 82), Is(&IMountErrorEvent::get_TitleId, L"TITLE0003")})}},
      {5,
       {0x6934A510, ProgressBytes(L"Unmounting", 90) + Bytes().U32(95).WString(L"TITLE0004"), L"OnUnmountProgress",
        Join(ProgressIs<IUnmountProgressEvent>(L"Unmounting", 90),
             std::vector{Is(&IUnmountProgressEvent::get_Type, 95),
                         Is(&IUnmountProgressEvent::get_TitleId, L"TITLE0004")})}},
      {5,
       {0x430F5285, ErrorBytes(0x8004020A, 101) + Bytes().U32(102).WString(L"TITLE0005"), L"OnUnmountError",
        Join(ErrorIs<IUnmountErrorEvent>(0x8004020A, 101),
             std::vector{Is(&IUnmountErrorEvent::get_Type, 102), Is(&IUnmountErrorEvent::get_TitleId, L"TITLE0005")})}},
      {5, {0x02D26753, Bytes().U32(1), L"OnUsbStatus", {Is(&IUsbStatusEvent::get_Connected, VARIANT_TRUE)}}},
      {5,
       {0x2471B9EE,
        Bytes().WString(L"kit-7.lan").U32(HOSTNAME_CHANGE_REASON_NETMGR),
        L"OnHostNameChanged",
        {Is(&IHostNameChangedEvent::get_HostName, L"kit-7.lan"),
         Is(&IHostNameChangedEvent::get_Reason, HOSTNAME_CHANGE_REASON_NETMGR)}}},
      {5,
       {0x2C62E63C,
        Bytes().U32(USB_MOUNT_STATUS_MOUNTED).U32(111),
        L"OnUsbMassStorageStatus",
        {Is(&IUsbMassStorageStatusEvent::get_Status, USB_MOUNT_STATUS_MOUNTED),
         Is(&IUsbMassStorageStatusEvent::get_MountId, 111)}}},
      {5,
       {0x5549A853, ProgressBytes(L"Disc", 120), L"OnMountBdProgress",
        ProgressIs<IMountBdProgressEvent>(L"Disc", 120)}},
      {5,
       {0x201264A8, ErrorBytes(0x8004020B, 131), L"OnMountBdError",
        Join(ErrorIs<IMountBdErrorEvent>(0x8004020B, 131),
             std::vector{Is(&IMountBdErrorEvent::get_IsOriginator, VARIANT_TRUE)})}},
      {5,
       {0x1D7BDEB6, ProgressBytes(L"Eject", 140), L"OnUnmountBdProgress",
        ProgressIs<IUnmountBdProgressEvent>(L"Eject", 140)}},
      {5,
       {0x396A7DEB, ErrorBytes(0x8004020C, 151), L"OnUnmountBdError",
        Join(ErrorIs<IUnmountBdErrorEvent>(0x8004020C, 151),
             std::vector{Is(&IUnmountBdErrorEvent::get_IsOriginator, VARIANT_TRUE)})}},
      {5,
       {0x4DB2587F,
        Bytes().U32(0x8004020D),
        L"OnAppDataUnmounted",
        {Is(&IAppDataUnmountedEvent::get_Reason, static_cast<eErrorCode>(0x8004020D))}}},
      {5,
       {0x6E19C3F3, ProgressBytes(L"Moving", 160) + Bytes().WString(L"TITLE0006"), L"OnMoveTitleProgress",
        ProgressIs<IMoveTitleProgressEvent>(L"Moving", 160)}},
      {5,
       {0x094F2448, ErrorBytes(0x8004020E, 171) + Bytes().WString(L"TITLE0007"), L"OnMoveTitleError",
        Join(ErrorIs<IMoveTitleErrorEvent>(0x8004020E, 171),
             std::vector{Is(&IMoveTitleErrorEvent::get_TitleId, L"TITLE0007")})}},
      {5, {0x06F48465, {}, L"OnMoveTitleTimeout", {}}},
      // The Server family, under the handle that addresses the server.
      {kNoTarget,
       {0x15DE5E3E,
        Bytes().WString(L"kit-1").U32(201),
        L"OnTargetAdded",
        {Is(&ITargetAddedEvent::get_HostName, L"kit-1"), Is(&ITargetAddedEvent::get_Handle, 201)}}},
      {kNoTarget,
       {0x3452855B,
        Bytes().WString(L"kit-old").U32(202).WString(L"kit-new").U32(203),
        L"OnDefaultTargetChanged",
        {Is(&IDefaultTargetChangedEvent::get_OldHostName, L"kit-old"),
         Is(&IDefaultTargetChangedEvent::get_NewHostName, L"kit-new"),
         Is(&IDefaultTargetChangedEvent::get_OldHandle, 202), Is(&IDefaultTargetChangedEvent::get_NewHandle, 203)}}},
      // A target without sinks, so that the ones of this test stay.
      {kNoTarget,
       {0x70C3DA23,
        Bytes().WString(L"kit-gone").U32(204),
        L"OnTargetDeleted",
        {Is(&ITargetDeletedEvent::get_HostName, L"kit-gone"), Is(&ITargetDeletedEvent::get_Handle, 204)}}},
      {kNoTarget,
       {0x1476EA22,
        Bytes().U32(55).U32(3).U32(211).U32(212).U32(213).U32(0x80040301),
        L"OnTargetFindProgress",
        {Is(&ITargetFindProgressEvent::get_Targets, std::vector<uint32_t>{211, 212, 213}),
         Is(&ITargetFindProgressEvent::get_Result, static_cast<eErrorCode>(0x80040301)),
         Is(&ITargetFindProgressEvent::get_Percentage, 55)}}},
      {kNoTarget,
       {0x4190F93F,
        Bytes().WString(L"C:\\host\\a.txt").WString(L"/app0/a.txt").U32(0x80040302).U32(221),
        L"OnFileSkippedError",
        {Is(&IFileSkippedErrorEvent::get_TargetPath, L"/app0/a.txt"),
         Is(&IFileSkippedErrorEvent::get_HostPath, L"C:\\host\\a.txt"),
         Is(&IFileSkippedErrorEvent::get_Result, static_cast<eErrorCode>(0x80040302)),
         Is(&IFileSkippedErrorEvent::get_RawResult, 221)}}},
      {kNoTarget,
       {0x72F23B6F,
        Bytes()
            .U32(231)
            .U32(232)
            .U32(233)
            .U32(0x80040303)
            .U32(234)
            .U32(235)
            .WString(L"Searching")
            .U32(2)
            .U32(236)
            .Blob(Hex("0a0b0c0d0e0f"))
            .U32(1)
            .U32(237)
            .Blob({})
            .U32(0),
        L"OnVeranthTargetFindProgress",
        {Is(&IVeranthTargetFindProgressEvent::get_Phase, 231),
         Is(&IVeranthTargetFindProgressEvent::get_NumberOfPhases, 232),
         Is(&IVeranthTargetFindProgressEvent::get_Percentage, 233),
         Is(&IVeranthTargetFindProgressEvent::get_Result, static_cast<eErrorCode>(0x80040303)),
         Is(&IVeranthTargetFindProgressEvent::get_Flags, 234),
         Is(&IVeranthTargetFindProgressEvent::get_EstimatedDuration, 235),
         Is(&IVeranthTargetFindProgressEvent::get_Description, L"Searching"),
         FoundTargetsAre({{236, Hex("0a0b0c0d0e0f"), VARIANT_TRUE}, {237, {}, VARIANT_FALSE}})}}},
      {kNoTarget,
       {0x4C64C9D5,
        Bytes().U32(241).U32(242),
        L"OnUsbTargetPluggedIn",
        {Is(&IUsbTargetPluggedInEvent::get_Flags, 241), Is(&IUsbTargetPluggedInEvent::get_Address, 242)}}},
      {kNoTarget,
       {0x771BC421,
        Bytes().U32(243).U32(244),
        L"OnUsbTargetUnplugged",
        {Is(&IUsbTargetUnpluggedEvent::get_Flags, 243), Is(&IUsbTargetUnpluggedEvent::get_Address, 244)}}},
      {kNoTarget,
       {0x2595AC68,
        Bytes().U32(245).Blob(Hex("112233445566")),
        L"OnIpChanged",
        {Is(&IIpChangedEvent::get_Address, 245), Is(&IIpChangedEvent::get_MacAddress, Hex("112233445566"))}}},
      {kNoTarget, {0x5C8D5ACE, {}, L"OnCommsDisconnect", {}}},
      // The ConsoleOutput and CacheUpdate families.
      {5,
       {0x58386DC9,
        Bytes().U32(200).U32(PROCESS_OUTPUT).U32(251).U32(252).U64(0x1122334455667788).WString(kTextWithNul),
        L"OnConsoleOutput",
        {Is(&IConsoleOutputEvent::get_Category, PROCESS_OUTPUT),
         Is(&IConsoleOutputEvent::get_Port, static_cast<eConsoleOutputPort>(200)),
         Is(&IConsoleOutputEvent::get_Timestamp, 0x1122334455667788), Is(&IConsoleOutputEvent::get_Text, kTextWithNul),
         Is(&IConsoleOutputEvent::get_ProcessId, 251), Is(&IConsoleOutputEvent::get_ThreadId, 252)}}},
      {5,
       {0x209FA434,
        Bytes().U32(CP_KERNEL_OUTPUT).U32(253).U64(0x99AABBCCDDEEFF00),
        L"OnBufferReady",
        {Is(&IBufferReadyEvent::get_Category, CP_KERNEL_OUTPUT),
         Is(&IBufferReadyEvent::get_Timestamp, 0x99AABBCCDDEEFF00), Is(&IBufferReadyEvent::get_ProcessId, 253)}}},
      {5, {0x0EB0141C, Bytes().U32(254), L"OnCacheUpdate", {Is(&ICacheUpdateEvent::get_EndPacket, 254)}}},
      {5, {0x71D7BFE9, {}, L"OnCacheCleared", {}}},
      // The LowFreqFileCopy and HighFreqFileCopy families. Entries of the target list end at their first NUL.
      {5,
       {0x4B07D78E,
        Bytes().U32(COPY_FILE).U32(3).WString(L"kit-1").WString(std::wstring(L"kit-2\0x", 7)).WString(L"").U32(261),
        L"OnFileCopyStart",
        {Is(&IFileCopyStartEvent::get_Mode, COPY_FILE),
         Is(&IFileCopyStartEvent::get_TargetList, std::vector<std::wstring>{L"kit-1", L"kit-2", L""}),
         Is(&IFileCopyStartEvent::get_Id, 261)}}},
      {5,
       {0x162A5217,
        Bytes().U32(0).U32(262).U32(263),
        L"OnFileCopyEnd",
        {Is(&IFileCopyEndEvent::get_Result, 0), Is(&IFileCopyEndEvent::get_RawResult, 262),
         Is(&IFileCopyEndEvent::get_Id, 263)}}},
      {5,
       {0x15D5C3EA,
        Bytes().U64(0x100000000264).U64(0x100000000265).U32(266),
        L"OnFileCopyOverallProgress",
        {Is(&IFileCopyOverallProgressEvent::get_TotalSize, 0x100000000264),
         Is(&IFileCopyOverallProgressEvent::get_CopiedSize, 0x100000000265),
         Is(&IFileCopyOverallProgressEvent::get_Id, 266)}}},
      {5,
       {0x17ED2D10,
        Bytes().WString(L"C:\\src\\b.bin").WString(L"/data/b.bin"),
        L"OnFileCopySkipped",
        {Is(&IFileCopySkippedEvent::get_TargetPath, L"/data/b.bin"),
         Is(&IFileCopySkippedEvent::get_HostPath, L"C:\\src\\b.bin")}}},
      {5,
       {0x79022C15, ProgressBytes(L"b.bin", 270) + Bytes().U32(275), L"OnFileCopyProgress",
        Join(ProgressIs<IFileCopyProgressEvent>(L"b.bin", 270),
             std::vector{Is(&IFileCopyProgressEvent::get_Id, 275)})}},
      {5,
       {0x435B12DF, ErrorBytes(0x80040304, 281) + Bytes().U32(282), L"OnFileCopyProgressError",
        Join(ErrorIs<IFileCopyProgressErrorEvent>(0x80040304, 281),
             std::vector{Is(&IFileCopyProgressErrorEvent::get_Id, 282)})}},
      // The Chunkstream family.
      {5, {0x1D6F7BCF, {}, L"OnFileError", {}}},
      {5, {0x52D9ABAC, {}, L"OnStatusUpdate", {}}},
      {5,
       {0x55CB3E5E, ProgressBytes(L"Chunks", 290), L"OnChunkstreamDownloadProgress",
        ProgressIs<IChunkstreamDownloadProgressEvent>(L"Chunks", 290)}},
      {5,
       {0x0425BE93, ErrorBytes(0x80040305, 301), L"OnChunkstreamDownloadError",
        ErrorIs<IChunkstreamDownloadErrorEvent>(0x80040305, 301)}},
      {5, {0x11DADD70, {}, L"OnChunkstreamDownloadTimeout", {}}},
      // The ProcessLock family.
      {5, {0x2AC413CF, Bytes().U32(311), L"OnLockRelease", {Is(&ILockReleaseEvent::get_ProcessId, 311)}}},
      {5,
       {0x08104E5C,
        Bytes().U32(312).U32(2).WString(L"bob"),
        L"OnLockStatusChanged",
        {Is(&ILockStatusChangedEvent::get_ProcessId, 312), Is(&ILockStatusChangedEvent::get_Available, VARIANT_TRUE),
         Is(&ILockStatusChangedEvent::get_Owner, L"bob")}}},
      {5,
       {0x47A45D6D,
        Bytes().U32(313).WString(L"carol"),
        L"OnOwnershipRequest",
        {Is(&IOwnershipRequestEvent::get_ProcessId, 313), Is(&IOwnershipRequestEvent::get_Requester, L"carol")}}},
      // The Viewer family. A title id always ends in a NUL, and nothing after its first one is kept.
      {5,
       {0x2B3546D4,
        Bytes().WString(L"TITLE0008").Blob(Hex("3c783e")),
        L"OnEventViewerXMLChanged",
        {Is(&IEventViewerXMLChangedEvent::get_TitleId, L"TITLE0008"),
         Is(&IEventViewerXMLChangedEvent::get_XMLData, Hex("3c783e"))}}},
      {5, {0x371D3357, {}, L"OnEventFilterChanged", {}}},
      {5,
       {0x56AEC0A5,
        Bytes().U32(0x80040306),
        L"OnQueryError",
        {Is(&IQueryErrorEvent::get_Result, static_cast<eErrorCode>(0x80040306))}}},
      {5,
       {0x2E87902E,
        Header("ABCDEFGHIJKL") + Bytes().Blob(Hex("c0ffee")),
        L"OnNotificationEvent",
        {HeaderIs(std::string("ABCDEFGHIJK\0", 12)), Is(&INotificationEventEvent::get_Data, Hex("c0ffee"))}}},
      {5,
       {0x2E87902E,
        Header(std::string("ABCDE\0XYZXYZ", 12)) + Bytes().Blob({}),
        L"OnNotificationEvent",
        {HeaderIs(std::string("ABCDE\0\0\0\0\0\0\0", 12)),
         Is(&INotificationEventEvent::get_Data, std::vector<uint8_t>{})}}},
      // The Controller family. Recorded states are handed on as they came, undecoded.
      {5,
       {0x701766A7,
        Bytes()
            .U32(3)
            .Blob(Hex("0807060504030201 14000000 01000000 0C000000 0900000000000000"))
            .Blob({})
            .Blob(Hex("ff")),
        L"OnRecordedData",
        {StatesAre({Hex("0807060504030201 14000000 01000000 0C000000 0900000000000000"), {}, Hex("ff")}),
         IsMalformedState(1), IsMalformedState(2)}}},
      {5, {0x701766A7, Bytes().U32(0), L"OnRecordedData", {StatesAre({})}}},
      {5, {0x31C90A34, Bytes().U32(321), L"OnDataReady", {Is(&IDataReadyEvent::get_Count, 321)}}},
      {5, {0x56000F42, {}, L"OnRecordingEnded", {}}},
      // The GenericProtocol family: of any protocol of the target, not only the one that was opened.
      {5,
       {0x1129DA1B,
        Bytes().U32(331).U32(2),
        L"OnProtocolStatus",
        {Is(&IProtocolStatusEvent::get_Protocol, 331), Is(&IProtocolStatusEvent::get_Availability, VARIANT_TRUE)}}},
      // The Debug family. Wire order and property order differ; ids of 0xFFFFFFFF read as -1.
      {5,
       {0x15E7F412,
        Bytes().U32(9).U32(0x401) + ProcessRecord(0x402) + Bytes().U32(1) + ThreadRecord(0x401) + Bytes().U64(0x403),
        L"OnStopNotification",
        {Is(&IStopNotificationEvent::get_Timestamp, 0x403), StopIs(9, 0x401, 0x402)}}},
      {5,
       {0x39FCB498,
        Bytes().U32(0x410).U32(0x411).U32(0x412).U64(0x413).U32(1).U32(0x414).U32(1).U32(0xFFFFFFFF),
        L"OnProcessCreate",
        {Is(&IProcessCreateEvent::get_ParentProcessId, 0x411), Is(&IProcessCreateEvent::get_ProcessId, 0x412),
         Is(&IProcessCreateEvent::get_Timestamp, 0x413), Is(&IProcessCreateEvent2::get_ContextId, 0x414),
         Is(&IProcessCreateEvent2::get_ApplicationId, -1), ProcessIs(&IProcessCreateEvent2::get_Process, 0x412)}}},
      {5,
       {0x39FCB498,
        Bytes().U32(0x415).U32(0x416).U32(0x417).U64(0x418).U32(0).U32(0),
        L"OnProcessCreate",
        {Is(&IProcessCreateEvent::get_ProcessId, 0x417), IsAbsent(&IProcessCreateEvent2::get_ContextId),
         IsAbsent(&IProcessCreateEvent2::get_ApplicationId), ProcessIs(&IProcessCreateEvent2::get_Process, 0x417)}}},
      {5,
       {0x37C57C5E,
        Bytes().U32(0x420).U32(0x421).U64(0x422).U32(0).U32(1).U32(0x423),
        L"OnProcessExit",
        {Is(&IProcessExitEvent::get_ProcessId, 0x420), Is(&IProcessExitEvent::get_ExitCode, 0x421),
         Is(&IProcessExitEvent::get_Timestamp, 0x422), IsAbsent(&IProcessExitEvent2::get_ContextId),
         Is(&IProcessExitEvent2::get_ApplicationId, 0x423)}}},
      {5,
       {0x37C88730,
        Bytes().U32(0x430).U64(0x431).U32(1).U32(0x432).U32(0),
        L"OnProcessKill",
        {Is(&IProcessKillEvent::get_ProcessId, 0x430), Is(&IProcessKillEvent::get_Timestamp, 0x431),
         Is(&IProcessKillEvent2::get_ContextId, 0x432), IsAbsent(&IProcessKillEvent2::get_ApplicationId)}}},
      {5,
       {0x2321485F,
        Bytes().U32(0x440) + ModuleRecord(0x441, "libgame.prx") + Bytes().U64(0x442),
        L"OnDynamicLibraryLoad",
        {Is(&IDynamicLibraryLoadEvent::get_ProcessId, 0x440), Is(&IDynamicLibraryLoadEvent::get_Timestamp, 0x442),
         ModuleIs(0x440, 0x441, L"libgame.prx")}}},
      {5,
       {0x05877522,
        Bytes().U32(0x450).U64(0x451).U64(0x452),
        L"OnDynamicLibraryUnload",
        {Is(&IDynamicLibraryUnloadEvent::get_ProcessId, 0x450), Is(&IDynamicLibraryUnloadEvent::get_ModuleId, 0x451),
         Is(&IDynamicLibraryUnloadEvent::get_Timestamp, 0x452)}}},
      {5,
       {0x13373F51,
        Bytes().U32(0x460).U32(0x461).U64(0x462),
        L"OnThreadCreate",
        {Is(&IThreadCreateEvent::get_ProcessId, 0x460), Is(&IThreadCreateEvent::get_ThreadId, 0x461),
         Is(&IThreadCreateEvent::get_Timestamp, 0x462)}}},
      {5,
       {0x593C04D7,
        Bytes().U32(0x470).U32(0x471).String("w\xff").U64(0x472).U64(0x473),
        L"OnThreadExit",
        {Is(&IThreadExitEvent::get_ProcessId, 0x470), Is(&IThreadExitEvent::get_ThreadId, 0x471),
         Is(&IThreadExitEvent::get_ExitCode, 0x472), Is(&IThreadExitEvent::get_Timestamp, 0x473),
         Is(&IThreadExitEvent::get_Name, L"w\ufffd")}}},
      {5,
       {0x593C04D7,
        Bytes().U32(0).U32(0).String("").U64(0).U64(0),
        L"OnThreadExit",
        {Is(&IThreadExitEvent::get_Name, L"")}}},
      {5,
       {0x75AAD6C1,
        Bytes().U32(0x480).U32(0x80040210).U32(0x481),
        L"OnCoredumpCompleted",
        {Is(&ICoredumpCompletedEvent::get_ProcessId, 0x480),
         Is(&ICoredumpCompletedEvent::get_Result, static_cast<eErrorCode>(0x80040210)),
         Is(&ICoredumpCompletedEvent::get_RawResult, 0x481)}}},
      {5,
       {0x2C6A9530,
        Bytes().U32(0x490).U32(45),
        L"OnCoredumpInProgress",
        {Is(&ICoredumpInProgressEvent::get_ProcessId, 0x490), Is(&ICoredumpInProgressEvent::get_Percentage, 45)}}},
      {5, {0x27190662, Bytes().U32(46), L"OnProcessLoading", {Is(&IProcessLoadingEvent::get_Percentage, 46)}}},
      {5,
       {0x693CADEA,
        Bytes().U32(0x4A0).U32(0x4A1),
        L"OnLoadExec",
        {ProcessIs(&ILoadExecEvent::get_Process, 0x4A0), Is(&ILoadExecEvent::get_ApplicationId, 0x4A1)}}},
      {5,
       {0x727DA006,
        Bytes().U32(0x4B0).U32(0xFFFFFFFE).U32(0x80040211),
        L"OnLoadExecFail",
        {Is(&ILoadExecFailEvent::get_ErrorCode, static_cast<eErrorCode>(0x80040211)),
         ProcessIs(&ILoadExecFailEvent::get_Process, 0x4B0), Is(&ILoadExecFailEvent::get_ApplicationId, -2)}}},
      {5,
       {0x5DBBF4F1,
        Bytes().U32(0x4C0).U32(0x4C1),
        L"OnLoadExecTimeout",
        {ProcessIs(&ILoadExecTimeoutEvent::get_Process, 0x4C0), Is(&ILoadExecTimeoutEvent::get_ApplicationId, 0x4C1)}}},
      {5,
       {0x74001722,
        Bytes().U32(0x80040212).U32(0x4D0).U32(0x4D1),
        L"OnApplicationSpawn",
        {Is(&IApplicationSpawnEvent::get_ErrorCode, static_cast<eErrorCode>(0x80040212)),
         Is(&IApplicationSpawnEvent::get_ContextId, 0x4D0), Is(&IApplicationSpawnEvent::get_ApplicationId, 0x4D1)}}},
      {5,
       {0x6C3990C5,
        Bytes().U32(0x80040213).U32(0x4E0).U32(0x4E1).U32(0x80040214),
        L"OnApplicationKill",
        {Is(&IApplicationKillEvent::get_ErrorCode, static_cast<eErrorCode>(0x80040213)),
         Is(&IApplicationKillEvent::get_ContextId, 0x4E0), Is(&IApplicationKillEvent::get_ApplicationId, 0x4E1),
         Is(&IApplicationKillEvent2::get_Reason, static_cast<eErrorCode>(0x80040214))}}},
      {5,
       {0x0CC355A4,
        Bytes().U32(0x80040215).U32(0x4F0).U32(0x4F1),
        L"OnApplicationSuspended",
        {Is(&IApplicationSuspendedEvent::get_ErrorCode, static_cast<eErrorCode>(0x80040215)),
         Is(&IApplicationSuspendedEvent::get_ContextId, 0x4F0),
         Is(&IApplicationSuspendedEvent::get_ApplicationId, 0x4F1)}}},
      {5,
       {0x0F04156E,
        Bytes().U32(0x80040216).U32(0x500).U32(0x501),
        L"OnApplicationResumed",
        {Is(&IApplicationResumedEvent::get_ErrorCode, static_cast<eErrorCode>(0x80040216)),
         Is(&IApplicationResumedEvent::get_ContextId, 0x500),
         Is(&IApplicationResumedEvent::get_ApplicationId, 0x501)}}},
      {5, {0x794E3407, Bytes().U32(0x510), L"OnTraceFull", {Is(&ITraceFullEvent::get_TraceId, 0x510)}}},
      {5,
       {0x56753D17,
        Bytes().U32(0x520).U32(0x521).U32(0x80040217),
        L"OnTraceWritingStopped",
        {Is(&ITraceWritingStoppedEvent::get_TraceId, 0x520), Is(&ITraceWritingStoppedEvent::get_CpuId, 0x521),
         Is(&ITraceWritingStoppedEvent::get_ErrorCode, static_cast<eErrorCode>(0x80040217))}}},
  };
  for (size_t i = 0; i < std::size(kCases); ++i) {
    server.Notify(kCases[i].expected.type_id, kCases[i].target, kCases[i].expected.payload);
    ExpectEvent(kCases[i].expected, deliveries.WaitFor(i + 1).at(i));
  }
}

}  // namespace
