// Requests for applications, their data, and loading a process. All are addressed to a target.
#pragma once

#include "idl/enums.h"
#include "link/request.h"

namespace qv {
// clang-format off

// ---- Application data

QV_REQUEST(CMountAppDataRequest, 0x7206ABF3, L"MOUNT_APP_DATA",
    (eMountType, MountDirType),
    (std::wstring, TitleId),
    (Secret, Passcode));

QV_REQUEST(CUnmountAppDataRequest, 0x0B5EC536, L"UNMOUNT_APP_DATA",
    (eMountType, MountDirType),
    (std::wstring, TitleId));

// ---- Applications

QV_REQUEST(CAppSpawnRequest, 0x3143BAAF, L"APP_SPAWN",
    (std::wstring, TitleId),
    (uint32_t, Flags),
    (std::wstring, Device),  // Empty for a raw path, otherwise "/host/".
    (std::wstring, MainElf),
    (std::vector<std::wstring>, Args),
    (uint32_t, MountFlags));

QV_REQUEST(CAppKillRequest, 0x1CA076B2, L"APP_KILL",
    (std::wstring, TitleId));

QV_REQUEST(CAppSuspendRequest, 0x1E08B848, L"APP_SUSPEND",
    (int32_t, AppId));

QV_REQUEST(CAppResumeRequest, 0x56A8B0F7, L"APP_RESUME",
    (int32_t, AppId));

QV_REQUEST(CAppListRequest, 0x1CA10402, L"APP_LIST");

// ---- Processes and modules

QV_REQUEST(CLoadProcessRequest, 0x50923824, L"LOAD_PROCESS",
    (std::wstring, Device),  // Empty for a raw path, otherwise "/host/".
    (std::wstring, Path),
    (uint32_t, Flags),
    (uint32_t, StackSize),
    (std::vector<std::wstring>, Args),
    (std::wstring, WorkingDir),
    (std::wstring, PathMappingFile));
template <> inline constexpr const wchar_t* kProgressText<CLoadProcessRequest> = L"Loading ELF";

QV_REQUEST(CGetMetaDataRequest, 0x4CCE2AC6, L"GET_META_DATA",
    (uint32_t, ProcessID),
    (uint64_t, ModuleID));

// clang-format on
}  // namespace qv
