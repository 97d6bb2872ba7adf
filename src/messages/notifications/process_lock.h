// Notifications of the ProcessLock family.
#pragma once

#include "link/notification.h"

namespace qv {
// clang-format off

QV_NOTIFICATION(CLockReleaseNotification, CNotification, 0x2AC413CF, L"LOCK_RELEASE",
    (uint32_t, ProcessId));

QV_NOTIFICATION(CLockStatusChangedNotification, CNotification, 0x08104E5C, L"LOCK_STATUS_CHANGED",
    (uint32_t, ProcessId),
    (bool, Available),
    (std::wstring, Owner));

QV_NOTIFICATION(COwnershipRequestNotification, CNotification, 0x47A45D6D, L"OWNERSHIP_REQUEST",
    (uint32_t, ProcessId),
    (std::wstring, Requester));

// clang-format on
}  // namespace qv
