// Requests for system software and firmware updates. All are addressed to a target.
#pragma once

#include "link/request.h"

namespace qv {
// clang-format off

QV_REQUEST(CUpdateKernelRequest, 0x4C2CF929, L"UPDATE_KERNEL",
    (std::wstring, FwbPath),  // As the target sees it.
    (std::wstring, UpdaterPath),  // As the target sees it; may be empty.
    (bool, WithFileTransferProgress));
template <> inline constexpr const wchar_t* kProgressText<CUpdateKernelRequest> = L"Updating kernel";

QV_REQUEST(CUpdateCpFirmwareRequest, 0x026006B8, L"UPDATE_CP_FIRMWARE",
    (std::wstring, Path));
template <> inline constexpr const wchar_t* kProgressText<CUpdateCpFirmwareRequest> = L"Updating CP firmware";

// clang-format on
}  // namespace qv
