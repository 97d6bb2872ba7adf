// Members that are still to come. Each answers E_NOTIMPL until its theme is built.

#include "objects/process/process.h"

STDMETHODIMP CHXZVProcess::TriggerCoredump(BSTR, eCoreDumpType) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::get_SyncPrimitives(VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::get_ApplicationObjectInfo(IAppObjectInfo**) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::ApplicationObjects(unsigned int, IAppObjectInfo**) { return E_NOTIMPL; }
