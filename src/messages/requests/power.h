// Requests for the power of a target. All are addressed to a target.
#pragma once

#include "link/request.h"

namespace qv {
// clang-format off

QV_REQUEST(CPowerOnRequest, 0x1D81ED4F, L"POWER_ON");
template <> inline constexpr const wchar_t* kProgressText<CPowerOnRequest> = L"Powering on";
template <> inline constexpr int32_t kConnectionDelta<CPowerOnRequest> = +1;

QV_REQUEST(CPowerOffRequest, 0x4DBF968D, L"POWER_OFF");
template <> inline constexpr const wchar_t* kProgressText<CPowerOffRequest> = L"Powering off";

QV_REQUEST(CForcePowerOffRequest, 0x1501241C, L"FORCE_POWER_OFF");

QV_REQUEST(CRebootRequest, 0x4E815750, L"REBOOT",
    (uint32_t, RequestId));  // Always 0; not the request id of the header.
template <> inline constexpr const wchar_t* kProgressText<CRebootRequest> = L"Rebooting";

QV_REQUEST(CStandbyRequest, 0x0E9109FA, L"STANDBY");
template <> inline constexpr const wchar_t* kProgressText<CStandbyRequest> = L"Going into standby";

QV_REQUEST(CPowerStatusRequest, 0x463E6016, L"POWER_STATUS");
QV_REQUEST(CGetPowerStateRequest, 0x34FE8893, L"GET_POWER_STATE");
QV_REQUEST(CGetCachedPowerStateRequest, 0x60E1FAAB, L"GET_CACHED_POWER_STATE");

// clang-format on
}  // namespace qv
