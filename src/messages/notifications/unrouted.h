// Notifications that belong to no event family: they are read, and reach no client.
#pragma once

#include "link/notification.h"
#include "link/wire/file_records.h"

namespace qv {
// clang-format off

QV_NOTIFICATION(CDeviceReadyNotification, CNotification, 0x3EF501AA, L"DEVICE_READY",
    (uint32_t, Value),  // Means nothing to the client.
    (DeviceInfo, Device));

// clang-format on
}  // namespace qv
