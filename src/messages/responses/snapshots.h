// Responses for snapshots of processes and of what they hold.
#pragma once

#include "link/response.h"
#include "link/wire/app_object_records.h"
#include "link/wire/memory_records.h"
#include "link/wire/process_records.h"
#include "link/wire/sync_records.h"
#include "messages/requests/snapshots.h"

namespace qv {
// clang-format off

QV_RESPONSE(CGetProcessInfoSnapshotResponse, CGetProcessInfoSnapshotRequest,
    (std::vector<ProcessInfo>, ProcessInfoList));

QV_RESPONSE(CGetThreadInfoSnapshotResponse, CGetThreadInfoSnapshotRequest,
    (std::vector<ThreadInfo>, ThreadInfoList));

// Parallel lists. Each has its own count, and nothing here compares them.
QV_RESPONSE(CThreadNamesResponse, CThreadNamesRequest,
    (std::vector<PidTid>, PidTidList),
    (std::vector<std::string>, Names));

QV_RESPONSE(CGetModuleInfoListResponse, CGetModuleInfoListRequest,
    (std::vector<ModuleInfo>, ModuleInfoList));

QV_RESPONSE(CGetSocketInfoResponse, CGetSocketInfoRequest,
    (std::vector<SocketInfo>, SocketInfoList));

QV_RESPONSE(CGetVmemInfoResponse, CGetVmemInfoRequest,
    (std::vector<VmemInfo>, VmemInfoList));

QV_RESPONSE(CGetFilesResponse, CGetFilesRequest,
    (std::vector<FileInfo>, FileList));

QV_RESPONSE(CGetSyncPrimInfoListResponse, CGetSyncPrimInfoListRequest,
    (qv::SyncPrimInfo, SyncPrimInfo));

QV_RESPONSE(CGetAppObjectInfoResponse, CGetAppObjectInfoRequest,
    (std::vector<FiberInfo>, FiberInfoList),
    (std::vector<UltRuntimeInfo>, UltRuntimeInfoList),
    (std::vector<JobManagerInfo>, JobManagerInfoList),
    (uint32_t, Flags));

QV_RESPONSE(CGetCallstackSignatureResponse, CGetCallstackSignatureRequest,
    (uint64_t, Hash));

QV_RESPONSE(CGetMonoVmInfoResponse, CGetMonoVmInfoRequest,
    (std::vector<MonoVmInfo>, MonoVmInfoList));

QV_RESPONSE(CGetMonoVmLogResponse, CGetMonoVmLogRequest,
    (std::wstring, MonoVmLog));

// clang-format on
}  // namespace qv
