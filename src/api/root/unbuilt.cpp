// Members that are still to come. Each answers E_NOTIMPL until its theme is built.

#include "api/root.h"

STDMETHODIMP CHXZVAPI::AllocControllerData(IControllerData**) { return E_NOTIMPL; }
STDMETHODIMP CHXZVAPI::AllocControllerState(IControllerState**) { return E_NOTIMPL; }
STDMETHODIMP CHXZVAPI::AllocTouchData(ITouchData**) { return E_NOTIMPL; }
STDMETHODIMP CHXZVAPI::AllocTouchPoint(ITouchPoint**) { return E_NOTIMPL; }
STDMETHODIMP CHXZVAPI::AllocSyncPoint(ISyncPoint**) { return E_NOTIMPL; }
STDMETHODIMP CHXZVAPI::AllocControllerConnectivity(IControllerConnectivity**) { return E_NOTIMPL; }
STDMETHODIMP CHXZVAPI::ShowTargetPicker(UINT64, ITarget**) { return E_NOTIMPL; }
STDMETHODIMP CHXZVAPI::FileCopy(VARIANT, BSTR, BSTR, unsigned int, unsigned int*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVAPI::DirectoryCopy(VARIANT, BSTR, BSTR, VARIANT_BOOL, VARIANT_BOOL, unsigned int, unsigned int*) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVAPI::SyncDirectory(VARIANT, BSTR, BSTR, VARIANT_BOOL, unsigned int, unsigned int*) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVAPI::CopyInProgress(VARIANT_BOOL*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVAPI::CancelCopy(unsigned int) { return E_NOTIMPL; }
STDMETHODIMP CHXZVAPI::InstallPackage(VARIANT, BSTR, BSTR, eInstallOption, unsigned int*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVAPI::UpdateKernel(VARIANT, BSTR, BSTR, unsigned int*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVAPI::FileCopyEx(VARIANT, BSTR, BSTR, unsigned int, VARIANT_BOOL, unsigned int*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVAPI::DirectoryCopyEx(VARIANT, BSTR, BSTR, VARIANT_BOOL, VARIANT_BOOL, unsigned int, VARIANT_BOOL,
                                       unsigned int*) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVAPI::SyncDirectoryEx(VARIANT, BSTR, BSTR, VARIANT_BOOL, unsigned int, VARIANT_BOOL, unsigned int*) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVAPI::GetDistributedCopyTargetsById(unsigned int, VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVAPI::InstallPackageEx(VARIANT, BSTR, BSTR, unsigned int, unsigned int, unsigned int*) {
  return E_NOTIMPL;
}
