// Members that are still to come. Each answers E_NOTIMPL until its theme is built.

#include "objects/process/process.h"

STDMETHODIMP CHXZVProcess::get_Id(unsigned int*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::Attach(unsigned int) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::Detach(unsigned int) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::Suspend(IProcessInfo**, VARIANT*, VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::Resume(VARIANT, VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::Kill() { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::CancelCoredump() { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::TriggerCoredump(BSTR, eCoreDumpType) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::SendConsoleInput(eConsoleOutputPort, BSTR) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::ReadGpuInfo(unsigned int, VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::DumpVRInfo() { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::GetMemory(UINT64, unsigned int, unsigned int*, VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::SetMemory(UINT64, VARIANT, unsigned int*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::SetSoftwareBreakpoint(unsigned int, UINT64, eSoftwareBreakPtAttr, unsigned int, VARIANT,
                                                 VARIANT*, unsigned int*) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVProcess::ClearSoftwareBreakpoint(unsigned int) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::AllocateExecutablePage(unsigned int, UINT64*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::AllocateDataPage(unsigned int, UINT64*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::SetHardwareBreakpoint(UINT64, eHardwareBreakPtFlags, unsigned int, unsigned int*) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVProcess::ClearHardwareBreakpoint(unsigned int) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::ScatteredReadMemory(SAFEARRAY*, SAFEARRAY**) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::ScatteredWriteMemory(SAFEARRAY*, VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::DeallocateExecutablePage(UINT64) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::DeallocateDataPage(UINT64) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::DeallocateExecutablePageEx(UINT64, unsigned int) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::DeallocateDataPageEx(UINT64, unsigned int) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::AllocateExecutablePageEx(unsigned int, unsigned int, BSTR, UINT64*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::AllocateDataPageEx(unsigned int, unsigned int, BSTR, UINT64*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::AllocateExecutablePageEx2(unsigned int, unsigned int, BSTR, UINT64, UINT64, UINT64*) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVProcess::AllocateDataPageEx2(unsigned int, unsigned int, BSTR, UINT64, UINT64, UINT64*) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVProcess::get_SoftwareBreakpoints(VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::get_ThreadInfoSnapshot(VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::get_Modules(VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::get_HardwareBreakpoints(VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::get_SocketInfo(VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::get_VirtualMemoryInfo(VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::get_Files(VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::get_SyncPrimitives(VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::get_ApplicationObjectInfo(IAppObjectInfo**) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::ApplicationObjects(unsigned int, IAppObjectInfo**) { return E_NOTIMPL; }
