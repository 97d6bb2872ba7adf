// Responses for Chunkstream, which installs a title chunk by chunk, and its save data.
#pragma once

#include "link/response.h"
#include "link/wire/package_records.h"
#include "messages/requests/chunkstream.h"

namespace qv {
// clang-format off

// ---- Chunks

QV_RESPONSE(CGetChunkstreamStatusResponse, CGetChunkstreamStatusRequest,
    (ChunkstreamStatus, Status));

QV_RESPONSE(CGetChunkstreamFileErrorsResponse, CGetChunkstreamFileErrorsRequest,
    (std::vector<ChunkstreamFileError>, FileErrors));

QV_RESPONSE(CInstallChunkstreamChunksResponse, CInstallChunkstreamChunksRequest,
    (uint32_t, NumChunks));

QV_RESPONSE(CWriteChunkstreamChunkStatusResponse, CWriteChunkstreamChunkStatusRequest);
QV_RESPONSE(CRestoreChunkstreamChunkStatusResponse, CRestoreChunkstreamChunkStatusRequest);
QV_RESPONSE(CInitiateChunkstreamDownloadResponse, CInitiateChunkstreamDownloadRequest);

// ---- Save data

QV_RESPONSE(CChunkstreamExportSaveDataResponse, CChunkstreamExportSaveDataRequest);
QV_RESPONSE(CChunkstreamImportSaveDataResponse, CChunkstreamImportSaveDataRequest);

QV_RESPONSE(CChunkstreamGetSaveDataListResponse, CChunkstreamGetSaveDataListRequest,
    (std::vector<std::wstring>, TitleIds),
    (std::vector<std::wstring>, Directories));

// clang-format on
}  // namespace qv
