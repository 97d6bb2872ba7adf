// Requests for snapshots of processes and of what they hold. All are addressed to a target.
#pragma once

#include "link/request.h"

namespace qv {
// clang-format off

QV_REQUEST(CGetProcessInfoSnapshotRequest, 0x714A2660, L"GET_PROCESS_INFO_SNAPSHOT");

QV_REQUEST(CGetThreadInfoSnapshotRequest, 0x184BEBD9, L"GET_THREAD_INFO_SNAPSHOT",
    (uint32_t, ProcessID));

QV_REQUEST(CThreadNamesRequest, 0x0152EF11, L"THREAD_NAMES");

QV_REQUEST(CGetModuleInfoListRequest, 0x5FC06953, L"GET_MODULE_INFO_LIST",
    (uint32_t, ProcessID));

QV_REQUEST(CGetSocketInfoRequest, 0x7DC1C09A, L"GET_SOCKET_INFO",
    (uint32_t, ProcessID));

QV_REQUEST(CGetVmemInfoRequest, 0x60CF44C6, L"GET_VMEM_INFO",
    (uint32_t, ProcessID));

QV_REQUEST(CGetFilesRequest, 0x7473D578, L"GET_FILES",
    (uint32_t, ProcessID));

QV_REQUEST(CGetSyncPrimInfoListRequest, 0x5BD753C2, L"GET_SYNC_PRIM_INFO_LIST",
    (uint32_t, ProcessID),
    (std::vector<uint32_t>, Types),
    (std::vector<uint32_t>, IDs));

QV_REQUEST(CGetAppObjectInfoRequest, 0x4728DDE9, L"GET_APP_OBJECT_INFO",
    (uint32_t, ProcessID),
    (uint32_t, Flags));

QV_REQUEST(CGetCallstackSignatureRequest, 0x158AB389, L"GET_CALLSTACK_SIGNATURE");
QV_REQUEST(CGetMonoVmInfoRequest, 0x1CC3658D, L"GET_MONO_VM_INFO");
QV_REQUEST(CGetMonoVmLogRequest, 0x753C4643, L"GET_MONO_VM_LOG");

// clang-format on
}  // namespace qv
