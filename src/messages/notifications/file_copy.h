// Notifications of file copies.
#pragma once

#include "idl/enums.h"
#include "link/notification.h"

namespace qv {
// clang-format off

// ---- HighFreqFileCopy family

QV_NOTIFICATION(CFileCopyProgressNotification, CGenericProgressNotification, 0x79022C15, L"FILE_COPY_PROGRESS",
    (uint32_t, Id));

QV_NOTIFICATION(CFileCopyProgressErrorNotification, CErrorNotification, 0x435B12DF, L"FILE_COPY_PROGRESS_ERROR",
    (uint32_t, Id));

QV_NOTIFICATION(CFileCopySkippedNotification, CNotification, 0x17ED2D10, L"FILE_COPY_SKIPPED",
    (std::wstring, HostPath),
    (std::wstring, TargetPath));

// ---- LowFreqFileCopy family

QV_NOTIFICATION(CFileCopyEndNotification, CNotification, 0x162A5217, L"FILE_COPY_END",
    (uint32_t, Result),
    (uint32_t, RawResult),
    (uint32_t, Id));

QV_NOTIFICATION(CFileCopyOverallProgressNotification, CNotification, 0x15D5C3EA, L"FILE_COPY_OVERALL_PROGRESS",
    (uint64_t, TotalSize),
    (uint64_t, CopiedSize),
    (uint32_t, Id));

QV_NOTIFICATION(CFileCopyStartNotification, CNotification, 0x4B07D78E, L"FILE_COPY_START",
    (eFileCopyMode, Mode),
    (std::vector<std::wstring>, TargetList),
    (uint32_t, Id));

// clang-format on
}  // namespace qv
