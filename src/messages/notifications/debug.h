// Notifications of the Debug family: the life of applications, processes, threads and libraries, core dumps and traces.
#pragma once

#include "idl/error_codes.h"
#include "link/notification.h"
#include "link/wire/process_records.h"

namespace qv {
// clang-format off

QV_NOTIFICATION(CApplicationKillNotification, CNotification, 0x6C3990C5, L"APPLICATION_KILL",
    (eErrorCode, ErrorCode),
    (uint32_t, ContextId),
    (uint32_t, ApplicationId),
    (eErrorCode, Reason));

QV_NOTIFICATION(CApplicationResumedNotification, CNotification, 0x0F04156E, L"APPLICATION_RESUMED",
    (eErrorCode, ErrorCode),
    (uint32_t, ContextId),
    (uint32_t, ApplicationId));

QV_NOTIFICATION(CApplicationSpawnNotification, CNotification, 0x74001722, L"APPLICATION_SPAWN",
    (eErrorCode, ErrorCode),
    (uint32_t, ContextId),
    (uint32_t, ApplicationId));

QV_NOTIFICATION(CApplicationSuspendedNotification, CNotification, 0x0CC355A4, L"APPLICATION_SUSPENDED",
    (eErrorCode, ErrorCode),
    (uint32_t, ContextId),
    (uint32_t, ApplicationId));

QV_NOTIFICATION(CCoredumpCompletedNotification, CNotification, 0x75AAD6C1, L"COREDUMP_COMPLETED",
    (uint32_t, ProcessId),
    (eErrorCode, Result),
    (uint32_t, RawResult));

QV_NOTIFICATION(CCoredumpInProgressNotification, CNotification, 0x2C6A9530, L"COREDUMP_IN_PROGRESS",
    (uint32_t, ProcessId),
    (uint32_t, Percentage));

QV_NOTIFICATION(CDynamicLibraryLoadNotification, CNotification, 0x2321485F, L"DYNAMIC_LIBRARY_LOAD",
    (uint32_t, ProcessId),
    (ModuleInfo, Module),
    (uint64_t, Timestamp));

QV_NOTIFICATION(CDynamicLibraryUnloadNotification, CNotification, 0x05877522, L"DYNAMIC_LIBRARY_UNLOAD",
    (uint32_t, ProcessId),
    (uint64_t, ModuleId),
    (uint64_t, Timestamp));

QV_NOTIFICATION(CLoadExecNotification, CNotification, 0x693CADEA, L"LOAD_EXEC",
    (uint32_t, ProcessId),
    (uint32_t, ApplicationId));

QV_NOTIFICATION(CLoadExecFailNotification, CNotification, 0x727DA006, L"LOAD_EXEC_FAIL",
    (uint32_t, ProcessId),
    (uint32_t, ApplicationId),
    (eErrorCode, ErrorCode));

QV_NOTIFICATION(CLoadExecTimeoutNotification, CNotification, 0x5DBBF4F1, L"LOAD_EXEC_TIMEOUT",
    (uint32_t, ProcessId),
    (uint32_t, ApplicationId));

QV_NOTIFICATION(CProcessCreateNotification, CNotification, 0x39FCB498, L"PROCESS_CREATE",
    (uint32_t, Value),  // Means nothing to the client.
    (uint32_t, ParentProcessId),
    (uint32_t, ProcessId),
    (uint64_t, Timestamp),
    (std::optional<uint32_t>, ContextId),
    (std::optional<uint32_t>, ApplicationId));

QV_NOTIFICATION(CProcessExitNotification, CNotification, 0x37C57C5E, L"PROCESS_EXIT",
    (uint32_t, ProcessId),
    (uint32_t, ExitCode),
    (uint64_t, Timestamp),
    (std::optional<uint32_t>, ContextId),
    (std::optional<uint32_t>, ApplicationId));

QV_NOTIFICATION(CProcessKillNotification, CNotification, 0x37C88730, L"PROCESS_KILL",
    (uint32_t, ProcessId),
    (uint64_t, Timestamp),
    (std::optional<uint32_t>, ContextId),
    (std::optional<uint32_t>, ApplicationId));

QV_NOTIFICATION(CProcessLoadingNotification, CNotification, 0x27190662, L"PROCESS_LOADING",
    (uint32_t, Percentage));

QV_NOTIFICATION(CStopNotificationNotification, CNotification, 0x15E7F412, L"STOP_NOTIFICATION",
    (StopNotificationInfo, StopNotification),
    (uint64_t, Timestamp));

QV_NOTIFICATION(CThreadCreateNotification, CNotification, 0x13373F51, L"THREAD_CREATE",
    (uint32_t, ProcessId),
    (uint32_t, ThreadId),
    (uint64_t, Timestamp));

QV_NOTIFICATION(CThreadExitNotification, CNotification, 0x593C04D7, L"THREAD_EXIT",
    (uint32_t, ProcessId),
    (uint32_t, ThreadId),
    (std::string, Name),
    (uint64_t, ExitCode),
    (uint64_t, Timestamp));

QV_NOTIFICATION(CTraceFullNotification, CNotification, 0x794E3407, L"TRACE_FULL",
    (uint32_t, TraceId));

QV_NOTIFICATION(CTraceWritingStoppedNotification, CNotification, 0x56753D17, L"TRACE_WRITING_STOPPED",
    (uint32_t, TraceId),
    (uint32_t, CpuId),
    (eErrorCode, ErrorCode));

// clang-format on
}  // namespace qv
