// Responses for the server itself: its version, clients and logging, the network manager and host execution.
#pragma once

#include "idl/enums.h"
#include "link/response.h"
#include "link/wire/target_records.h"
#include "messages/requests/server.h"

namespace qv {
// clang-format off

// ---- Information

QV_RESPONSE(CGetServerVersionResponse, CGetServerVersionRequest,
    (uint32_t, MajorVersion),
    (uint32_t, MinorVersion),
    (uint32_t, PatchVersion),
    (uint32_t, BuildVersion));

QV_RESPONSE(CGetClientPidsResponse, CGetClientPidsRequest,
    (std::vector<uint32_t>, ClientPids));

// ---- Logging

QV_RESPONSE(CGetLoggingLevelResponse, CGetLoggingLevelRequest,
    (eLoggingLevel, LoggingLevel));

QV_RESPONSE(CSetLoggingLevelResponse, CSetLoggingLevelRequest);
QV_RESPONSE(CStartPacketLoggingResponse, CStartPacketLoggingRequest);
QV_RESPONSE(CStartMultiFilePacketLoggingResponse, CStartMultiFilePacketLoggingRequest);
QV_RESPONSE(CStopPacketLoggingResponse, CStopPacketLoggingRequest);

// ---- Network manager

QV_RESPONSE(CGetNetworkManagerInfoResponse, CGetNetworkManagerInfoRequest,
    (std::vector<NameValuePair>, Info));

QV_RESPONSE(CGetNetworkManagerLoggingResponse, CGetNetworkManagerLoggingRequest,
    (uint32_t, LoggingFlags),
    (uint32_t, LoggingLevel));

QV_RESPONSE(CSetNetworkManagerLoggingResponse, CSetNetworkManagerLoggingRequest);
QV_RESPONSE(CStartNetMngrPacketLoggingResponse, CStartNetMngrPacketLoggingRequest);
QV_RESPONSE(CStopNetMngrPacketLoggingResponse, CStopNetMngrPacketLoggingRequest);

// ---- Host execution

QV_RESPONSE(CEnableHostExecResponse, CEnableHostExecRequest);

QV_RESPONSE(CHostExecEnabledResponse, CHostExecEnabledRequest,
    (bool, Enabled));

// clang-format on
}  // namespace qv
