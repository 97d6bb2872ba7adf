// Notifications of the GenericProtocol family.
#pragma once

#include "link/notification.h"

namespace qv {
// clang-format off

QV_NOTIFICATION(CProtocolStatusNotification, CNotification, 0x1129DA1B, L"PROTOCOL_STATUS",
    (uint32_t, Protocol),
    (bool, Availability));

// clang-format on
}  // namespace qv
