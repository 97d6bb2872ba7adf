// Responses for what a target is: its names, information, clocks and debug-agent logging.
#pragma once

#include "idl/enums.h"
#include "link/response.h"
#include "link/wire/memory_records.h"
#include "link/wire/target_records.h"
#include "messages/requests/target_info.h"

namespace qv {
// clang-format off

// ---- Names and identity

QV_RESPONSE(CGetTargetNameResponse, CGetTargetNameRequest,
    (std::wstring, Name));

QV_RESPONSE(CSetTargetNameResponse, CSetTargetNameRequest);

QV_RESPONSE(CGetCachedTargetNameResponse, CGetCachedTargetNameRequest,
    (std::wstring, Name));

QV_RESPONSE(CGetHostNameResponse, CGetHostNameRequest,
    (std::wstring, HostName));

QV_RESPONSE(CSetHostNameResponse, CSetHostNameRequest);

QV_RESPONSE(CGetMacAddressResponse, CGetMacAddressRequest,
    (std::vector<uint8_t>, Address));

QV_RESPONSE(CSetCachedMacAddressResponse, CSetCachedMacAddressRequest);

QV_RESPONSE(CGetCachedSubnetMaskResponse, CGetCachedSubnetMaskRequest,
    (uint32_t, SubnetMask));

QV_RESPONSE(CSetCachedSubnetMaskResponse, CSetCachedSubnetMaskRequest);

QV_RESPONSE(CGetToolTypeResponse, CGetToolTypeRequest,
    (eToolType, ToolType));

QV_RESPONSE(CGetCachedToolTypeResponse, CGetCachedToolTypeRequest,
    (eToolType, ToolType));

QV_RESPONSE(CGetSdkVersionResponse, CGetSdkVersionRequest,
    (uint32_t, Major),
    (uint32_t, Minor),
    (uint32_t, Build));

// ---- Information

QV_RESPONSE(CGetTargetInfoResponse, CGetTargetInfoRequest,
    (std::vector<NameValuePair>, TargetInfo));

QV_RESPONSE(CGetConfigurationResponse, CGetConfigurationRequest,
    (qv::ConfigurationInfo, ConfigurationInfo));

QV_RESPONSE(CGetSoftwareInfoResponse, CGetSoftwareInfoRequest,
    (std::vector<Setting>, Settings));

QV_RESPONSE(CGetMemoryRangesResponse, CGetMemoryRangesRequest,
    (std::vector<MemoryRange>, MemoryRanges));

QV_RESPONSE(CGetHMDVersionInfoResponse, CGetHMDVersionInfoRequest,
    (uint64_t, FirmwareVersion),
    (uint64_t, HardwareVersion),
    (uint64_t, RequiredFirmwareVersion));

QV_RESPONSE(CGetTitleSafeAreaInfoResponse, CGetTitleSafeAreaInfoRequest,
    (float, Ratio));

QV_RESPONSE(CGetOutputDisplayModeResponse, CGetOutputDisplayModeRequest,
    (uint64_t, DisplayMode));

QV_RESPONSE(CReadGpuInfoResponse, CReadGpuInfoRequest,
    (std::vector<uint8_t>, Info));

// ---- Clocks

QV_RESPONSE(CGetSystemFrequenciesResponse, CGetSystemFrequenciesRequest,
    (uint64_t, CPUFrequency),
    (uint64_t, TSCFrequency),
    (uint64_t, NCLKFrequency));

QV_RESPONSE(CGetSystemTimestampsResponse, CGetSystemTimestampsRequest,
    (uint64_t, TSCValue),
    (uint64_t, TSCFrequency),
    (uint64_t, MonotonicClock));

QV_RESPONSE(CGetTargetSystemTimeResponse, CGetTargetSystemTimeRequest,
    (uint64_t, Timestamp));

// The two halves of a FILETIME.
QV_RESPONSE(CGetRealTimeClockResponse, CGetRealTimeClockRequest,
    (uint32_t, FileTimeLow),
    (uint32_t, FileTimeHigh));

// ---- Debug-agent logging

QV_RESPONSE(CGetDebugAgentLoggingResponse, CGetDebugAgentLoggingRequest,
    (uint32_t, LoggingFlags),
    (uint32_t, LoggingLevel));

QV_RESPONSE(CSetDebugAgentLoggingResponse, CSetDebugAgentLoggingRequest);

// clang-format on
}  // namespace qv
