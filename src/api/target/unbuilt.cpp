// Members that are still to come. Each answers E_NOTIMPL until its theme is built.

#include "api/target.h"

STDMETHODIMP CHXZVTarget::AdviseDebugEvents(IEventDebug*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::UnadviseDebugEvents(IEventDebug*) { return E_NOTIMPL; }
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
