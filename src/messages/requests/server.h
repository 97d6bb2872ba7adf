// Requests for the server itself: its version, clients and logging, the network manager and host execution. All are
// addressed to the server.
#pragma once

#include "idl/enums.h"
#include "link/request.h"

namespace qv {
// clang-format off

// ---- Information

QV_REQUEST(CGetServerVersionRequest, 0x2B2F8B22, L"GET_SERVER_VERSION");
QV_REQUEST(CGetClientPidsRequest, 0x30531B14, L"GET_CLIENT_PIDS");

// ---- Logging

QV_REQUEST(CGetLoggingLevelRequest, 0x03824984, L"GET_LOGGING_LEVEL");

QV_REQUEST(CSetLoggingLevelRequest, 0x2ADB6E90, L"SET_LOGGING_LEVEL",
    (eLoggingLevel, LoggingLevel));

QV_REQUEST(CStartPacketLoggingRequest, 0x4E6F1632, L"START_PACKET_LOGGING",
    (std::wstring, FileName));

QV_REQUEST(CStartMultiFilePacketLoggingRequest, 0x7A75205D, L"START_MULTI_FILE_PACKET_LOGGING",
    (std::wstring, File1),
    (std::wstring, File2),
    (uint64_t, FileSize));

QV_REQUEST(CStopPacketLoggingRequest, 0x58DA8EAA, L"STOP_PACKET_LOGGING");

// ---- Network manager

QV_REQUEST(CGetNetworkManagerInfoRequest, 0x1430CA16, L"GET_NETWORK_MANAGER_INFO");
QV_REQUEST(CGetNetworkManagerLoggingRequest, 0x3E53FBF1, L"GET_NETWORK_MANAGER_LOGGING");

QV_REQUEST(CSetNetworkManagerLoggingRequest, 0x71458E7D, L"SET_NETWORK_MANAGER_LOGGING",
    (uint32_t, LoggingFlags),
    (uint32_t, LoggingLevel));  // The network manager's own scale, not eLoggingLevel.

QV_REQUEST(CStartNetMngrPacketLoggingRequest, 0x58A3D64D, L"START_NET_MNGR_PACKET_LOGGING",
    (std::wstring, File1),
    (std::wstring, File2),
    (uint64_t, FileSize));

QV_REQUEST(CStopNetMngrPacketLoggingRequest, 0x375417C5, L"STOP_NET_MNGR_PACKET_LOGGING");

// ---- Host execution

QV_REQUEST(CEnableHostExecRequest, 0x4A6D9F4F, L"ENABLE_HOST_EXEC",
    (bool, Enabled));

QV_REQUEST(CHostExecEnabledRequest, 0x7CA820D3, L"HOST_EXEC_ENABLED");

// clang-format on
}  // namespace qv
