// Responses for distributed copy (DCI), with which the server copies to many targets at once.
#pragma once

#include "link/response.h"
#include "messages/requests/distributed_copy.h"

namespace qv {
// clang-format off

QV_RESPONSE(CEnableDCIResponse, CEnableDCIRequest);

QV_RESPONSE(CDCIEnabledResponse, CDCIEnabledRequest,
    (bool, Enabled));

QV_RESPONSE(CDistributedFileCopyResponse, CDistributedFileCopyRequest,
    (uint32_t, CopyId));

QV_RESPONSE(CDistributedDirCopyResponse, CDistributedDirCopyRequest,
    (uint32_t, CopyId));

QV_RESPONSE(CDistributedCopyInProgressResponse, CDistributedCopyInProgressRequest,
    (bool, InProgress));

QV_RESPONSE(CCancelDistributedCopyResponse, CCancelDistributedCopyRequest);

QV_RESPONSE(CGetDistributedCopyTargetsByIdResponse, CGetDistributedCopyTargetsByIdRequest,
    (std::vector<uint32_t>, TargetList));

QV_RESPONSE(CGetDistributedCopyLoggingResponse, CGetDistributedCopyLoggingRequest,
    (uint32_t, LoggingFlags),
    (uint32_t, LoggingLevel));

QV_RESPONSE(CSetDistributedCopyLoggingResponse, CSetDistributedCopyLoggingRequest);
QV_RESPONSE(CPackageFileCopyResponse, CPackageFileCopyRequest);
QV_RESPONSE(CKernelFileCopyResponse, CKernelFileCopyRequest);

// clang-format on
}  // namespace qv
