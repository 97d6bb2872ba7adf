// The Target family: a target's connection, power, state, long operations and mounts.

#include "events/event_object.h"
#include "events/routes.h"
#include "messages/notifications/target.h"

namespace qv {
namespace {

// ---- Connection, power and state

using CForcedPowerOffEvent = EventObject<CForcedPowerOffNotification, IForcedPowerOffEvent>;
using CConnectEvent = EventObject<CConnectNotification, IConnectEvent>;
using CSettingsChangedEvent = EventObject<CSettingsChangedNotification, ISettingsChangedEvent>;
using CIdleEvent = EventObject<CIdleNotification, IIdleEvent>;
using CRebootIntoReleaseModeEvent = EventObject<CRebootIntoReleaseModeNotification, IRebootIntoReleaseModeEvent>;

class CFileServingRootChangedEvent
    : public EventObject<CFileServingRootChangedNotification, IFileServingRootChangedEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_Path(BSTR* pValue) override { return Out(pValue, notification().Path); }
};

class CFileServingCaseSensitivityChangedEvent
    : public EventObject<CFileServingCaseSensitivityChangedNotification, IFileServingCaseSensitivityChangedEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_CaseSensitive(VARIANT_BOOL* pValue) override { return Out(pValue, notification().CaseSensitive); }
};

class CExpiryTimeEvent : public EventObject<CExpiryTimeNotification, IExpiryTimeEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_ExpiryTime(unsigned int* pValue) override { return Out(pValue, notification().ExpiryTime); }
};

class CConnectedEvent : public EventObject<CConnectedNotification, IConnectedEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_ConnectionInfo(BSTR* pValue) override { return Out(pValue, notification().ConnectionInfo); }
};

// The first interface has no properties: a sink asks for the second to learn the reason.
class CDisconnectEvent : public EventObject<CDisconnectNotification, IDisconnectEvent, IDisconnectEvent2> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_Reason(eDisconnectReason* pValue) override { return Out(pValue, notification().Reason); }
};

class CPowerStateEvent : public EventObject<CPowerStateNotification, IPowerStateEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_Operation(ePowerOperation* pValue) override { return Out(pValue, notification().Operation); }
  STDMETHODIMP get_Progress(ePowerProgress* pValue) override { return Out(pValue, notification().Progress); }
};

class CDisplayPowerStateEvent : public EventObject<CDisplayPowerStateNotification, IDisplayPowerStateEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_DisplayPowerState(eDisplayPowerState* pValue) override {
    return Out(pValue, notification().DisplayPowerState);
  }
};

class CNameUpdateEvent : public EventObject<CNameUpdateNotification, INameUpdateEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_Name(BSTR* bstrName) override { return Out(bstrName, notification().Name); }
};

// The first interface has no properties: a sink asks for the second to learn the task.
class CBusyEvent : public EventObject<CBusyNotification, IBusyEvent, IBusyEvent2> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_Task(BSTR* pValue) override { return Out(pValue, notification().Task); }
};

class CForceDisconnectedEvent : public EventObject<CForceDisconnectedNotification, IForceDisconnectedEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_Requester(BSTR* pValue) override { return Out(pValue, notification().Requester); }
};

class CUsbStatusEvent : public EventObject<CUsbStatusNotification, IUsbStatusEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_Connected(VARIANT_BOOL* pValue) override { return Out(pValue, notification().Connected); }
};

class CHostNameChangedEvent : public EventObject<CHostNameChangedNotification, IHostNameChangedEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_HostName(BSTR* bstrHostName) override { return Out(bstrHostName, notification().HostName); }
  STDMETHODIMP get_Reason(eHostNameChangedReason* pValue) override { return Out(pValue, notification().Reason); }
};

// ---- Long operations and mounts

class CProgressEvent : public EventObject<CProgressNotification, IProgressEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_Task(BSTR* pValue) override { return Out(pValue, notification().Task); }
  STDMETHODIMP get_RequestId(unsigned int* pValue) override { return Out(pValue, notification().RequestId); }
  STDMETHODIMP get_Percentage(unsigned int* pValue) override { return Out(pValue, notification().Percentage); }
};

using CMultiPhaseProgressEvent = ProgressEventObject<CMultiPhaseProgressNotification, IMultiPhaseProgressEvent>;

