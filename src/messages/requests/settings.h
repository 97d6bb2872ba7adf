// Requests for target settings. All are addressed to a target.
#pragma once

#include "link/request.h"
#include "link/wire/target_records.h"

namespace qv {
// clang-format off

QV_REQUEST(CGetSettingsRequest, 0x57C57956, L"GET_SETTINGS",
    (std::vector<Setting>, Settings));

QV_REQUEST(CSetSettingsRequest, 0x181DF862, L"SET_SETTINGS",
    (std::vector<Setting>, Settings));

QV_REQUEST(CGetDefaultSettingsRequest, 0x498869BB, L"GET_DEFAULT_SETTINGS",
    (std::vector<Setting>, Settings));

QV_REQUEST(CGetSettingsLayoutRequest, 0x32B43C14, L"GET_SETTINGS_LAYOUT",
    (std::wstring, FilePath));  // The host file that the server writes.

QV_REQUEST(CGetSettingsXmlRequest, 0x402F8667, L"GET_SETTINGS_XML",
    (std::wstring, FilePath));  // The host file that the server writes.

// clang-format on
}  // namespace qv
