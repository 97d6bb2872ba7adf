// The ProcessLock family: the locks that clients hold on a target's processes.

#include "events/event_object.h"
#include "events/routes.h"
#include "messages/notifications/process_lock.h"

namespace qv {
namespace {

class CLockReleaseEvent : public EventObject<CLockReleaseNotification, ILockReleaseEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_ProcessId(unsigned int* pValue) override { return Out(pValue, notification().ProcessId); }
};

class CLockStatusChangedEvent : public EventObject<CLockStatusChangedNotification, ILockStatusChangedEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_ProcessId(unsigned int* pValue) override { return Out(pValue, notification().ProcessId); }
  STDMETHODIMP get_Available(VARIANT_BOOL* pValue) override { return Out(pValue, notification().Available); }
  STDMETHODIMP get_Owner(BSTR* pValue) override { return Out(pValue, notification().Owner); }
};

// The library does not answer the request itself: that is the sink's decision.
class COwnershipRequestEvent : public EventObject<COwnershipRequestNotification, IOwnershipRequestEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_ProcessId(unsigned int* pValue) override { return Out(pValue, notification().ProcessId); }
  STDMETHODIMP get_Requester(BSTR* pValue) override { return Out(pValue, notification().Requester); }
};

constexpr Route kRoutes[] = {
    QV_EVENT(ProcessLockEvents, IEventProcessLock, LockRelease),
    QV_EVENT(ProcessLockEvents, IEventProcessLock, LockStatusChanged),
    QV_EVENT(ProcessLockEvents, IEventProcessLock, OwnershipRequest),
};

}  // namespace

std::span<const Route> ProcessLockEventRoutes() { return kRoutes; }

}  // namespace qv