class CMultiPhaseProgressErrorEvent
    : public ErrorEventObject<CMultiPhaseProgressErrorNotification, unsigned int, IMultiPhaseProgressErrorEvent,
                              IMultiPhaseProgressErrorEvent2> {
 public:
  using ErrorEventObject::ErrorEventObject;
  STDMETHODIMP get_IsOriginator(VARIANT_BOOL* pValue) override { return Out(pValue, notification().IsOriginator); }
};

class CUpdateProgressEvent : public ProgressEventObject<CUpdateProgressNotification, IUpdateProgressEvent> {
 public:
  using ProgressEventObject::ProgressEventObject;
  STDMETHODIMP get_Reboot(unsigned int* pValue) override { return Out(pValue, notification().Reboot); }
};

class CUpdateErrorEvent : public ErrorEventObject<CUpdateErrorNotification, unsigned int, IUpdateErrorEvent> {
 public:
  using ErrorEventObject::ErrorEventObject;
  STDMETHODIMP get_PowerRequest(unsigned int* pValue) override { return Out(pValue, notification().PowerRequest); }
  STDMETHODIMP get_State(unsigned int* pValue) override { return Out(pValue, notification().State); }
};

using CSaveDataProgressEvent = ProgressEventObject<CSaveDataProgressNotification, ISaveDataProgressEvent>;

class CSaveDataErrorEvent : public ErrorEventObject<CSaveDataErrorNotification, unsigned int, ISaveDataErrorEvent> {
 public:
  using ErrorEventObject::ErrorEventObject;
  STDMETHODIMP get_TitleId(BSTR* pValue) override { return Out(pValue, notification().TitleId); }
  STDMETHODIMP get_DataDirectory(BSTR* pValue) override { return Out(pValue, notification().DataDirectory); }
};

using CSaveDataTimeoutEvent = EventObject<CSaveDataTimeoutNotification, ISaveDataTimeoutEvent>;

// Application data: the same properties for mounting and for unmounting.
template <class Notification, class Interface>
class MountProgressEventObject : public ProgressEventObject<Notification, Interface> {
 public:
  using ProgressEventObject<Notification, Interface>::ProgressEventObject;
  STDMETHODIMP get_Type(eMountType* pValue) override { return Out(pValue, this->notification().Type); }
  STDMETHODIMP get_TitleId(BSTR* pValue) override { return Out(pValue, this->notification().TitleId); }
};

template <class Notification, class Interface>
class MountErrorEventObject : public ErrorEventObject<Notification, eErrorCode, Interface> {
 public:
  using ErrorEventObject<Notification, eErrorCode, Interface>::ErrorEventObject;
  STDMETHODIMP get_Type(eMountType* pValue) override { return Out(pValue, this->notification().Type); }
  STDMETHODIMP get_TitleId(BSTR* pValue) override { return Out(pValue, this->notification().TitleId); }
};

using CMountProgressEvent = MountProgressEventObject<CMountProgressNotification, IMountProgressEvent>;
using CMountErrorEvent = MountErrorEventObject<CMountErrorNotification, IMountErrorEvent>;
using CUnmountProgressEvent = MountProgressEventObject<CUnmountProgressNotification, IUnmountProgressEvent>;
using CUnmountErrorEvent = MountErrorEventObject<CUnmountErrorNotification, IUnmountErrorEvent>;

class CUsbMassStorageStatusEvent : public EventObject<CUsbMassStorageStatusNotification, IUsbMassStorageStatusEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_Status(eUsbMountStatus* pStatus) override { return Out(pStatus, notification().Status); }
  STDMETHODIMP get_MountId(unsigned int* pMountId) override { return Out(pMountId, notification().MountId); }
};

// Disc images and drives: the same properties for mounting and for unmounting.
template <class Notification, class Interface>
class BdErrorEventObject : public ErrorEventObject<Notification, eErrorCode, Interface> {
 public:
  using ErrorEventObject<Notification, eErrorCode, Interface>::ErrorEventObject;
  STDMETHODIMP get_IsOriginator(VARIANT_BOOL* pValue) override {
    return Out(pValue, this->notification().IsOriginator);
  }
};

using CMountBdProgressEvent = ProgressEventObject<CMountBdProgressNotification, IMountBdProgressEvent>;
using CMountBdErrorEvent = BdErrorEventObject<CMountBdErrorNotification, IMountBdErrorEvent>;
using CUnmountBdProgressEvent = ProgressEventObject<CUnmountBdProgressNotification, IUnmountBdProgressEvent>;
using CUnmountBdErrorEvent = BdErrorEventObject<CUnmountBdErrorNotification, IUnmountBdErrorEvent>;

