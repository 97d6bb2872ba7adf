// Members that are still to come. Each answers E_NOTIMPL until its theme is built.

#include "api/root.h"

STDMETHODIMP CHXZVAPI::LoadCoreDump(BSTR, IEventTarget*, BSTR, ITarget**) { return E_NOTIMPL; }
STDMETHODIMP CHXZVAPI::AdviseServerEvents(IEventServer*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVAPI::UnadviseServerEvents(IEventServer*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVAPI::ShowTargetPicker(UINT64, ITarget**) { return E_NOTIMPL; }
