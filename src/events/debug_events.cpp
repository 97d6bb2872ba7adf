// The Debug family: what happens to a target's processes, threads, libraries, applications, core dumps and traces.
// Some of its events hand the sink live objects, which talk to the server about the notification's target.

#include <memory>
#include <utility>

#include "events/event_object.h"
#include "events/routes.h"
#include "messages/notifications/debug.h"
#include "objects/process/process.h"
#include "objects/process/process_values.h"

namespace qv {
namespace {

// An event that makes objects that send requests: each holds its own share of the private API object, so the event
// and every object made from it keep the connection alive while the sink holds them. Making one sends nothing.
template <class Notification, class... Interfaces>
class LinkedEventObject : public EventObject<Notification, Interfaces...> {
 public:
  LinkedEventObject(std::shared_ptr<const Notification> notification, std::shared_ptr<CHXPrivateAPI> api)
      : EventObject<Notification, Interfaces...>(std::move(notification)), api_(std::move(api)) {}

 protected:
  // A new object, on every call, for the process of the notification's target.
  HRESULT OutProcess(IProcess** out, uint32_t process_id) const {
    return OutNew<CHXZVProcess>(out, ProcessId{process_id}, this->notification().TargetHandle, api_);
  }

  const std::shared_ptr<CHXPrivateAPI>& api() const { return api_; }

 private:
  const std::shared_ptr<CHXPrivateAPI> api_;
};

// The application that a process belongs to, which the server may leave out.
template <class Base>
class ApplicationContext : public Base {
 public:
  using Base::Base;
  STDMETHODIMP get_ContextId(unsigned int* pValue) override { return Out(pValue, this->notification().ContextId); }
  STDMETHODIMP get_ApplicationId(int* pValue) override { return Out(pValue, this->notification().ApplicationId); }
};

// ---- Processes, threads and libraries

// The stop record's own target handle, not the notification's, addresses the objects that it makes.
class CStopNotificationEvent : public LinkedEventObject<CStopNotificationNotification, IStopNotificationEvent> {
 public:
  using LinkedEventObject::LinkedEventObject;
  STDMETHODIMP get_StopNotification(IStopNotification** ppValue) override {
    return OutNew<CHXZVStopNotificationInfo>(ppValue, notification().StopNotification, api());
  }
  STDMETHODIMP get_Timestamp(UINT64* pValue) override { return Out(pValue, notification().Timestamp); }
};

class CProcessCreateEvent
    : public ApplicationContext<
          LinkedEventObject<CProcessCreateNotification, IProcessCreateEvent, IProcessCreateEvent2>> {
 public:
  using ApplicationContext::ApplicationContext;
  STDMETHODIMP get_ParentProcessId(unsigned int* pValue) override {
    return Out(pValue, notification().ParentProcessId);
  }
  STDMETHODIMP get_ProcessId(unsigned int* pValue) override { return Out(pValue, notification().ProcessId); }
  STDMETHODIMP get_Timestamp(UINT64* pValue) override { return Out(pValue, notification().Timestamp); }
  STDMETHODIMP get_Process(IProcess** ppValue) override { return OutProcess(ppValue, notification().ProcessId); }
};

class CProcessExitEvent
    : public ApplicationContext<EventObject<CProcessExitNotification, IProcessExitEvent, IProcessExitEvent2>> {
 public:
  using ApplicationContext::ApplicationContext;
  STDMETHODIMP get_ProcessId(unsigned int* pValue) override { return Out(pValue, notification().ProcessId); }
  STDMETHODIMP get_ExitCode(unsigned int* pValue) override { return Out(pValue, notification().ExitCode); }
  STDMETHODIMP get_Timestamp(UINT64* pValue) override { return Out(pValue, notification().Timestamp); }
};

class CProcessKillEvent
    : public ApplicationContext<EventObject<CProcessKillNotification, IProcessKillEvent, IProcessKillEvent2>> {
 public:
  using ApplicationContext::ApplicationContext;
  STDMETHODIMP get_ProcessId(unsigned int* pValue) override { return Out(pValue, notification().ProcessId); }
  STDMETHODIMP get_Timestamp(UINT64* pValue) override { return Out(pValue, notification().Timestamp); }
};

class CDynamicLibraryLoadEvent : public LinkedEventObject<CDynamicLibraryLoadNotification, IDynamicLibraryLoadEvent> {
 public:
  using LinkedEventObject::LinkedEventObject;
  STDMETHODIMP get_ProcessId(unsigned int* pValue) override { return Out(pValue, notification().ProcessId); }
  STDMETHODIMP get_Module(IModule** ppValue) override {
    return OutNew<CHXZVModuleInfo>(ppValue, notification().Module, ProcessId{notification().ProcessId},
                                   notification().TargetHandle, api());
  }
  STDMETHODIMP get_Timestamp(UINT64* pValue) override { return Out(pValue, notification().Timestamp); }
};

class CDynamicLibraryUnloadEvent : public EventObject<CDynamicLibraryUnloadNotification, IDynamicLibraryUnloadEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_ProcessId(unsigned int* pValue) override { return Out(pValue, notification().ProcessId); }
  STDMETHODIMP get_ModuleId(UINT64* pValue) override { return Out(pValue, notification().ModuleId); }
  STDMETHODIMP get_Timestamp(UINT64* pValue) override { return Out(pValue, notification().Timestamp); }
};

class CThreadCreateEvent : public EventObject<CThreadCreateNotification, IThreadCreateEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_ProcessId(unsigned int* pValue) override { return Out(pValue, notification().ProcessId); }
  STDMETHODIMP get_ThreadId(unsigned int* pValue) override { return Out(pValue, notification().ThreadId); }
  STDMETHODIMP get_Timestamp(UINT64* pValue) override { return Out(pValue, notification().Timestamp); }
};

