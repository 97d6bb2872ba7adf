// The Chunkstream family: a target's chunked installs and downloads.

#include "events/event_object.h"
#include "events/routes.h"
#include "messages/notifications/chunkstream.h"

namespace qv {
namespace {

// The data of these two is read with the target's own methods.
using CFileErrorEvent = EventObject<CFileErrorNotification, IFileErrorEvent>;
using CStatusUpdateEvent = EventObject<CStatusUpdateNotification, IStatusUpdateEvent>;

using CChunkstreamDownloadProgressEvent =
    ProgressEventObject<CChunkstreamDownloadProgressNotification, IChunkstreamDownloadProgressEvent>;
using CChunkstreamDownloadErrorEvent =
    ErrorEventObject<CChunkstreamDownloadErrorNotification, unsigned int, IChunkstreamDownloadErrorEvent>;
using CChunkstreamDownloadTimeoutEvent =
    EventObject<CChunkstreamDownloadTimeoutNotification, IChunkstreamDownloadTimeoutEvent>;

constexpr Route kRoutes[] = {
    QV_EVENT(ChunkstreamEvents, IEventChunkstream, FileError),
    QV_EVENT(ChunkstreamEvents, IEventChunkstream, StatusUpdate),
    QV_EVENT(ChunkstreamEvents, IEventChunkstream2, ChunkstreamDownloadProgress),
    QV_EVENT(ChunkstreamEvents, IEventChunkstream2, ChunkstreamDownloadError),
    QV_EVENT(ChunkstreamEvents, IEventChunkstream2, ChunkstreamDownloadTimeout),
};

}  // namespace

std::span<const Route> ChunkstreamEventRoutes() { return kRoutes; }

}  // namespace qv
