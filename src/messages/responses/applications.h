// Responses for applications, their data, and loading a process.
#pragma once

#include "link/response.h"
#include "link/wire/package_records.h"
#include "messages/requests/applications.h"

namespace qv {
// clang-format off

// ---- Application data

QV_RESPONSE(CMountAppDataResponse, CMountAppDataRequest);
QV_RESPONSE(CUnmountAppDataResponse, CUnmountAppDataRequest);

// ---- Applications

QV_RESPONSE(CAppSpawnResponse, CAppSpawnRequest,
    (uint32_t, ContextId));

QV_RESPONSE(CAppKillResponse, CAppKillRequest,
    (uint32_t, ContextId));

QV_RESPONSE(CAppSuspendResponse, CAppSuspendRequest,
    (uint32_t, ContextId));

QV_RESPONSE(CAppResumeResponse, CAppResumeRequest,
    (uint32_t, ContextId));

QV_RESPONSE(CAppListResponse, CAppListRequest,
    (std::vector<ApplicationInfo>, Applications));

// ---- Processes and modules

QV_RESPONSE(CLoadProcessResponse, CLoadProcessRequest,
    (uint32_t, pid));

QV_RESPONSE(CGetMetaDataResponse, CGetMetaDataRequest,
    (std::vector<uint8_t>, MetaData));

// clang-format on
}  // namespace qv