class CThreadExitEvent : public EventObject<CThreadExitNotification, IThreadExitEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_ProcessId(unsigned int* pValue) override { return Out(pValue, notification().ProcessId); }
  STDMETHODIMP get_ThreadId(unsigned int* pValue) override { return Out(pValue, notification().ThreadId); }
  STDMETHODIMP get_ExitCode(UINT64* pValue) override { return Out(pValue, notification().ExitCode); }
  STDMETHODIMP get_Timestamp(UINT64* pValue) override { return Out(pValue, notification().Timestamp); }
  STDMETHODIMP get_Name(BSTR* pValue) override { return Out(pValue, notification().Name); }
};

// ---- Core dumps and loading

class CCoredumpCompletedEvent
    : public ErrorEventObject<CCoredumpCompletedNotification, eErrorCode, ICoredumpCompletedEvent> {
 public:
  using ErrorEventObject::ErrorEventObject;
  STDMETHODIMP get_ProcessId(unsigned int* pValue) override { return Out(pValue, notification().ProcessId); }
};

class CCoredumpInProgressEvent : public EventObject<CCoredumpInProgressNotification, ICoredumpInProgressEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_ProcessId(unsigned int* pValue) override { return Out(pValue, notification().ProcessId); }
  STDMETHODIMP get_Percentage(unsigned int* pValue) override { return Out(pValue, notification().Percentage); }
};

class CProcessLoadingEvent : public EventObject<CProcessLoadingNotification, IProcessLoadingEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_Percentage(unsigned int* pValue) override { return Out(pValue, notification().Percentage); }
};

// The outcome of a load-exec: the process that it concerns, and its application.
template <class Notification, class Interface>
class LoadExecEventObject : public LinkedEventObject<Notification, Interface> {
 public:
  using LinkedEventObject<Notification, Interface>::LinkedEventObject;
  STDMETHODIMP get_Process(IProcess** ppValue) override {
    return this->OutProcess(ppValue, this->notification().ProcessId);
  }
  STDMETHODIMP get_ApplicationId(int* pValue) override { return Out(pValue, this->notification().ApplicationId); }
};

using CLoadExecEvent = LoadExecEventObject<CLoadExecNotification, ILoadExecEvent>;
using CLoadExecTimeoutEvent = LoadExecEventObject<CLoadExecTimeoutNotification, ILoadExecTimeoutEvent>;

