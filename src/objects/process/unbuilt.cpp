// Members that are still to come. Each answers E_NOTIMPL until its theme is built.

#include "objects/process/process.h"

STDMETHODIMP CHXZVProcess::TriggerCoredump(BSTR, eCoreDumpType) { return E_NOTIMPL; }
