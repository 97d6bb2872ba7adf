// Requests for distributed copy (DCI), with which the server copies to many targets at once. All are addressed to the
// server.
#pragma once

#include "link/request.h"
#include "link/wire/file_records.h"

namespace qv {
// clang-format off

QV_REQUEST(CEnableDCIRequest, 0x7335EE3C, L"ENABLE_DCI",
    (bool, Enabled));

QV_REQUEST(CDCIEnabledRequest, 0x6AF06780, L"DCI_ENABLED");

QV_REQUEST(CDistributedFileCopyRequest, 0x5004A5A3, L"DISTRIBUTED_FILE_COPY",
    (std::vector<DistributedCopyTarget>, Targets),
    (std::wstring, HostPath),
    (std::wstring, TargetPath),
    (uint32_t, MaxAttempts),
    (bool, ForceOverwrite),
    (bool, UseNewNotifications));

QV_REQUEST(CDistributedDirCopyRequest, 0x7475D7E2, L"DISTRIBUTED_DIR_COPY",
    (std::vector<DistributedCopyTarget>, Targets),
    (std::wstring, HostPath),
    (std::wstring, TargetPath),
    (bool, Recursive),
    (bool, Synchronize),  // Makes the destination match the source.
    (bool, Skip),
    (uint32_t, MaxAttempts),
    (bool, ForceOverwrite),
    (bool, UseNewNotifications));

QV_REQUEST(CDistributedCopyInProgressRequest, 0x742BA8CF, L"DISTRIBUTED_COPY_IN_PROGRESS");

QV_REQUEST(CCancelDistributedCopyRequest, 0x0B590469, L"CANCEL_DISTRIBUTED_COPY",
    (uint32_t, CopyId));

QV_REQUEST(CGetDistributedCopyTargetsByIdRequest, 0x6EB78805, L"GET_DISTRIBUTED_COPY_TARGETS_BY_ID",
    (uint32_t, CopyId));

QV_REQUEST(CGetDistributedCopyLoggingRequest, 0x6A2CE96A, L"GET_DISTRIBUTED_COPY_LOGGING",
    (DistributedCopyTarget, Target));

QV_REQUEST(CSetDistributedCopyLoggingRequest, 0x7B50CD76, L"SET_DISTRIBUTED_COPY_LOGGING",
    (DistributedCopyTarget, Target),
    (uint32_t, LoggingFlags),
    (uint32_t, LoggingLevel));

QV_REQUEST(CPackageFileCopyRequest, 0x079A446C, L"PACKAGE_FILE_COPY",
    (std::vector<DistributedCopyTarget>, Targets),
    (std::wstring, HostPath),
    (std::wstring, TargetPath),
    (bool, UseNewNotifications));

QV_REQUEST(CKernelFileCopyRequest, 0x3F709561, L"KERNEL_FILE_COPY",
    (std::vector<DistributedCopyTarget>, Targets),
    (std::wstring, HostPath),
    (std::wstring, TargetPath),
    (uint32_t, UseNewNotifications));  // A number here, though a flag in the other copy requests.

// clang-format on
}  // namespace qv
