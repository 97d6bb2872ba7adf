#include "api/target.h"
#include "boundary/conversions.h"
#include "messages/responses/connection.h"
#include "messages/responses/power.h"
#include "messages/responses/target_registry.h"

namespace {

eDisplayPowerState PowerStateToDisplayPowerState(ePowerState state) {
  switch (state) {
    case POWER_STATE_TELVO_READY:
    case POWER_STATE_KPX_READY:
      return DISPLAY_POWER_ON;
    case POWER_STATE_SHUTDOWN_STARTED:
    case POWER_STATE_GAME_SHUTDOWN_OFF:
    case POWER_STATE_REBOOT_STARTED:
    case POWER_STATE_GAMES_SHUTDOWN_REBOOT:
    case POWER_STATE_ULP_MANAGER_EXITING_REBOOT:
      return DISPLAY_POWER_POWERING_OFF;
    case POWER_STATE_STANDBY_STARTED:
    case POWER_STATE_GAMES_SHUTDOWN_STANDBY:
    case POWER_STATE_ULP_MANAGER_EXITING_STANDBY:
    case POWER_STATE_SUSPEND_STARTED:
    case POWER_STATE_APPS_SUSPENDED:
    case POWER_STATE_ULP_MANAGER_SUSPENDING:
      return DISPLAY_POWER_GOING_INTO_REST_MODE;
    case POWER_STATE_STANDBY:
      return DISPLAY_POWER_REST_MODE_STANDBY;
    case POWER_STATE_MAIN_ON_STANDBY:
      return DISPLAY_POWER_REST_MODE_MAIN_ON_STANDBY;
    case POWER_STATE_SUSPEND:
      return DISPLAY_POWER_REST_MODE_SUSPEND;
    case POWER_STATE_TELVO_RESUME_AND_WAIT:
    case POWER_STATE_BOOTING:
      return DISPLAY_POWER_POWERING_ON;
    case POWER_STATE_ULP_MANAGER_EXITING_OFF:
    case POWER_STATE_OFF:
    case POWER_STATE_CP_SHUTDOWN_STARTED:
    case POWER_STATE_CP_READY:
    case POWER_STATE_REBOOT:
    case POWER_STATE_CP_REBOOT_STARTED:
      return DISPLAY_POWER_OFF;
    default:
      return DISPLAY_POWER_UNKNOWN;
  }
}

// The display state of a state that the target's own method reads; that method reports its own failure.
template <class Read>
HRESULT ToDisplayPowerState(Read read, eDisplayPowerState* out) {
  ePowerState state = POWER_STATE_UNKNOWN;
  const HRESULT hr = read(&state);
  return FAILED(hr) ? hr : qv::Out(out, PowerStateToDisplayPowerState(state));
}

}  // namespace

HRESULT CreateTargetObject(ITarget** out, uint32_t handle, std::shared_ptr<qv::CHXZVPrivateAPI> api) {
  return qv::OutNew<CHXZVTarget>(out, handle, std::move(api));
}

HRESULT CreateTargetDispatch(IDispatch** out, uint32_t handle, std::shared_ptr<qv::CHXZVPrivateAPI> api) {
  return qv::OutNew<CHXZVTarget>(out, handle, std::move(api));
}

namespace qv {

void TargetsToVariant(const std::vector<uint32_t>& handles, VARIANT* out, const std::shared_ptr<CHXZVPrivateAPI>& api) {
  MakeObjectArray(out, handles, [&](uint32_t handle) { return com::Make<CHXZVTarget>(handle, api); });
}

}  // namespace qv

STDMETHODIMP CHXZVTarget::get_Handle(unsigned int* pVal) {
  return qv::Guarded([&] { return qv::Out(pVal, handle()); });
}

