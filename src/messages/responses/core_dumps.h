// Responses for core dumps and core files.
#pragma once

#include "link/response.h"
#include "link/wire/diagnostics_records.h"
#include "messages/requests/core_dumps.h"

namespace qv {
// clang-format off

QV_RESPONSE(CLoadCoreDumpResponse, CLoadCoreDumpRequest);
QV_RESPONSE(CTriggerCoredumpResponse, CTriggerCoredumpRequest);
QV_RESPONSE(CCancelCoredumpResponse, CCancelCoredumpRequest);
QV_RESPONSE(CGenerateSystemCoredumpResponse, CGenerateSystemCoredumpRequest);

QV_RESPONSE(CGetCoreDumpTypeResponse, CGetCoreDumpTypeRequest,
    (uint32_t, CoreDumpType));

QV_RESPONSE(CGetCoredumpUserDataResponse, CGetCoredumpUserDataRequest,
    (uint32_t, Runtime),
    (uint32_t, StopReason),  // A value of eStopNotificationReason.
    (std::vector<uint8_t>, Data));

// Parallel lists. Each has its own count, and nothing here compares them.
QV_RESPONSE(CGetCoredumpUserFileListResponse, CGetCoredumpUserFileListRequest,
    (std::vector<std::wstring>, Paths),
    (std::vector<uint64_t>, Sizes));

QV_RESPONSE(CExtractUserFileResponse, CExtractUserFileRequest);

QV_RESPONSE(CGetCorefileAppInfoResponse, CGetCorefileAppInfoRequest,
    (CorefileApplicationInfo, Info));

QV_RESPONSE(CMissingMemoryDumpsResponse, CMissingMemoryDumpsRequest,
    (std::vector<std::wstring>, FileList));

// clang-format on
}  // namespace qv
