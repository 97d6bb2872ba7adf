// Members that are still to come. Each answers E_NOTIMPL until its theme is built.

#include "objects/thread/thread.h"
#include "objects/thread/thread_values.h"

STDMETHODIMP CHXZVThreadInfo::get_WaitObject(VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVThread::DecodeASanError(IASanErrorDescription**) { return E_NOTIMPL; }
