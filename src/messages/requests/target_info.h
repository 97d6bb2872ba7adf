// Requests for what a target is: its names, information, clocks and debug-agent logging. All are addressed to a target.
#pragma once

#include "idl/enums.h"
#include "link/request.h"

namespace qv {
// clang-format off

// ---- Names and identity

QV_REQUEST(CGetTargetNameRequest, 0x46F3314D, L"GET_TARGET_NAME");

QV_REQUEST(CSetTargetNameRequest, 0x7F67A359, L"SET_TARGET_NAME",
    (std::wstring, Name));

QV_REQUEST(CGetCachedTargetNameRequest, 0x72D6A365, L"GET_CACHED_TARGET_NAME");
QV_REQUEST(CGetHostNameRequest, 0x305385C4, L"GET_HOST_NAME");

QV_REQUEST(CSetHostNameRequest, 0x70AC04D0, L"SET_HOST_NAME",
    (std::wstring, HostName),
    (bool, Force),
    (uint32_t, Reason));  // A value of eHostNameChangedReason.

QV_REQUEST(CGetMacAddressRequest, 0x6245DA5C, L"GET_MAC_ADDRESS");

QV_REQUEST(CSetCachedMacAddressRequest, 0x58661780, L"SET_CACHED_MAC_ADDRESS",
    (std::vector<uint8_t>, Address));

QV_REQUEST(CGetCachedSubnetMaskRequest, 0x5F3EB5FA, L"GET_CACHED_SUBNET_MASK");

QV_REQUEST(CSetCachedSubnetMaskRequest, 0x297B8106, L"SET_CACHED_SUBNET_MASK",
    (uint32_t, SubnetMask));

QV_REQUEST(CGetToolTypeRequest, 0x3987CA85, L"GET_TOOL_TYPE");
QV_REQUEST(CGetCachedToolTypeRequest, 0x3937D69D, L"GET_CACHED_TOOL_TYPE");
QV_REQUEST(CGetSdkVersionRequest, 0x0DE3538D, L"GET_SDK_VERSION");

// ---- Information

QV_REQUEST(CGetTargetInfoRequest, 0x46F0A9D8, L"GET_TARGET_INFO");
QV_REQUEST(CGetConfigurationRequest, 0x632FA77D, L"GET_CONFIGURATION");

QV_REQUEST(CGetSoftwareInfoRequest, 0x5EB3389C, L"GET_SOFTWARE_INFO",
    (std::vector<std::wstring>, Keys));

QV_REQUEST(CGetMemoryRangesRequest, 0x288EF65E, L"GET_MEMORY_RANGES");
QV_REQUEST(CGetHMDVersionInfoRequest, 0x0D16ACF0, L"GET_HMD_VERSION_INFO");
QV_REQUEST(CGetTitleSafeAreaInfoRequest, 0x1937532B, L"GET_TITLE_SAFE_AREA_INFO");
QV_REQUEST(CGetOutputDisplayModeRequest, 0x59CA18B1, L"GET_OUTPUT_DISPLAY_MODE");

QV_REQUEST(CReadGpuInfoRequest, 0x0F3CCE19, L"READ_GPU_INFO",
    (uint32_t, ProcessID),
    (eGpuInfoUpdateFlag, Flags));

// ---- Clocks

QV_REQUEST(CGetSystemFrequenciesRequest, 0x4D196584, L"GET_SYSTEM_FREQUENCIES");
QV_REQUEST(CGetSystemTimestampsRequest, 0x2EEE7491, L"GET_SYSTEM_TIMESTAMPS");
QV_REQUEST(CGetTargetSystemTimeRequest, 0x7DA984C0, L"GET_TARGET_SYSTEM_TIME");
QV_REQUEST(CGetRealTimeClockRequest, 0x34D00704, L"GET_REAL_TIME_CLOCK");

// ---- Debug-agent logging

QV_REQUEST(CGetDebugAgentLoggingRequest, 0x72ED00E2, L"GET_DEBUG_AGENT_LOGGING");

QV_REQUEST(CSetDebugAgentLoggingRequest, 0x04C32D6E, L"SET_DEBUG_AGENT_LOGGING",
    (uint32_t, LoggingFlags),
    (uint32_t, LoggingLevel));

// clang-format on
}  // namespace qv
