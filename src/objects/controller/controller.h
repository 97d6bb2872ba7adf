// The controller object: records and plays back the controller input of one target. It keeps no state of its own:
// recording and playback live in the server, and every method is one request for the target.
#pragma once

#include <chrono>
#include <memory>

#include "boundary/linked.h"
#include "com/object.h"
#include "idl/controller.h"

class CHXZVController : public com::Object<IController, IController2, IController3, ISupportErrorInfo>,
                        public qv::Linked<qv::CHXPrivateAPI> {
 public:
  // How long PlaybackData waits for the server's answer.
  static constexpr std::chrono::milliseconds kPlaybackWait{30000};

  CHXZVController(uint32_t handle, std::shared_ptr<qv::CHXPrivateAPI> api,
                  std::chrono::milliseconds playback_wait = kPlaybackWait)
      : Linked(handle, std::move(api)), playback_wait_(playback_wait) {}

  STDMETHODIMP StartRecording(unsigned int uDevices) override;
  STDMETHODIMP StopRecording() override;
  STDMETHODIMP StartPlayback(unsigned int uDevices) override;
  STDMETHODIMP StopPlayback() override;
  // Takes a VT_ARRAY|VT_DISPATCH of IControllerState objects only, and sends their bytes in that order. When no answer
  // has come within the wait, it fails with HXAPI_WAIT_ERROR; the late answer is dropped. Otherwise the result is the
  // server's verdict on the playback.
  STDMETHODIMP PlaybackData(unsigned int uNotificationThreshold, VARIANT arrData) override;
  STDMETHODIMP AllocControllerData(IControllerData** ppData) override;
  STDMETHODIMP AllocControllerState(IControllerState** ppData) override;
  STDMETHODIMP AllocTouchData(ITouchData** ppData) override;
  STDMETHODIMP AllocTouchPoint(ITouchPoint** ppData) override;
  STDMETHODIMP AllocSyncPoint(ISyncPoint** ppData) override;
  STDMETHODIMP AllocControllerConnectivity(IControllerConnectivity** ppData) override;

  // S_OK for IController and IController2 only. IController3 fails in the same way, but has never claimed to.
  STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) override;

 private:
  // A new value object, once the link has been checked.
  template <class I>
  HRESULT Alloc(HRESULT (*alloc)(I**), I** out) const {
    return qv::Guarded([&] {
      Kit();
      return alloc(out);
    });
  }

  const std::chrono::milliseconds playback_wait_;
};

// A new controller for the target, as IController. E_POINTER for a null `out`.
HRESULT CreateControllerObject(IController** out, uint32_t handle, std::shared_ptr<qv::CHXPrivateAPI> api);
