// Responses for screenshots, discs and disc images.
#pragma once

#include "idl/enums.h"
#include "link/response.h"
#include "link/wire/file_records.h"
#include "messages/requests/media.h"

namespace qv {
// clang-format off

QV_RESPONSE(CCaptureScreenShotResponse, CCaptureScreenShotRequest,
    (std::vector<uint8_t>, Image));

QV_RESPONSE(CMountBlurayResponse, CMountBlurayRequest);
QV_RESPONSE(CUnmountBlurayResponse, CUnmountBlurayRequest);

QV_RESPONSE(CBlurayMountStatusResponse, CBlurayMountStatusRequest,
    (eBlurayMountStatus, Status),
    (eBlurayMountType, MountType),
    (std::vector<std::wstring>, TitleIds),
    (std::vector<std::wstring>, Names));  // Parallel to `TitleIds`; nothing here compares their counts.

QV_RESPONSE(CGetBlurayInfoResponse, CGetBlurayInfoRequest,
    (StoragePosition, Layer0),
    (StoragePosition, Layer1));

QV_RESPONSE(CGetDiscMapResponse, CGetDiscMapRequest,
    (std::vector<uint8_t>, MainData),
    (std::vector<uint8_t>, PatchData),
    (std::vector<StoragePosition>, MainStoragePosition),
    (std::vector<StoragePosition>, PatchStoragePosition));

QV_RESPONSE(CDumpVRInfoResponse, CDumpVRInfoRequest);

// clang-format on
}  // namespace qv
