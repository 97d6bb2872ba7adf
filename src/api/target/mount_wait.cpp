#include "api/target/mount_wait.h"

#include <optional>

#include "com/object.h"
#include "idl/target_events.h"
#include "link/transport_status.h"
#include "messages/responses/media.h"

namespace qv {
namespace {

// A target sink for the length of one mount. Its outcome is the first end that it hears of: a mount event, a
// disconnection of the target, or what the private API object tells it. An end that comes before Wait is kept.
class BlurayMountHandler : public com::Object<IEventTarget, IEventTarget8>, public CEventWait {
 public:
  // Blocks until an end has come, and gives its outcome.
  HRESULT Wait() {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [this] { return outcome_.has_value(); });
    return *outcome_;
  }

  // Whether the end came from the library rather than from the target: the registration then is gone, or its
  // connection is.
  bool EndedByTheLink() {
    std::lock_guard lock(mutex_);
    return by_the_link_;
  }

  void EndWait(HRESULT reason) noexcept override { End(reason, true); }

  STDMETHODIMP OnMountBdProgress(IMountBdProgressEvent* pEvent) override {
    if (!pEvent) return E_POINTER;
    unsigned int percentage = 0, phase = 0, phases = 0;
    if (const HRESULT hr = pEvent->get_Percentage(&percentage); FAILED(hr)) return hr;
    if (const HRESULT hr = pEvent->get_Phase(&phase); FAILED(hr)) return hr;
    if (const HRESULT hr = pEvent->get_NumberOfPhases(&phases); FAILED(hr)) return hr;
    // Phases count from 0. Counted in 64 bits, so that a phase of 0xFFFFFFFF is not the last of none.
    if (percentage == 100 && uint64_t{phase} + 1 == phases) End(S_OK, false);
    return S_OK;
  }

  STDMETHODIMP OnMountBdError(IMountBdErrorEvent* pEvent) override {
    if (!pEvent) return E_POINTER;
    eErrorCode result{};
    const HRESULT read = pEvent->get_Result(&result);
    // An error that reads as a success must not let the application start.
    const HRESULT outcome = static_cast<HRESULT>(result);
    End(FAILED(read) ? read : FAILED(outcome) ? outcome : E_UNEXPECTED, false);
    return S_OK;
  }

  // After these no mount event of the target comes.
  STDMETHODIMP OnDisconnect(IDisconnectEvent*) override { return End(HXAPI_NOT_CONNECTED, false); }
  STDMETHODIMP OnForceDisconnected(IForceDisconnectedEvent*) override { return End(HXAPI_NOT_CONNECTED, false); }
  STDMETHODIMP OnForcedPowerOff(IForcedPowerOffEvent*) override { return End(HXAPI_NOT_CONNECTED, false); }

  STDMETHODIMP OnProgress(IProgressEvent*) override { return S_OK; }
  STDMETHODIMP OnConnect(IConnectEvent*) override { return S_OK; }
  STDMETHODIMP OnFileServingRootChanged(IFileServingRootChangedEvent*) override { return S_OK; }
  STDMETHODIMP OnFileServingCaseSensitivityChanged(IFileServingCaseSensitivityChangedEvent*) override { return S_OK; }
  STDMETHODIMP OnPowerState(IPowerStateEvent*) override { return S_OK; }
  STDMETHODIMP OnSettingsChanged(ISettingsChangedEvent*) override { return S_OK; }
  STDMETHODIMP OnUpdateProgress(IUpdateProgressEvent*) override { return S_OK; }
  STDMETHODIMP OnUpdateError(IUpdateErrorEvent*) override { return S_OK; }
  STDMETHODIMP OnExpiryTime(IExpiryTimeEvent*) override { return S_OK; }
  STDMETHODIMP OnConnected(IConnectedEvent*) override { return S_OK; }
  STDMETHODIMP OnBusy(IBusyEvent*) override { return S_OK; }
  STDMETHODIMP OnIdle(IIdleEvent*) override { return S_OK; }
  STDMETHODIMP OnNameUpdate(INameUpdateEvent*) override { return S_OK; }
  STDMETHODIMP OnMultiPhaseProgress(IMultiPhaseProgressEvent*) override { return S_OK; }
  STDMETHODIMP OnMultiPhaseProgressError(IMultiPhaseProgressErrorEvent*) override { return S_OK; }
  STDMETHODIMP OnUsbMassStorageStatus(IUsbMassStorageStatusEvent*) override { return S_OK; }
  STDMETHODIMP OnUnmountBdProgress(IUnmountBdProgressEvent*) override { return S_OK; }
  STDMETHODIMP OnUnmountBdError(IUnmountBdErrorEvent*) override { return S_OK; }

 private:
  HRESULT End(HRESULT outcome, bool by_the_link) noexcept {
    std::lock_guard lock(mutex_);
    if (!outcome_) {
      outcome_ = outcome;
      by_the_link_ = by_the_link;
    }
    ended_.notify_all();
    return S_OK;
  }

  com::Mutex mutex_;  // Guards outcome_ and by_the_link_.
  com::Condition ended_;
  std::optional<HRESULT> outcome_;
  bool by_the_link_ = false;
};

// Watches the wait for as long as it lives.
class WatchedScope {
 public:
  WatchedScope(CHXZVPrivateAPI& api, CEventWait& wait, uint32_t target) : api_(api), wait_(wait) {
    api_.WatchWait(wait_, target);
  }
  WatchedScope(const WatchedScope&) = delete;
  WatchedScope& operator=(const WatchedScope&) = delete;
  ~WatchedScope() { api_.UnwatchWait(wait_); }

 private:
  CHXZVPrivateAPI& api_;
  CEventWait& wait_;
};

}  // namespace

void MountBlurayAndWait(const std::shared_ptr<CHXZVPrivateAPI>& api, uint32_t target, eBlurayMountType type,
                        const std::wstring& path, const std::wstring& title) {
  const com::Ptr<BlurayMountHandler> handler = com::Make<BlurayMountHandler>();
  IEventTarget* const sink = handler.Get();
  // Watched before it is registered, so that a deletion or a Dispose that comes in between is not missed.
  const WatchedScope watched(*api, *handler.Get(), target);
  api->Advise<TargetEvents>(sink, target);

  CMountBlurayResponse answer;
  uint64_t connection = 0;
  // The subscription is cancelled only where it still stands: not once the connection that carried the mount has gone,
  // where a cancel would only connect again, nor after a Dispose or the target's deletion, which removed it.
  const auto unregister = [&] {
    const bool stands = !handler->EndedByTheLink() && api->IsConnected() && api->ConnectionNumber() == connection;
    com::Catch([&] {
      if (stands) {
        api->UnadviseAndCancel<TargetEvents>(sink, target);
      } else {
        api->Unadvise<TargetEvents>(sink, target);
      }
    });
  };
  const eTransportStatus status = api->SendAndWait(
      target, CMountBlurayRequest{type, BD_MOUNT_FLAG_WAIT_FOR_SPAWN_READY, path, title}, answer, &connection);
  const HRESULT sent = status == TRANSPORT_OK ? static_cast<HRESULT>(answer.Result) : TransportStatusToHResult(status);
  if (FAILED(sent)) {
    unregister();
    throw com::Error(sent, answer.ErrorText);
  }

  api->BindWait(*handler.Get(), connection);
  const HRESULT outcome = handler->Wait();
  unregister();
  com::Check(outcome);
}

}  // namespace qv
