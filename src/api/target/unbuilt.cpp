// Members that are still to come. Each answers E_NOTIMPL until its theme is built.

#include "api/target.h"

STDMETHODIMP CHXZVTarget::OpenGenericProtocol(unsigned int, IEventGenericProtocol*, IGenericProtocol**) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVTarget::AdviseCacheUpdateEvents(IEventCacheUpdate*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::UnadviseCacheUpdateEvents(IEventCacheUpdate*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::AdviseConsoleOutputEvents(IEventConsoleOutput*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::UnadviseConsoleOutputEvents(IEventConsoleOutput*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::AdviseControllerEvents(IEventController*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::UnadviseControllerEvents(IEventController*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::AdviseDebugEvents(IEventDebug*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::UnadviseDebugEvents(IEventDebug*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::AdviseTargetEvents(IEventTarget*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::UnadviseTargetEvents(IEventTarget*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::AdviseEventViewerEvents(IEventViewer*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::UnadviseEventViewerEvents(IEventViewer*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::UnadviseGenericProtocolEvents(IEventGenericProtocol*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::AdviseChunkstreamEvents(IEventChunkstream*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::UnadviseChunkstreamEvents(IEventChunkstream*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::AdviseProcessLockEvents(IEventProcessLock*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::UnadviseProcessLockEvents(IEventProcessLock*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::AdviseHighFreqFileCopyEvents(IEventHighFreqFileCopy*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::UnadviseHighFreqFileCopyEvents(IEventHighFreqFileCopy*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::AdviseLowFreqFileCopyEvents(IEventLowFreqFileCopy*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::UnadviseLowFreqFileCopyEvents(IEventLowFreqFileCopy*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::MountISOAndSpawnApp(eBlurayMountType, BSTR, BSTR, BSTR, unsigned int, unsigned int, BSTR,
                                              BSTR, eDevice, unsigned int*) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVTarget::MountISOAndSpawnAppArgv(eBlurayMountType, BSTR, BSTR, BSTR, unsigned int, unsigned int,
                                                  VARIANT, BSTR, eDevice, unsigned int*) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVTarget::LoadProcess(eDevice, BSTR, unsigned int, unsigned int, BSTR, BSTR, IProcess**) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVTarget::LoadProcessArgv(eDevice, BSTR, unsigned int, unsigned int, VARIANT, BSTR, IProcess**) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVTarget::LoadProcessEx(eDevice, BSTR, unsigned int, unsigned int, BSTR, BSTR, BSTR, IProcess**) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVTarget::LoadProcessExArgv(eDevice, BSTR, unsigned int, unsigned int, VARIANT, BSTR, BSTR,
                                            IProcess**) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVTarget::RequestProcessLock(unsigned int, BSTR, BSTR*, BSTR*, VARIANT_BOOL*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::ReleaseProcessLock(unsigned int) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::IsProcessLocked(unsigned int, BSTR*, VARIANT_BOOL*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::TransferProcessLock(unsigned int, VARIANT_BOOL, BSTR) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::ReclaimProcessLock(unsigned int, VARIANT_BOOL) { return E_NOTIMPL; }
