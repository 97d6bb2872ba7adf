// Responses for the network state of a target, and network emulation.
#pragma once

#include "idl/enums.h"
#include "link/response.h"
#include "link/wire/network_records.h"
#include "messages/requests/network.h"

namespace qv {
// clang-format off

QV_RESPONSE(CGetNetworkEmulationSettingsResponse, CGetNetworkEmulationSettingsRequest,
    (NetBandwidthControlParam, Data));

QV_RESPONSE(CSetNetworkEmulationSettingsResponse, CSetNetworkEmulationSettingsRequest);

QV_RESPONSE(CGetNetworkInterfaceInfoResponse, CGetNetworkInterfaceInfoRequest,
    (NetworkInterfaceInfo, Info));

QV_RESPONSE(CGetNetworkResolverInfoResponse, CGetNetworkResolverInfoRequest,
    (uint32_t, PrimaryDNS),
    (uint32_t, SecondaryDNS));

QV_RESPONSE(CGetNetworkSystemInfoResponse, CGetNetworkSystemInfoRequest,
    (uint32_t, LibnetMemFreeMin),
    (uint32_t, LibnetMemFreeSize),
    (uint32_t, KernelMemFreeMin),
    (uint32_t, KernelMemFreeSize));

QV_RESPONSE(CGetOLNStateResponse, CGetOLNStateRequest,
    (eOLNState, State));

// clang-format on
}  // namespace qv
