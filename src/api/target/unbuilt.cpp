// Members that are still to come. Each answers E_NOTIMPL until its theme is built.

#include "api/target.h"

STDMETHODIMP CHXZVTarget::MountISOAndSpawnApp(eBlurayMountType, BSTR, BSTR, BSTR, unsigned int, unsigned int, BSTR,
                                              BSTR, eDevice, unsigned int*) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVTarget::MountISOAndSpawnAppArgv(eBlurayMountType, BSTR, BSTR, BSTR, unsigned int, unsigned int,
                                                  VARIANT, BSTR, eDevice, unsigned int*) {
  return E_NOTIMPL;
}
