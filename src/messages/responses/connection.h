// Responses for the connection to a target and its busy state.
#pragma once

#include "idl/enums.h"
#include "link/response.h"
#include "messages/requests/connection.h"

namespace qv {
// clang-format off

// ---- Connection

QV_RESPONSE(CTargetConnectResponse, CTargetConnectRequest);
QV_RESPONSE(CTargetDisconnectResponse, CTargetDisconnectRequest);
QV_RESPONSE(CForceDisconnectResponse, CForceDisconnectRequest);
QV_RESPONSE(CConnectForNotificationsResponse, CConnectForNotificationsRequest);
QV_RESPONSE(CDisconnectFromNotificationsResponse, CDisconnectFromNotificationsRequest);
QV_RESPONSE(CRequestConnectionResponse, CRequestConnectionRequest);
QV_RESPONSE(CReleaseConnectionResponse, CReleaseConnectionRequest);

QV_RESPONSE(CConnectionStateResponse, CConnectionStateRequest,
    (eConnectionState, ConnectionState));

QV_RESPONSE(CGetConnectionInfoResponse, CGetConnectionInfoRequest,
    (std::wstring, ConnectionInfo));

// ---- Communication status, busy state and cancelling

QV_RESPONSE(CGetTargetCommsStatusResponse, CGetTargetCommsStatusRequest,
    (uint32_t, Status));  // Bits of eCommsStatus.

QV_RESPONSE(CCachedIsUsbConnectedResponse, CCachedIsUsbConnectedRequest,
    (bool, Connected));

QV_RESPONSE(CGetTargetBusyStateResponse, CGetTargetBusyStateRequest,
    (bool, IsBusy));

QV_RESPONSE(CCancelCurrentCommandResponse, CCancelCurrentCommandRequest);
QV_RESPONSE(CCancelMyCommandsResponse, CCancelMyCommandsRequest);

// clang-format on
}  // namespace qv
