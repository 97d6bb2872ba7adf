// The ConsoleOutput and CacheUpdate families: a target's console output as it comes, and its cache of that output.

#include "events/event_object.h"
#include "events/routes.h"
#include "messages/notifications/console.h"

namespace qv {
namespace {

class CConsoleOutputEvent : public EventObject<CConsoleOutputNotification, IConsoleOutputEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_Category(eConsoleOutputCategory* pVal) override { return Out(pVal, notification().Category); }
  STDMETHODIMP get_Port(eConsoleOutputPort* pVal) override { return Out(pVal, notification().Port); }
  STDMETHODIMP get_Timestamp(UINT64* pVal) override { return Out(pVal, notification().Timestamp); }
  STDMETHODIMP get_Text(BSTR* pVal) override { return Out(pVal, notification().Text); }
  STDMETHODIMP get_ProcessId(unsigned int* pVal) override { return Out(pVal, notification().ProcessId); }
  STDMETHODIMP get_ThreadId(unsigned int* pVal) override { return Out(pVal, notification().ThreadId); }
};

class CBufferReadyEvent : public EventObject<CBufferReadyNotification, IBufferReadyEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_Category(eConsoleOutputCategory* pVal) override { return Out(pVal, notification().Category); }
  STDMETHODIMP get_Timestamp(UINT64* pVal) override { return Out(pVal, notification().Timestamp); }
  STDMETHODIMP get_ProcessId(unsigned int* pVal) override { return Out(pVal, notification().ProcessId); }
};

class CCacheUpdateEvent : public EventObject<CCacheUpdateNotification, ICacheUpdateEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_EndPacket(unsigned int* pValue) override { return Out(pValue, notification().EndPacket); }
};

using CCacheClearedEvent = EventObject<CCacheClearedNotification, ICacheClearedEvent>;

constexpr Route kRoutes[] = {
    QV_EVENT(ConsoleOutputEvents, IEventConsoleOutput, ConsoleOutput),
    QV_EVENT(ConsoleOutputEvents, IEventConsoleOutput, BufferReady),
    QV_EVENT(CacheUpdateEvents, IEventCacheUpdate, CacheUpdate),
    QV_EVENT(CacheUpdateEvents, IEventCacheUpdate, CacheCleared),
};

}  // namespace

std::span<const Route> ConsoleEventRoutes() { return kRoutes; }

}  // namespace qv
