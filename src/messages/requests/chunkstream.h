// Requests for Chunkstream, which installs a title chunk by chunk, and its save data. All are addressed to a target.
#pragma once

#include "link/request.h"

namespace qv {
// clang-format off

// ---- Chunks

QV_REQUEST(CGetChunkstreamStatusRequest, 0x10209115, L"GET_CHUNK_STREAM_STATUS");
QV_REQUEST(CGetChunkstreamFileErrorsRequest, 0x5FFC240E, L"GET_CHUNK_STREAM_FILE_ERRORS");

QV_REQUEST(CInstallChunkstreamChunksRequest, 0x79365854, L"INSTALL_CHUNK_STREAM_CHUNKS",
    (std::wstring, TitleId),
    (uint32_t, NumChunks));

QV_REQUEST(CWriteChunkstreamChunkStatusRequest, 0x174F9619, L"WRITE_CHUNK_STREAM_CHUNK_STATUS",
    (std::wstring, TitleId),
    (std::wstring, FileName));

QV_REQUEST(CRestoreChunkstreamChunkStatusRequest, 0x7B9E79F2, L"RESTORE_CHUNK_STREAM_CHUNK_STATUS",
    (std::wstring, TitleId),
    (std::wstring, FileName));

QV_REQUEST(CInitiateChunkstreamDownloadRequest, 0x69610BE0, L"INITIATE_CHUNK_STREAM_DOWNLOAD",
    (std::wstring, PackageURL),
    (std::string, ContentId),
    (int32_t, ScenarioId));

// ---- Save data

QV_REQUEST(CChunkstreamExportSaveDataRequest, 0x3A979CDC, L"CHUNK_STREAM_EXPORT_SAVE_DATA",
    (std::wstring, TitleId),
    (std::wstring, Path),
    (std::vector<std::wstring>, Directories));

QV_REQUEST(CChunkstreamImportSaveDataRequest, 0x3E831AD5, L"CHUNK_STREAM_IMPORT_SAVE_DATA",
    (std::wstring, Path),
    (std::vector<std::wstring>, Directories));

QV_REQUEST(CChunkstreamGetSaveDataListRequest, 0x3FE32616, L"CHUNK_STREAM_GET_SAVE_DATA_LIST");

// clang-format on
}  // namespace qv