class CAppDataUnmountedEvent : public EventObject<CAppDataUnmountedNotification, IAppDataUnmountedEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_Reason(eErrorCode* pValue) override { return Out(pValue, notification().Reason); }
};

// The notification's title id is not shown.
using CMoveTitleProgressEvent = ProgressEventObject<CMoveTitleProgressNotification, IMoveTitleProgressEvent>;

class CMoveTitleErrorEvent : public ErrorEventObject<CMoveTitleErrorNotification, unsigned int, IMoveTitleErrorEvent> {
 public:
  using ErrorEventObject::ErrorEventObject;
  STDMETHODIMP get_TitleId(BSTR* pValue) override { return Out(pValue, notification().TitleId); }
};

using CMoveTitleTimeoutEvent = EventObject<CMoveTitleTimeoutNotification, IMoveTitleTimeoutEvent>;

constexpr Route kRoutes[] = {
    QV_EVENT(TargetEvents, IEventTarget, ForcedPowerOff),
    QV_EVENT(TargetEvents, IEventTarget, FileServingRootChanged),
    QV_EVENT(TargetEvents, IEventTarget, FileServingCaseSensitivityChanged),
    QV_EVENT(TargetEvents, IEventTarget, ExpiryTime),
    QV_EVENT(TargetEvents, IEventTarget, Progress),
    QV_EVENT(TargetEvents, IEventTarget, Connect),
    QV_EVENT(TargetEvents, IEventTarget, Connected),
    QV_EVENT(TargetEvents, IEventTarget, Disconnect),
    QV_EVENT(TargetEvents, IEventTarget, PowerState),
    QV_EVENT(TargetEvents, IEventTarget7, DisplayPowerState),
    QV_EVENT(TargetEvents, IEventTarget, SettingsChanged),
    QV_EVENT(TargetEvents, IEventTarget, NameUpdate),
    QV_EVENT(TargetEvents, IEventTarget, MultiPhaseProgress),
    QV_EVENT(TargetEvents, IEventTarget, MultiPhaseProgressError),
    QV_EVENT(TargetEvents, IEventTarget, UpdateProgress),
    QV_EVENT(TargetEvents, IEventTarget, UpdateError),
    QV_EVENT(TargetEvents, IEventTarget, Busy),
    QV_EVENT(TargetEvents, IEventTarget, Idle),
    QV_EVENT(TargetEvents, IEventTarget, ForceDisconnected),
    QV_EVENT(TargetEvents, IEventTarget2, RebootIntoReleaseMode),
    QV_EVENT(TargetEvents, IEventTarget3, SaveDataProgress),
    QV_EVENT(TargetEvents, IEventTarget3, SaveDataError),
    QV_EVENT(TargetEvents, IEventTarget3, SaveDataTimeout),
    QV_EVENT(TargetEvents, IEventTarget4, MountProgress),
    QV_EVENT(TargetEvents, IEventTarget4, MountError),
    QV_EVENT(TargetEvents, IEventTarget4, UnmountProgress),
    QV_EVENT(TargetEvents, IEventTarget4, UnmountError),
    QV_EVENT(TargetEvents, IEventTarget5, UsbStatus),
    QV_EVENT(TargetEvents, IEventTarget6, HostNameChanged),
    QV_EVENT(TargetEvents, IEventTarget8, UsbMassStorageStatus),
    QV_EVENT(TargetEvents, IEventTarget8, MountBdProgress),
    QV_EVENT(TargetEvents, IEventTarget8, MountBdError),
    QV_EVENT(TargetEvents, IEventTarget8, UnmountBdProgress),
    QV_EVENT(TargetEvents, IEventTarget8, UnmountBdError),
    QV_EVENT(TargetEvents, IEventTarget9, AppDataUnmounted),
    QV_EVENT(TargetEvents, IEventTarget9, MoveTitleProgress),
    QV_EVENT(TargetEvents, IEventTarget9, MoveTitleError),
    QV_EVENT(TargetEvents, IEventTarget9, MoveTitleTimeout),
};

}  // namespace

std::span<const Route> TargetEventRoutes() { return kRoutes; }

}  // namespace qv