STDMETHODIMP CHXZVTarget::Connect() { return Command(qv::CTargetConnectRequest{}); }
STDMETHODIMP CHXZVTarget::Disconnect() { return Command(qv::CTargetDisconnectRequest{}); }
STDMETHODIMP CHXZVTarget::ForceDisconnect() { return Command(qv::CForceDisconnectRequest{}); }
STDMETHODIMP CHXZVTarget::ConnectForNotifications() { return Command(qv::CConnectForNotificationsRequest{}); }
STDMETHODIMP CHXZVTarget::DisconnectFromNotifications() { return Command(qv::CDisconnectFromNotificationsRequest{}); }
STDMETHODIMP CHXZVTarget::RequestConnection() { return Command(qv::CRequestConnectionRequest{}); }
STDMETHODIMP CHXZVTarget::ReleaseConnection() { return Command(qv::CReleaseConnectionRequest{}); }
STDMETHODIMP CHXZVTarget::PowerOn() { return Command(qv::CPowerOnRequest{}); }
STDMETHODIMP CHXZVTarget::PowerOff() { return Command(qv::CPowerOffRequest{}); }
STDMETHODIMP CHXZVTarget::Reboot() { return Command(qv::CRebootRequest{0}); }
STDMETHODIMP CHXZVTarget::ForcePowerOff() { return Command(qv::CForcePowerOffRequest{}); }
STDMETHODIMP CHXZVTarget::Standby() { return Command(qv::CStandbyRequest{}); }
STDMETHODIMP CHXZVTarget::CancelCurrentCommand() { return Command(qv::CCancelCurrentCommandRequest{}); }
STDMETHODIMP CHXZVTarget::CancelMyCommands() { return Command(qv::CCancelMyCommandsRequest{}); }

// Not offered. The thread's error information is cleared, so that no earlier description is read as this one's.
STDMETHODIMP CHXZVTarget::Suspend() {
  SetErrorInfo(0, nullptr);
  return E_NOTIMPL;
}

STDMETHODIMP CHXZVTarget::get_PowerStatus(ePowerStatus* pStatus) {
  return Property(pStatus, qv::CPowerStatusRequest{}, &qv::CPowerStatusResponse::Status);
}

STDMETHODIMP CHXZVTarget::get_ConnectionState(eConnectionState* peConnectionState) {
  return Query(peConnectionState, qv::CConnectionStateRequest{}, &qv::CConnectionStateResponse::ConnectionState);
}

STDMETHODIMP CHXZVTarget::get_ConnectionInfo(BSTR* pVal) {
  return Property(pVal, qv::CGetConnectionInfoRequest{}, &qv::CGetConnectionInfoResponse::ConnectionInfo);
}

STDMETHODIMP CHXZVTarget::get_IsBusy(VARIANT_BOOL* pbBusy) {
  return Property(pbBusy, qv::CGetTargetBusyStateRequest{}, &qv::CGetTargetBusyStateResponse::IsBusy);
}

STDMETHODIMP CHXZVTarget::PowerState(ePowerState* pPowerState) {
  return Query(pPowerState, qv::CGetPowerStateRequest{}, &qv::CGetPowerStateResponse::State);
}

STDMETHODIMP CHXZVTarget::CachedPowerState(ePowerState* pPowerState) {
  return Query(pPowerState, qv::CGetCachedPowerStateRequest{}, &qv::CGetCachedPowerStateResponse::State);
}

STDMETHODIMP CHXZVTarget::CachedIsUsbConnected(VARIANT_BOOL* pbUsbConnected) {
  return Query(pbUsbConnected, qv::CCachedIsUsbConnectedRequest{}, &qv::CCachedIsUsbConnectedResponse::Connected);
}

STDMETHODIMP CHXZVTarget::DisplayPowerState(eDisplayPowerState* pPowerState) {
  return qv::Guarded([&] {
    Kit();
    qv::RequirePointer(pPowerState);
    throw qv::Silent{ToDisplayPowerState([this](ePowerState* state) { return PowerState(state); }, pPowerState)};
  });
}

STDMETHODIMP CHXZVTarget::CachedDisplayPowerState(eDisplayPowerState* pPowerState) {
  return qv::Guarded([&] {
    Kit();
    qv::RequirePointer(pPowerState);
    throw qv::Silent{ToDisplayPowerState([this](ePowerState* state) { return CachedPowerState(state); }, pPowerState)};
  });
}

STDMETHODIMP CHXZVTarget::Delete() {
  return qv::Guarded([&] { Kit().ToServer().Call(qv::CDeleteTargetRequest{handle()}); });
}
