// Requests for screenshots, discs and disc images. All are addressed to a target.
#pragma once

#include "idl/enums.h"
#include "link/request.h"

namespace qv {
// clang-format off

QV_REQUEST(CCaptureScreenShotRequest, 0x6247D257, L"CAPTURE_SCREEN_SHOT",
    (eScreenShotMode, Mode),
    (int32_t, Flags));  // 0 for a targa image, otherwise a value of eScreenShotType.

QV_REQUEST(CMountBlurayRequest, 0x0D46C987, L"MOUNT_BLURAY",
    (eBlurayMountType, MountType),
    (eBlurayMountFlags, Flags),
    (std::wstring, Path),
    (std::wstring, TitleId));

QV_REQUEST(CUnmountBlurayRequest, 0x1D8F466A, L"UNMOUNT_BLURAY",
    (eBlurayUnmountFlags, Flags));

QV_REQUEST(CBlurayMountStatusRequest, 0x7C26BA4B, L"BLURAY_MOUNT_STATUS");
QV_REQUEST(CGetBlurayInfoRequest, 0x0A174380, L"GET_BLURAY_INFO");

QV_REQUEST(CGetDiscMapRequest, 0x47479806, L"GET_DISC_MAP",
    (int32_t, AppId));

QV_REQUEST(CDumpVRInfoRequest, 0x196FB24F, L"DUMP_VR_INFO",
    (uint32_t, ProcessID));

// clang-format on
}  // namespace qv
