// The Server family: the server's list of targets, its searches, USB devkits, addresses, and the loss of the link.

#include "boundary/snapshot.h"
#include "events/event_object.h"
#include "events/routes.h"
#include "messages/notifications/server.h"

namespace qv {
namespace {

// A devkit that a search found.
class CHXZVFoundVeranthTarget : public com::Object<IFoundVeranthTarget>, public Snapshot<FoundVeranthTarget> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Address(unsigned int* pValue) override { return Out(pValue, record().Address); }
  STDMETHODIMP get_MacAddress(VARIANT* pVal) override { return Out(pVal, record().MacAddress); }
  STDMETHODIMP get_IsUsbConnected(VARIANT_BOOL* pValue) override { return Out(pValue, record().IsUsbConnected); }
};

// The handle of the target added or deleted, which is not the notification's own.
template <class Notification, class Interface>
class TargetListEventObject : public EventObject<Notification, Interface> {
 public:
  using EventObject<Notification, Interface>::EventObject;
  STDMETHODIMP get_HostName(BSTR* pValue) override { return Out(pValue, this->notification().HostName); }
  STDMETHODIMP get_Handle(unsigned int* pVal) override { return Out(pVal, this->notification().Handle); }
};

using CTargetAddedEvent = TargetListEventObject<CTargetAddedNotification, ITargetAddedEvent>;
using CTargetDeletedEvent = TargetListEventObject<CTargetDeletedNotification, ITargetDeletedEvent>;

class CDefaultTargetChangedEvent : public EventObject<CDefaultTargetChangedNotification, IDefaultTargetChangedEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_OldHostName(BSTR* pValue) override { return Out(pValue, notification().OldHostName); }
  STDMETHODIMP get_NewHostName(BSTR* pValue) override { return Out(pValue, notification().NewHostName); }
  STDMETHODIMP get_OldHandle(unsigned int* pVal) override { return Out(pVal, notification().OldHandle); }
  STDMETHODIMP get_NewHandle(unsigned int* pVal) override { return Out(pVal, notification().NewHandle); }
};

class CTargetFindProgressEvent : public EventObject<CTargetFindProgressNotification, ITargetFindProgressEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_Targets(VARIANT* pValue) override { return Out(pValue, notification().Targets); }
  STDMETHODIMP get_Result(eErrorCode* pValue) override { return Out(pValue, notification().Result); }
  STDMETHODIMP get_Percentage(unsigned int* pValue) override { return Out(pValue, notification().Percentage); }
};

class CFileSkippedErrorEvent : public EventObject<CFileSkippedErrorNotification, IFileSkippedErrorEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_TargetPath(BSTR* pValue) override { return Out(pValue, notification().TargetPath); }
  STDMETHODIMP get_HostPath(BSTR* pValue) override { return Out(pValue, notification().HostPath); }
  STDMETHODIMP get_Result(eErrorCode* pValue) override { return Out(pValue, notification().Result); }
  STDMETHODIMP get_RawResult(unsigned int* pValue) override { return Out(pValue, notification().RawResult); }
};

class CVeranthTargetFindProgressEvent
    : public EventObject<CVeranthTargetFindProgressNotification, IVeranthTargetFindProgressEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_Phase(unsigned int* pValue) override { return Out(pValue, notification().Phase); }
  STDMETHODIMP get_NumberOfPhases(unsigned int* pValue) override { return Out(pValue, notification().NumberOfPhases); }
  STDMETHODIMP get_Percentage(unsigned int* pValue) override { return Out(pValue, notification().Percentage); }
  STDMETHODIMP get_Result(eErrorCode* pValue) override { return Out(pValue, notification().Result); }
  STDMETHODIMP get_Flags(unsigned int* pValue) override { return Out(pValue, notification().Flags); }
  STDMETHODIMP get_EstimatedDuration(unsigned int* pValue) override {
    return Out(pValue, notification().EstimatedDuration);
  }
  STDMETHODIMP get_Description(BSTR* pValue) override { return Out(pValue, notification().Description); }
  // New objects at each call.
  STDMETHODIMP get_FoundTargets(VARIANT* pValue) override {
    return OutArray<CHXZVFoundVeranthTarget>(pValue, notification().FoundTargets);
  }
};

// A devkit on USB: the same properties when it comes and when it goes.
template <class Notification, class Interface>
class UsbTargetEventObject : public EventObject<Notification, Interface> {
 public:
  using EventObject<Notification, Interface>::EventObject;
  STDMETHODIMP get_Flags(unsigned int* pValue) override { return Out(pValue, this->notification().Flags); }
  STDMETHODIMP get_Address(unsigned int* pValue) override { return Out(pValue, this->notification().Address); }
};

using CUsbTargetPluggedInEvent = UsbTargetEventObject<CUsbTargetPluggedInNotification, IUsbTargetPluggedInEvent>;
using CUsbTargetUnpluggedEvent = UsbTargetEventObject<CUsbTargetUnpluggedNotification, IUsbTargetUnpluggedEvent>;

class CIpChangedEvent : public EventObject<CIpChangedNotification, IIpChangedEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_Address(unsigned int* pValue) override { return Out(pValue, notification().Address); }
  STDMETHODIMP get_MacAddress(VARIANT* pVal) override { return Out(pVal, notification().MacAddress); }
};

using CCommsDisconnectEvent = EventObject<CCommsDisconnectNotification, ICommsDisconnectEvent>;

constexpr Route kRoutes[] = {
    QV_EVENT(ServerEvents, IEventServer, TargetAdded),
    QV_EVENT(ServerEvents, IEventServer, DefaultTargetChanged),
    QV_EVENT(ServerEvents, IEventServer, TargetDeleted),
    QV_EVENT(ServerEvents, IEventServer2, TargetFindProgress),
    QV_EVENT(ServerEvents, IEventServer3, FileSkippedError),
    QV_EVENT(ServerEvents, IEventServer4, VeranthTargetFindProgress),
    QV_EVENT(ServerEvents, IEventServer4, UsbTargetPluggedIn),
    QV_EVENT(ServerEvents, IEventServer5, UsbTargetUnplugged),
    QV_EVENT(ServerEvents, IEventServer6, IpChanged),
    QV_EVENT(ServerEvents, IEventServer7, CommsDisconnect),
};

}  // namespace

std::span<const Route> ServerEventRoutes() { return kRoutes; }

}  // namespace qv
