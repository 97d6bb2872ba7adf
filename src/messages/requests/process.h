// Requests for the control of processes and threads, registers and process locks. All are addressed to a target.
#pragma once

#include "idl/enums.h"
#include "link/request.h"

namespace qv {
// clang-format off

// ---- Process and thread control

QV_REQUEST(CAttachProcessRequest, 0x5F7416F9, L"ATTACH_PROCESS",
    (uint32_t, ProcessID),
    (eAttachFlags, Flags));

QV_REQUEST(CDetachProcessRequest, 0x6F4EBACD, L"DETACH_PROCESS",
    (uint32_t, ProcessID),
    (eDetachFlags, Flags));

QV_REQUEST(CKillProcessRequest, 0x165D9E30, L"KILL_PROCESS",
    (uint32_t, ProcessID));

QV_REQUEST(CSuspendProcessRequest, 0x6E14F2A6, L"SUSPEND_PROCESS",
    (uint32_t, ProcessID));

QV_REQUEST(CResumeProcessRequest, 0x5A0ECC95, L"RESUME_PROCESS",
    (uint32_t, ProcessID),
    (std::vector<uint32_t>, ThreadsToStep));

QV_REQUEST(CSuspendThreadRequest, 0x0BF7525F, L"SUSPEND_THREAD",
    (uint32_t, ProcessID),
    (uint32_t, ThreadID));

QV_REQUEST(CResumeThreadRequest, 0x74162A6E, L"RESUME_THREAD",
    (uint32_t, ProcessID),
    (uint32_t, ThreadID));

// ---- Registers

QV_REQUEST(CGetRegistersRequest, 0x5A52957D, L"GET_REGISTERS",
    (uint32_t, ProcessID),
    (uint32_t, ThreadID),
    (std::vector<uint32_t>, RegisterIndices));  // Values of eRegisters.

QV_REQUEST(CSetRegistersRequest, 0x25BAF609, L"SET_REGISTERS",
    (uint32_t, ProcessID),
    (uint32_t, ThreadID),
    (std::vector<uint32_t>, RegisterIndices),  // Values of eRegisters.
    (std::vector<uint64_t>, RegisterValues));  // Four for each register, whatever its width.

// ---- Process locks

QV_REQUEST(CRequestProcessLockRequest, 0x177D0436, L"REQUEST_PROCESS_LOCK",
    (uint32_t, ProcessId),
    (std::wstring, Requester));

QV_REQUEST(CReleaseProcessLockRequest, 0x5AB90B8E, L"RELEASE_PROCESS_LOCK",
    (uint32_t, ProcessId));

QV_REQUEST(CIsProcessLockedRequest, 0x2825F532, L"IS_PROCESS_LOCKED",
    (uint32_t, ProcessId));

QV_REQUEST(CTransferProcessLockRequest, 0x026682F2, L"TRANSFER_PROCESS_LOCK",
    (uint32_t, ProcessId),
    (bool, Allow),
    (std::wstring, Message));

QV_REQUEST(CReclaimProcessLockRequest, 0x51B342EA, L"RECLAIM_PROCESS_LOCK",
    (uint32_t, ProcessId),
    (bool, Reclaim));

// clang-format on
}  // namespace qv
