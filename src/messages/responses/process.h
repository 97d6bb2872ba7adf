// Responses for the control of processes and threads, registers and process locks.
#pragma once

#include "idl/enums.h"
#include "link/response.h"
#include "link/wire/process_records.h"
#include "messages/requests/process.h"

namespace qv {
// clang-format off

// ---- Process and thread control

QV_RESPONSE(CAttachProcessResponse, CAttachProcessRequest);
QV_RESPONSE(CDetachProcessResponse, CDetachProcessRequest);
QV_RESPONSE(CKillProcessResponse, CKillProcessRequest);

QV_RESPONSE(CSuspendProcessResponse, CSuspendProcessRequest,
    (ProcessInfo, processInfo),
    (std::vector<ThreadInfo>, threadInfo),
    (std::vector<uint32_t>, FailedToStopThreadList));

QV_RESPONSE(CResumeProcessResponse, CResumeProcessRequest,
    (std::vector<uint32_t>, FailedToStartThreadList));

QV_RESPONSE(CSuspendThreadResponse, CSuspendThreadRequest,
    (eThreadState, ThreadStatus));

QV_RESPONSE(CResumeThreadResponse, CResumeThreadRequest);

// ---- Registers

QV_RESPONSE(CGetRegistersResponse, CGetRegistersRequest,
    (std::vector<uint64_t>, RegisterValues));

QV_RESPONSE(CSetRegistersResponse, CSetRegistersRequest);

// ---- Process locks

QV_RESPONSE(CRequestProcessLockResponse, CRequestProcessLockRequest,
    (bool, Allowed),
    (std::wstring, Owner),
    (std::wstring, Message));

QV_RESPONSE(CReleaseProcessLockResponse, CReleaseProcessLockRequest);

QV_RESPONSE(CIsProcessLockedResponse, CIsProcessLockedRequest,
    (bool, Owned),
    (std::wstring, Owner));

QV_RESPONSE(CTransferProcessLockResponse, CTransferProcessLockRequest);
QV_RESPONSE(CReclaimProcessLockResponse, CReclaimProcessLockRequest);

// clang-format on
}  // namespace qv
