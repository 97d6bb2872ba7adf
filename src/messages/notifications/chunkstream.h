// Notifications of the Chunkstream family.
#pragma once

#include "link/notification.h"

namespace qv {
// clang-format off

QV_NOTIFICATION(CChunkstreamDownloadErrorNotification, CErrorNotification, 0x0425BE93, L"CHUNK_STREAM_DOWNLOAD_ERROR");

QV_NOTIFICATION(CChunkstreamDownloadProgressNotification, CGenericProgressNotification, 0x55CB3E5E,
                L"CHUNK_STREAM_DOWNLOAD_PROGRESS");

QV_NOTIFICATION(CChunkstreamDownloadTimeoutNotification, CNotification, 0x11DADD70, L"CHUNK_STREAM_DOWNLOAD_TIMEOUT");
QV_NOTIFICATION(CFileErrorNotification, CNotification, 0x1D6F7BCF, L"FILE_ERROR");
QV_NOTIFICATION(CStatusUpdateNotification, CNotification, 0x52D9ABAC, L"STATUS_UPDATE");

// clang-format on
}  // namespace qv
