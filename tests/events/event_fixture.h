// Sinks that record what the library hands them, and checks of the event objects they were given.
#pragma once

#include <algorithm>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "api/api_fixture.h"
#include "com/object.h"
#include "com/sync.h"
#include "link/deadline.h"
#include "support/arrays.h"

// One call of a sink method.
struct Delivery {
  std::wstring method;
  com::Ptr<IUnknown> event;
  DWORD thread = 0;
};

// The calls of one or more sinks, in the order in which they came.
class Deliveries {
 public:
  // Without `keep`, the calls are only counted, and their events released at once: for runs too long to keep them.
  explicit Deliveries(bool keep = true) : keep_(keep) {}

  void Add(Delivery delivery) {
    {
      std::lock_guard lock(mutex_);
      ++count_;
      if (keep_) calls_.push_back(std::move(delivery));
    }
    changed_.notify_all();
  }

  // Fails the test, by throwing, when fewer than `count` calls come.
  std::vector<Delivery> WaitFor(size_t count) {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_until(lock, qv::DeadlineAfter(kTestPatience), [&] { return count_ >= count; })) {
      throw std::runtime_error("Too few sink calls: " + std::to_string(count_));
    }
    return calls_;
  }

  size_t Count() const {
    std::lock_guard lock(mutex_);
    return count_;
  }

  std::vector<Delivery> Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
  }

  std::vector<std::wstring> Methods() const {
    std::vector<std::wstring> methods;
    for (const Delivery& call : Calls()) methods.push_back(call.method);
    return methods;
  }

 private:
  const bool keep_;
  mutable com::Mutex mutex_;
  com::Condition changed_;
  size_t count_ = 0;
  std::vector<Delivery> calls_;
};

// A sink of all the listed interfaces. Before a call is recorded, `action` runs in it; `result` is what it returns.
// QueryInterface refuses the interfaces in `refused`, which may change at any time.
template <class... Interfaces>
class RecordingSink : public com::Object<Interfaces...> {
 public:
  explicit RecordingSink(Deliveries& deliveries) : deliveries_(deliveries) {}
  ~RecordingSink() override {
    if (on_destroyed) on_destroyed();
  }

  STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
    {
      std::lock_guard lock(mutex_);
      if (refused_.contains(iid)) {
        if (object) *object = nullptr;
        return E_NOINTERFACE;
      }
    }
    return com::Object<Interfaces...>::QueryInterface(iid, object);
  }

  void Refuse(const IID& iid) {
    std::lock_guard lock(mutex_);
    refused_.insert(iid);
  }
  void Accept(const IID& iid) {
    std::lock_guard lock(mutex_);
    refused_.erase(iid);
  }

  std::function<void(const Delivery&)> action;
  std::function<void()> on_destroyed;
  HRESULT result = S_OK;

 protected:
  HRESULT Record(const wchar_t* method, IUnknown* event) {
    Delivery delivery{method, event, GetCurrentThreadId()};
    if (action) action(delivery);
    deliveries_.Add(std::move(delivery));
    return result;
  }

 private:
  struct Less {
    bool operator()(const IID& left, const IID& right) const { return memcmp(&left, &right, sizeof left) < 0; }
  };

  Deliveries& deliveries_;
  com::Mutex mutex_;
  std::set<IID, Less> refused_;
};

