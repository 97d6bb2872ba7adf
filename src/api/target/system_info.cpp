#include "api/target.h"
#include "api/values/common_values.h"
#include "api/values/media_values.h"
#include "api/values/target_values.h"
#include "boundary/conversions.h"
#include "messages/responses/file_system.h"
#include "messages/responses/snapshots.h"
#include "messages/responses/target_info.h"

STDMETHODIMP CHXZVTarget::GetSoftwareInfo(VARIANT arrKeys, VARIANT* pSettings) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    std::vector<std::wstring> keys;
    if (arrKeys.vt != VT_EMPTY && arrKeys.vt != VT_NULL) qv::VariantToStringVector(arrKeys, keys);
    return qv::OutArray<CHXZVSetting>(pSettings, kit.Call(qv::CGetSoftwareInfoRequest{std::move(keys)}).Settings);
  });
}

STDMETHODIMP CHXZVTarget::GetSystemClockFrequencies(UINT64* puCPU, UINT64* puTSC) {
  UINT64 nclk = 0;
  return GetSystemClockFrequenciesEx(puCPU, puTSC, &nclk);
}

STDMETHODIMP CHXZVTarget::GetSystemClockFrequenciesEx(UINT64* puCPU, UINT64* puTSC, UINT64* puNCLK) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointers(puCPU, puTSC, puNCLK);
    const auto frequencies = kit.Call(qv::CGetSystemFrequenciesRequest{});
    *puCPU = frequencies.CPUFrequency;
    *puTSC = frequencies.TSCFrequency;
    *puNCLK = frequencies.NCLKFrequency;
  });
}

STDMETHODIMP CHXZVTarget::GetSystemClockTimestamps(UINT64* puTSCValue, UINT64* puTSCFreq, UINT64* puMonotonicClk) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointers(puTSCValue, puTSCFreq, puMonotonicClk);
    const auto timestamps = kit.Call(qv::CGetSystemTimestampsRequest{});
    *puTSCValue = timestamps.TSCValue;
    *puTSCFreq = timestamps.TSCFrequency;
    *puMonotonicClk = timestamps.MonotonicClock;
  });
}

STDMETHODIMP CHXZVTarget::GetTargetSystemTime(UINT64* pTimestamp) {
  return Query(pTimestamp, qv::CGetTargetSystemTimeRequest{}, &qv::CGetTargetSystemTimeResponse::Timestamp);
}

// Refuses a null pointer without error information.
STDMETHODIMP CHXZVTarget::get_RealTimeClock(FILETIME* pFileTime) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    if (!pFileTime) throw qv::Silent{E_POINTER};
    const auto clock = kit.Call(qv::CGetRealTimeClockRequest{});
    pFileTime->dwLowDateTime = clock.FileTimeLow;
    pFileTime->dwHighDateTime = clock.FileTimeHigh;
  });
}

STDMETHODIMP CHXZVTarget::GetTitleSafeAreaInfo(float* pRatio) {
  return Query(pRatio, qv::CGetTitleSafeAreaInfoRequest{}, &qv::CGetTitleSafeAreaInfoResponse::Ratio);
}

STDMETHODIMP CHXZVTarget::GetVideoOutputDisplayMode(UINT64* pDisplayMode) {
  return Query(pDisplayMode, qv::CGetOutputDisplayModeRequest{}, &qv::CGetOutputDisplayModeResponse::DisplayMode);
}

STDMETHODIMP CHXZVTarget::GetHMDVersionInfo(UINT64* pFirmwareVersion, UINT64* pHardwareVersion,
                                            UINT64* pReqdFirmwareVersion) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointers(pFirmwareVersion, pHardwareVersion, pReqdFirmwareVersion);
    const auto versions = kit.Call(qv::CGetHMDVersionInfoRequest{});
    *pFirmwareVersion = versions.FirmwareVersion;
    *pHardwareVersion = versions.HardwareVersion;
    *pReqdFirmwareVersion = versions.RequiredFirmwareVersion;
  });
}

STDMETHODIMP CHXZVTarget::GetDeviceInfo(VARIANT* pDevices) {
  return qv::Guarded(
      [&] { return qv::OutArray<CHXZVDeviceInfo>(pDevices, Kit().Call(qv::CFileSystemDevicesRequest{}).Devices); });
}

STDMETHODIMP CHXZVTarget::get_MemoryRanges(VARIANT* pRanges) {
  return qv::Guarded(
      [&] { return qv::OutArray<CHXZVMemoryRange>(pRanges, Kit().Call(qv::CGetMemoryRangesRequest{}).MemoryRanges); });
}

STDMETHODIMP CHXZVTarget::get_MonoVmInfo(VARIANT* pVal) {
  return qv::Guarded(
      [&] { return qv::OutArray<CHXZVMonoVm>(pVal, Kit().Call(qv::CGetMonoVmInfoRequest{}).MonoVmInfoList); });
}

STDMETHODIMP CHXZVTarget::get_MonoVmLog(BSTR* bstrLog) {
  return Property(bstrLog, qv::CGetMonoVmLogRequest{}, &qv::CGetMonoVmLogResponse::MonoVmLog);
}
