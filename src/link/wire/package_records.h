// Records of what is installed or running on a target.
#pragma once

#include "idl/enums.h"
#include "idl/error_codes.h"
#include "link/wire/fields.h"

namespace qv {
// clang-format off

// A running application.
QV_RECORD(ApplicationInfo,
    (int32_t, AppId),
    (uint32_t, AppState),  // A value of eApplicationState.
    (std::wstring, TitleId),
    (std::wstring, Name),
    (std::vector<uint32_t>, ProcessIds));

// One installation slot of a title.
QV_RECORD(PackageSlotInfo,
    (uint32_t, Id),
    (uint32_t, Flags),  // Bits of eSlotFlags.
    (std::wstring, BuildInfo),
    (std::wstring, UpdateDate),
    (uint32_t, LinkedSlotId));

QV_RECORD(TitleInfo,
    (uint32_t, PackageType),  // A value of ePackageType.
    (std::wstring, PackageName),
    (std::string, ContentId),
    (std::string, Version),
    (uint32_t, Flags));  // Bits of eTitleInfoFlags.

QV_RECORD(EntitlementInfo,
    (std::string, ContentId),
    (uint32_t, Status));

QV_BLOCK_RECORD(ChunkstreamToDo, 8,
    (uint16_t, ChunkId),
    (Padding<2>, Padding1),
    (eChunkstreamLocusType, RequestedLocus));

QV_BLOCK_RECORD(ChunkstreamChunkStatus, 8,
    (uint16_t, ChunkId),
    (Padding<2>, Padding1),
    (eChunkstreamLocusType, Locus));

// The state of an installation that is played while it downloads.
QV_RECORD(ChunkstreamStatus,
    (uint64_t, LanguageMask),
    (std::vector<ChunkstreamToDo>, ToDoList),
    (std::vector<ChunkstreamChunkStatus>, ChunkStatusList));

// A file that failed to download.
QV_RECORD(ChunkstreamFileError,
    (std::wstring, Path),
    (eErrorCode, ErrorCode));

// clang-format on
}  // namespace qv
