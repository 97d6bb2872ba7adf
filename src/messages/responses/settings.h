// Responses for target settings.
#pragma once

#include "link/response.h"
#include "link/wire/target_records.h"
#include "messages/requests/settings.h"

namespace qv {
// clang-format off

QV_RESPONSE(CGetSettingsResponse, CGetSettingsRequest,
    (std::vector<Setting>, Settings));  // One for each setting of the request, in its order.

QV_RESPONSE(CSetSettingsResponse, CSetSettingsRequest,
    (std::vector<Setting>, Settings));  // One for each setting of the request, in its order.

QV_RESPONSE(CGetDefaultSettingsResponse, CGetDefaultSettingsRequest,
    (std::vector<Setting>, Settings));  // One for each setting of the request, in its order.

QV_RESPONSE(CGetSettingsLayoutResponse, CGetSettingsLayoutRequest);
QV_RESPONSE(CGetSettingsXmlResponse, CGetSettingsXmlRequest);

// clang-format on
}  // namespace qv
