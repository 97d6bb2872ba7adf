// Notifications of console output and of its cache.
#pragma once

#include "idl/enums.h"
#include "link/notification.h"

namespace qv {
// clang-format off

// ---- ConsoleOutput family

QV_NOTIFICATION(CBufferReadyNotification, CNotification, 0x209FA434, L"BUFFER_READY",
    (eConsoleOutputCategory, Category),
    (uint32_t, ProcessId),
    (uint64_t, Timestamp));

// Each one must be acknowledged with a CAckConsoleOutputRequest.
QV_NOTIFICATION(CConsoleOutputNotification, CNotification, 0x58386DC9, L"CONSOLE_OUTPUT",
    (eConsoleOutputPort, Port),
    (eConsoleOutputCategory, Category),
    (uint32_t, ProcessId),
    (uint32_t, ThreadId),
    (uint64_t, Timestamp),
    (std::wstring, Text));

// ---- CacheUpdate family

QV_NOTIFICATION(CCacheClearedNotification, CNotification, 0x71D7BFE9, L"CACHE_CLEARED");

QV_NOTIFICATION(CCacheUpdateNotification, CNotification, 0x0EB0141C, L"CACHE_UPDATE",
    (uint32_t, EndPacket));

// clang-format on
}  // namespace qv