class CLoadExecFailEvent : public LoadExecEventObject<CLoadExecFailNotification, ILoadExecFailEvent> {
 public:
  using LoadExecEventObject::LoadExecEventObject;
  STDMETHODIMP get_ErrorCode(eErrorCode* pValue) override { return Out(pValue, notification().ErrorCode); }
};

// ---- Applications

// The outcome of an operation on an application, and the context that the operation's request was given.
template <class Notification, class... Interfaces>
class ApplicationEventObject : public EventObject<Notification, Interfaces...> {
 public:
  using EventObject<Notification, Interfaces...>::EventObject;
  STDMETHODIMP get_ErrorCode(eErrorCode* pValue) override { return Out(pValue, this->notification().ErrorCode); }
  STDMETHODIMP get_ContextId(unsigned int* pValue) override { return Out(pValue, this->notification().ContextId); }
  STDMETHODIMP get_ApplicationId(int* pValue) override { return Out(pValue, this->notification().ApplicationId); }
};

using CApplicationSpawnEvent = ApplicationEventObject<CApplicationSpawnNotification, IApplicationSpawnEvent>;
using CApplicationSuspendedEvent =
    ApplicationEventObject<CApplicationSuspendedNotification, IApplicationSuspendedEvent>;
using CApplicationResumedEvent = ApplicationEventObject<CApplicationResumedNotification, IApplicationResumedEvent>;

class CApplicationKillEvent
    : public ApplicationEventObject<CApplicationKillNotification, IApplicationKillEvent, IApplicationKillEvent2> {
 public:
  using ApplicationEventObject::ApplicationEventObject;
  STDMETHODIMP get_Reason(eErrorCode* pValue) override { return Out(pValue, notification().Reason); }
};

// ---- Traces

class CTraceFullEvent : public EventObject<CTraceFullNotification, ITraceFullEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_TraceId(unsigned int* pValue) override { return Out(pValue, notification().TraceId); }
};

class CTraceWritingStoppedEvent : public EventObject<CTraceWritingStoppedNotification, ITraceWritingStoppedEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_TraceId(unsigned int* pValue) override { return Out(pValue, notification().TraceId); }
  STDMETHODIMP get_CpuId(unsigned int* pValue) override { return Out(pValue, notification().CpuId); }
  STDMETHODIMP get_ErrorCode(eErrorCode* pValue) override { return Out(pValue, notification().ErrorCode); }
};

constexpr Route kRoutes[] = {
    QV_EVENT(DebugEvents, IEventDebug, StopNotification),
    QV_EVENT(DebugEvents, IEventDebug, ProcessCreate),
    QV_EVENT(DebugEvents, IEventDebug, ProcessExit),
    QV_EVENT(DebugEvents, IEventDebug, ProcessKill),
    QV_EVENT(DebugEvents, IEventDebug, DynamicLibraryLoad),
    QV_EVENT(DebugEvents, IEventDebug, DynamicLibraryUnload),
    QV_EVENT(DebugEvents, IEventDebug, ThreadCreate),
    QV_EVENT(DebugEvents, IEventDebug, ThreadExit),
    QV_EVENT(DebugEvents, IEventDebug, CoredumpCompleted),
    QV_EVENT(DebugEvents, IEventDebug, CoredumpInProgress),
    QV_EVENT(DebugEvents, IEventDebug, ProcessLoading),
    QV_EVENT(DebugEvents, IEventDebug2, LoadExec),
    QV_EVENT(DebugEvents, IEventDebug2, LoadExecFail),
    QV_EVENT(DebugEvents, IEventDebug2, LoadExecTimeout),
    QV_EVENT(DebugEvents, IEventDebug2, ApplicationSpawn),
    QV_EVENT(DebugEvents, IEventDebug2, ApplicationKill),
    QV_EVENT(DebugEvents, IEventDebug2, ApplicationSuspended),
    QV_EVENT(DebugEvents, IEventDebug2, ApplicationResumed),
    QV_EVENT(DebugEvents, IEventDebug3, TraceFull),
    QV_EVENT(DebugEvents, IEventDebug4, TraceWritingStopped),
};

}  // namespace

std::span<const Route> DebugEventRoutes() { return kRoutes; }

}  // namespace qv
