// Members that are still to come. Each answers E_NOTIMPL until its theme is built.

#include "objects/thread/thread.h"

STDMETHODIMP CHXZVThread::get_Id(unsigned int*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVThread::Suspend(eThreadState*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVThread::Resume() { return E_NOTIMPL; }
STDMETHODIMP CHXZVThread::GetRegisters(VARIANT, VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVThread::SetRegisters(VARIANT, VARIANT) { return E_NOTIMPL; }
