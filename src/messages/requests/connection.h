// Requests for the connection to a target and its busy state. All are addressed to a target.
#pragma once

#include "link/request.h"

namespace qv {
// clang-format off

// ---- Connection

QV_REQUEST(CTargetConnectRequest, 0x3B461416, L"TARGET_CONNECT");
template <> inline constexpr int32_t kConnectionDelta<CTargetConnectRequest> = +1;

QV_REQUEST(CTargetDisconnectRequest, 0x784B2FF6, L"TARGET_DISCONNECT");
template <> inline constexpr int32_t kConnectionDelta<CTargetDisconnectRequest> = -1;

QV_REQUEST(CForceDisconnectRequest, 0x1EAB443E, L"FORCE_DISCONNECT");

QV_REQUEST(CConnectForNotificationsRequest, 0x43E4A950, L"CONNECT_FOR_NOTIFICATIONS");
template <> inline constexpr int32_t kConnectionDelta<CConnectForNotificationsRequest> = +1;

QV_REQUEST(CDisconnectFromNotificationsRequest, 0x04D8573D, L"DISCONNECT_FROM_NOTIFICATIONS");
template <> inline constexpr int32_t kConnectionDelta<CDisconnectFromNotificationsRequest> = -1;

QV_REQUEST(CRequestConnectionRequest, 0x5015CBDE, L"REQUEST_CONNECTION");
template <> inline constexpr int32_t kConnectionDelta<CRequestConnectionRequest> = +1;

QV_REQUEST(CReleaseConnectionRequest, 0x5DC24836, L"RELEASE_CONNECTION");
template <> inline constexpr int32_t kConnectionDelta<CReleaseConnectionRequest> = -1;

QV_REQUEST(CConnectionStateRequest, 0x6D5C4B96, L"CONNECTION_STATE");
QV_REQUEST(CGetConnectionInfoRequest, 0x110A55C1, L"GET_CONNECTION_INFO");

// ---- Communication status, busy state and cancelling

QV_REQUEST(CGetTargetCommsStatusRequest, 0x7F35A4CF, L"GET_TARGET_COMMS_STATUS");
QV_REQUEST(CCachedIsUsbConnectedRequest, 0x35D83FF6, L"CACHED_IS_USB_CONNECTED");
QV_REQUEST(CGetTargetBusyStateRequest, 0x192A31D0, L"GET_TARGET_BUSY_STATE");
QV_REQUEST(CCancelCurrentCommandRequest, 0x3D6A0EAD, L"CANCEL_CURRENT_COMMAND");
QV_REQUEST(CCancelMyCommandsRequest, 0x0A26AA43, L"CANCEL_MY_COMMANDS");

// clang-format on
}  // namespace qv
