// Members that are still to come. Each answers E_NOTIMPL until its theme is built.

#include "objects/process/process.h"

STDMETHODIMP CHXZVProcess::TriggerCoredump(BSTR, eCoreDumpType) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::GetCompressedMemory(UINT64, unsigned int, unsigned int, VARIANT_BOOL, VARIANT*) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVProcess::GetNetworkEmulationParams(unsigned int, BandwidthControlParam*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::SetNetworkEmulationParamsFromFile(unsigned int, BSTR) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::SetNetworkEmulationParams(unsigned int, BandwidthControlParam) { return E_NOTIMPL; }
STDMETHODIMP CHXZVProcess::SetNetworkEmulationParamsFromOption(unsigned int, unsigned short) { return E_NOTIMPL; }