#define RECORD(Method, Event) \
  STDMETHODIMP Method(Event* pEvent) override { return Record(L"" #Method, pEvent); }

class TargetSink : public RecordingSink<IEventTarget, IEventTarget2, IEventTarget3, IEventTarget4, IEventTarget5,
                                        IEventTarget6, IEventTarget7, IEventTarget8, IEventTarget9> {
 public:
  using RecordingSink::RecordingSink;
  RECORD(OnProgress, IProgressEvent)
  RECORD(OnConnect, IConnectEvent)
  RECORD(OnDisconnect, IDisconnectEvent)
  RECORD(OnFileServingRootChanged, IFileServingRootChangedEvent)
  RECORD(OnFileServingCaseSensitivityChanged, IFileServingCaseSensitivityChangedEvent)
  RECORD(OnPowerState, IPowerStateEvent)
  RECORD(OnSettingsChanged, ISettingsChangedEvent)
  RECORD(OnForceDisconnected, IForceDisconnectedEvent)
  RECORD(OnForcedPowerOff, IForcedPowerOffEvent)
  RECORD(OnUpdateProgress, IUpdateProgressEvent)
  RECORD(OnUpdateError, IUpdateErrorEvent)
  RECORD(OnExpiryTime, IExpiryTimeEvent)
  RECORD(OnConnected, IConnectedEvent)
  RECORD(OnBusy, IBusyEvent)
  RECORD(OnIdle, IIdleEvent)
  RECORD(OnNameUpdate, INameUpdateEvent)
  RECORD(OnMultiPhaseProgress, IMultiPhaseProgressEvent)
  RECORD(OnMultiPhaseProgressError, IMultiPhaseProgressErrorEvent)
  RECORD(OnRebootIntoReleaseMode, IRebootIntoReleaseModeEvent)
  RECORD(OnSaveDataProgress, ISaveDataProgressEvent)
  RECORD(OnSaveDataError, ISaveDataErrorEvent)
  RECORD(OnSaveDataTimeout, ISaveDataTimeoutEvent)
  RECORD(OnMountProgress, IMountProgressEvent)
  RECORD(OnUnmountProgress, IUnmountProgressEvent)
  RECORD(OnMountError, IMountErrorEvent)
  RECORD(OnUnmountError, IUnmountErrorEvent)
  RECORD(OnUsbStatus, IUsbStatusEvent)
  RECORD(OnHostNameChanged, IHostNameChangedEvent)
  RECORD(OnDisplayPowerState, IDisplayPowerStateEvent)
  RECORD(OnUsbMassStorageStatus, IUsbMassStorageStatusEvent)
  RECORD(OnMountBdProgress, IMountBdProgressEvent)
  RECORD(OnUnmountBdProgress, IUnmountBdProgressEvent)
  RECORD(OnMountBdError, IMountBdErrorEvent)
  RECORD(OnUnmountBdError, IUnmountBdErrorEvent)
  RECORD(OnAppDataUnmounted, IAppDataUnmountedEvent)
  RECORD(OnMoveTitleProgress, IMoveTitleProgressEvent)
  RECORD(OnMoveTitleError, IMoveTitleErrorEvent)
  RECORD(OnMoveTitleTimeout, IMoveTitleTimeoutEvent)
};

class ServerSink : public RecordingSink<IEventServer, IEventServer2, IEventServer3, IEventServer4, IEventServer5,
                                        IEventServer6, IEventServer7> {
 public:
  using RecordingSink::RecordingSink;
  RECORD(OnTargetAdded, ITargetAddedEvent)
  RECORD(OnTargetDeleted, ITargetDeletedEvent)
  RECORD(OnDefaultTargetChanged, IDefaultTargetChangedEvent)
  RECORD(OnTargetFindProgress, ITargetFindProgressEvent)
  RECORD(OnFileSkippedError, IFileSkippedErrorEvent)
  RECORD(OnUsbTargetPluggedIn, IUsbTargetPluggedInEvent)
  RECORD(OnVeranthTargetFindProgress, IVeranthTargetFindProgressEvent)
  RECORD(OnUsbTargetUnplugged, IUsbTargetUnpluggedEvent)
  RECORD(OnIpChanged, IIpChangedEvent)
  RECORD(OnCommsDisconnect, ICommsDisconnectEvent)
};

class ConsoleOutputSink : public RecordingSink<IEventConsoleOutput> {
 public:
  using RecordingSink::RecordingSink;
  RECORD(OnConsoleOutput, IConsoleOutputEvent)
  RECORD(OnBufferReady, IBufferReadyEvent)
};

class CacheUpdateSink : public RecordingSink<IEventCacheUpdate> {
 public:
  using RecordingSink::RecordingSink;
  RECORD(OnCacheUpdate, ICacheUpdateEvent)
  RECORD(OnCacheCleared, ICacheClearedEvent)
};

class LowFreqFileCopySink : public RecordingSink<IEventLowFreqFileCopy> {
 public:
  using RecordingSink::RecordingSink;
  RECORD(OnFileCopyStart, IFileCopyStartEvent)
  RECORD(OnFileCopyEnd, IFileCopyEndEvent)
  RECORD(OnFileCopyOverallProgress, IFileCopyOverallProgressEvent)
};

class HighFreqFileCopySink : public RecordingSink<IEventHighFreqFileCopy> {
 public:
  using RecordingSink::RecordingSink;
  RECORD(OnFileCopySkipped, IFileCopySkippedEvent)
  RECORD(OnFileCopyProgress, IFileCopyProgressEvent)
  RECORD(OnFileCopyProgressError, IFileCopyProgressErrorEvent)
};

class ChunkstreamSink : public RecordingSink<IEventChunkstream, IEventChunkstream2> {
 public:
  using RecordingSink::RecordingSink;
  RECORD(OnFileError, IFileErrorEvent)
  RECORD(OnStatusUpdate, IStatusUpdateEvent)
  RECORD(OnChunkstreamDownloadProgress, IChunkstreamDownloadProgressEvent)
  RECORD(OnChunkstreamDownloadError, IChunkstreamDownloadErrorEvent)
  RECORD(OnChunkstreamDownloadTimeout, IChunkstreamDownloadTimeoutEvent)
};

class ProcessLockSink : public RecordingSink<IEventProcessLock> {
 public:
  using RecordingSink::RecordingSink;
  RECORD(OnLockRelease, ILockReleaseEvent)
  RECORD(OnLockStatusChanged, ILockStatusChangedEvent)
  RECORD(OnOwnershipRequest, IOwnershipRequestEvent)
};

class ViewerSink : public RecordingSink<IEventViewer> {
 public:
  using RecordingSink::RecordingSink;
  RECORD(OnNotificationEvent, INotificationEventEvent)
  RECORD(OnEventViewerXMLChanged, IEventViewerXMLChangedEvent)
  RECORD(OnEventFilterChanged, IEventFilterChangedEvent)
  RECORD(OnQueryError, IQueryErrorEvent)
};

class DebugSink : public RecordingSink<IEventDebug, IEventDebug2, IEventDebug3, IEventDebug4> {
 public:
  using RecordingSink::RecordingSink;
  RECORD(OnStopNotification, IStopNotificationEvent)
  RECORD(OnProcessCreate, IProcessCreateEvent)
  RECORD(OnProcessExit, IProcessExitEvent)
  RECORD(OnProcessKill, IProcessKillEvent)
  RECORD(OnDynamicLibraryLoad, IDynamicLibraryLoadEvent)
  RECORD(OnDynamicLibraryUnload, IDynamicLibraryUnloadEvent)
  RECORD(OnThreadCreate, IThreadCreateEvent)
  RECORD(OnThreadExit, IThreadExitEvent)
  RECORD(OnCoredumpCompleted, ICoredumpCompletedEvent)
  RECORD(OnCoredumpInProgress, ICoredumpInProgressEvent)
  RECORD(OnProcessLoading, IProcessLoadingEvent)
  RECORD(OnApplicationSpawn, IApplicationSpawnEvent)
  RECORD(OnApplicationKill, IApplicationKillEvent)
  RECORD(OnApplicationSuspended, IApplicationSuspendedEvent)
  RECORD(OnApplicationResumed, IApplicationResumedEvent)
  RECORD(OnLoadExec, ILoadExecEvent)
  RECORD(OnLoadExecFail, ILoadExecFailEvent)
  RECORD(OnLoadExecTimeout, ILoadExecTimeoutEvent)
  RECORD(OnTraceFull, ITraceFullEvent)
  RECORD(OnTraceWritingStopped, ITraceWritingStoppedEvent)
};

class GenericProtocolSink : public RecordingSink<IEventGenericProtocol> {
 public:
  using RecordingSink::RecordingSink;
  RECORD(OnProtocolStatus, IProtocolStatusEvent)
};

class ControllerSink : public RecordingSink<IEventController, IEventController2> {
 public:
  using RecordingSink::RecordingSink;
  RECORD(OnRecordedData, IRecordedDataEvent)
  RECORD(OnDataReady, IDataReadyEvent)
  RECORD(OnRecordingEnded, IRecordingEndedEvent)
};

// The references that the object has, the caller's included.
template <class T>
ULONG References(T* object) {
  object->AddRef();
  return object->Release();
}

// The references that the object has once they have come down to `expected`, or, after the test's patience, the
// references that it still has. A delivery under way holds its sinks until it ends.
template <class T>
ULONG ReferencesSettleAt(T* object, ULONG expected) {
  const auto deadline = std::chrono::steady_clock::now() + kTestPatience;
  ULONG references = References(object);
  while (references != expected && std::chrono::steady_clock::now() < deadline) {
    Sleep(1);
    references = References(object);
  }
  return references;
}

// A condition that one thread waits for and another makes true.
class Signal {
 public:
  void Set() {
    {
      std::lock_guard lock(mutex_);
      set_ = true;
    }
    changed_.notify_all();
  }
  // Fails the test, by throwing, when nobody sets it.
  void Wait() {
    std::unique_lock lock(mutex_);
    if (!changed_.wait_until(lock, qv::DeadlineAfter(kTestPatience), [this] { return set_; })) {
      throw std::runtime_error("A signal did not come");
    }
  }

 private:
  com::Mutex mutex_;
  com::Condition changed_;
  bool set_ = false;
};

// ---- Checks of event objects

// A check of one property of an event object.
using Check = std::function<void(IUnknown* event)>;

// The property read through the vtable of the event's interface I is `expected`: a number or enumeration, a
// VARIANT_BOOL, a std::wstring for a BSTR, or a vector of bytes, numbers or strings for an array. Without a place for
// it, the getter fails with E_POINTER.
template <class I, class T, class V>
Check Is(HRESULT (STDMETHODCALLTYPE I::*getter)(T*), V expected) {
  return [getter, expected](IUnknown* event) {
    com::Ptr<I> typed;
    ASSERT_EQ(S_OK, event->QueryInterface(__uuidof(I), reinterpret_cast<void**>(typed.GetAddressOf())));
    EXPECT_EQ(E_POINTER, (typed.Get()->*getter)(nullptr));
    if constexpr (std::is_same_v<T, BSTR>) {
      com::Bstr value;
      ASSERT_EQ(S_OK, (typed.Get()->*getter)(value.Receive()));
      ASSERT_NE(nullptr, value.get());
      EXPECT_EQ(std::wstring_view(expected), value.view());
    } else if constexpr (std::is_same_v<T, VARIANT>) {
      com::Variant value;
      ASSERT_EQ(S_OK, (typed.Get()->*getter)(value.Receive()));
      if constexpr (std::is_base_of_v<std::vector<uint8_t>, V>) {
        EXPECT_EQ(std::vector<uint8_t>(expected), ElementsOf<uint8_t>(value.get(), VT_UI1));
      } else if constexpr (std::is_same_v<V, std::vector<uint32_t>>) {
        EXPECT_EQ(expected, ElementsOf<uint32_t>(value.get(), VT_UI4));
      } else {
        EXPECT_EQ(expected, StringsOf(value.get()));
      }
    } else {
      T value{};
      ASSERT_EQ(S_OK, (typed.Get()->*getter)(&value));
      EXPECT_EQ(static_cast<T>(expected), value);
    }
  };
}

// The payload of a CGenericProgressNotification, with consecutive numbers from `first`, and the checks of its six
// properties.
inline Bytes ProgressBytes(std::wstring_view description, uint32_t first) {
  return Bytes().WString(description).U32(first).U32(first + 1).U32(first + 2).U32(first + 3).U32(first + 4);
}
template <class I>
std::vector<Check> ProgressIs(std::wstring description, uint32_t first) {
  return {Is(&I::get_Description, description), Is(&I::get_Phase, first),     Is(&I::get_NumberOfPhases, first + 1),
          Is(&I::get_Percentage, first + 2),    Is(&I::get_Flags, first + 3), Is(&I::get_EstimatedDuration, first + 4)};
}

// The payload of a CErrorNotification; IsOriginator is sent as 3.
inline Bytes ErrorBytes(uint32_t result, uint32_t raw_result) { return Bytes().U32(result).U32(raw_result).U32(3); }
template <class I>
std::vector<Check> ErrorIs(uint32_t result, uint32_t raw_result) {
  return {Is(&I::get_Result, result), Is(&I::get_RawResult, raw_result)};
}

template <class... Lists>
std::vector<Check> Join(Lists... lists) {
  std::vector<Check> joined;
  (joined.insert(joined.end(), lists.begin(), lists.end()), ...);
  return joined;
}

// A notification of a family, and what its sink method must see.
struct EventCase {
  uint32_t type_id;
  Bytes payload;
  std::wstring method;
  std::vector<Check> checks;
};

// The library hands each event to its sink as an object that also answers for IDispatch, and never for
// ISupportErrorInfo: event objects leave no error information.
inline void ExpectEvent(const EventCase& expected, const Delivery& delivery) {
  SCOPED_TRACE(testing::Message() << std::hex << expected.type_id);
  EXPECT_EQ(expected.method, delivery.method);
  com::Ptr<IUnknown> other;
  EXPECT_EQ(S_OK, delivery.event->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(other.GetAddressOf())));
  EXPECT_EQ(E_NOINTERFACE,
            delivery.event->QueryInterface(IID_ISupportErrorInfo, reinterpret_cast<void**>(other.GetAddressOf())));
  for (const Check& check : expected.checks) check(delivery.event.Get());
}

class EventTest : public ApiTest {
 protected:
  static constexpr uint32_t kRequestTargetEvents = 0x3274182A;
  static constexpr uint32_t kCancelTargetEvents = 0x1687CEC7;
  static constexpr uint32_t kRequestDebugEvents = 0x03D58ACA;
  static constexpr uint32_t kCancelDebugEvents = 0x48CE61C7;

  // Advises the sink for the target's events, with the server's consent.
  void AdviseTarget(ITarget* target, IEventTarget* sink) {
    unsigned int handle = 0;
    ASSERT_EQ(S_OK, target->get_Handle(&handle));
    server.Expect(kRequestTargetEvents, handle).Reply();
    ASSERT_EQ(S_OK, target->AdviseTargetEvents(sink));
  }

  Deliveries deliveries;
};
