// Responses for the power of a target.
#pragma once

#include "idl/enums.h"
#include "link/response.h"
#include "messages/requests/power.h"

namespace qv {
// clang-format off

QV_RESPONSE(CPowerOnResponse, CPowerOnRequest);
QV_RESPONSE(CPowerOffResponse, CPowerOffRequest);
QV_RESPONSE(CForcePowerOffResponse, CForcePowerOffRequest);
QV_RESPONSE(CRebootResponse, CRebootRequest);
QV_RESPONSE(CStandbyResponse, CStandbyRequest);

QV_RESPONSE(CPowerStatusResponse, CPowerStatusRequest,
    (ePowerStatus, Status));

QV_RESPONSE(CGetPowerStateResponse, CGetPowerStateRequest,
    (ePowerState, State));

QV_RESPONSE(CGetCachedPowerStateResponse, CGetCachedPowerStateRequest,
    (ePowerState, State));

// clang-format on
}  // namespace qv
