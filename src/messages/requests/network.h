// Requests for the network state of a target, and network emulation. All are addressed to a target.
#pragma once

#include "idl/enums.h"
#include "link/request.h"
#include "link/wire/network_records.h"

namespace qv {
// clang-format off

QV_REQUEST(CGetNetworkEmulationSettingsRequest, 0x7FB9EB2E, L"GET_NETWORK_EMULATION_SETTINGS",
    (uint32_t, Operation),  // 0 for a target, 1 for a process.
    (uint16_t, Option),
    (uint32_t, Policy),
    (uint32_t, ProcessID));

QV_REQUEST(CSetNetworkEmulationSettingsRequest, 0x6967023A, L"SET_NETWORK_EMULATION_SETTINGS",
    (uint32_t, Operation),  // 2 or 3 for a process, 4 or 5 for a target; 3 and 5 set from the option number.
    (NetBandwidthControlParam, Data));

QV_REQUEST(CGetNetworkInterfaceInfoRequest, 0x5FB1D0CC, L"GET_NETWORK_INTERFACE_INFO",
    (eNetworkInterface, Interface));

QV_REQUEST(CGetNetworkResolverInfoRequest, 0x35E69D6D, L"GET_NETWORK_RESOLVER_INFO");
QV_REQUEST(CGetNetworkSystemInfoRequest, 0x4C70EE00, L"GET_NETWORK_SYSTEM_INFO");

// The state of a user on the platform's online service.
QV_REQUEST(CGetOLNStateRequest, 0x4E745717, L"GET_OLN_STATE",
    (std::string, UserName));

// clang-format on
}  // namespace qv
