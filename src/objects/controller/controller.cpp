#include "objects/controller/controller.h"

#include "boundary/conversions.h"
#include "messages/responses/controller.h"
#include "objects/controller/controller_values.h"

HRESULT CreateControllerObject(IController** out, uint32_t handle, std::shared_ptr<qv::CHXPrivateAPI> api) {
  return qv::OutNew<CHXZVController>(out, handle, std::move(api));
}

STDMETHODIMP CHXZVController::StartRecording(unsigned int uDevices) {
  return Command(qv::CStartRecordingRequest{static_cast<eControlDevice>(uDevices)});
}

STDMETHODIMP CHXZVController::StopRecording() { return Command(qv::CStopRecordingRequest{}); }

STDMETHODIMP CHXZVController::StartPlayback(unsigned int uDevices) {
  return Command(qv::CStartPlaybackRequest{static_cast<eControlDevice>(uDevices)});
}

STDMETHODIMP CHXZVController::StopPlayback() { return Command(qv::CStopPlaybackRequest{}); }

STDMETHODIMP CHXZVController::PlaybackData(unsigned int uNotificationThreshold, VARIANT arrData) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    // The recorded-data event hands out VT_VARIANT arrays; clients have always had to repack them.
    if (arrData.vt != (VT_ARRAY | VT_DISPATCH)) com::Throw(E_INVALIDARG);
    qv::CPlaybackDataRequest request{uNotificationThreshold, {}};
    for (const auto& state : qv::VariantToInterfaceVector<IControllerState>(arrData)) {
      com::Variant raw;
      com::Check(state->get_RawData(raw.Receive()));
      qv::VariantToBytes(raw.get(), request.Data.emplace_back().Data);
    }
    return static_cast<HRESULT>(kit.CallUntil(request, qv::DeadlineAfter(playback_wait_)).ErrorCode);
  });
}

STDMETHODIMP CHXZVController::AllocControllerData(IControllerData** ppData) {
  return Alloc(AllocControllerDataObject, ppData);
}
STDMETHODIMP CHXZVController::AllocControllerState(IControllerState** ppData) {
  return Alloc(AllocControllerStateObject, ppData);
}
STDMETHODIMP CHXZVController::AllocTouchData(ITouchData** ppData) { return Alloc(AllocTouchDataObject, ppData); }
STDMETHODIMP CHXZVController::AllocTouchPoint(ITouchPoint** ppData) { return Alloc(AllocTouchPointObject, ppData); }
STDMETHODIMP CHXZVController::AllocSyncPoint(ISyncPoint** ppData) { return Alloc(AllocSyncPointObject, ppData); }
STDMETHODIMP CHXZVController::AllocControllerConnectivity(IControllerConnectivity** ppData) {
  return Alloc(AllocControllerConnectivityObject, ppData);
}

STDMETHODIMP CHXZVController::InterfaceSupportsErrorInfo(REFIID iid) {
  return iid == __uuidof(IController) || iid == __uuidof(IController2) ? S_OK : S_FALSE;
}
