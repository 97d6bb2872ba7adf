// Responses for system software and firmware updates.
#pragma once

#include "link/response.h"
#include "messages/requests/updates.h"

namespace qv {
// clang-format off

QV_RESPONSE(CUpdateKernelResponse, CUpdateKernelRequest);
QV_RESPONSE(CUpdateCpFirmwareResponse, CUpdateCpFirmwareRequest);

// clang-format on
}  // namespace qv
