// Records of processes and of their threads, modules, sockets and open files.
#pragma once

#include "link/wire/fields.h"
#include "link/wire/sync_records.h"

namespace qv {
// clang-format off

// Why a thread or a process stopped.
QV_BLOCK_RECORD(StopReason, 16,
    (uint32_t, code),  // A value of eStopNotificationReason.
    (Padding<4>, Padding1),
    (uint64_t, id));

QV_BLOCK_RECORD(ThreadPriority, 16,
    (uint32_t, Class),
    (uint32_t, Level),
    (uint32_t, Native),
    (uint32_t, User));

QV_RECORD(ThreadInfo,
    (uint32_t, tid),
    (std::string, name),
    (uint32_t, state),  // A value of eThreadState.
    (uint32_t, waitState),  // A value of eThreadWaitState.
    (uint64_t, stackAddr),  // The top of the stack.
    (uint64_t, stackSize),
    (ThreadPriority, priority),
    (StopReason, reason),
    (uint64_t, exitCode),
    (uint32_t, type),  // A value of eThreadType.
    (std::optional<uint64_t>, rip),  // The instruction pointer.
    (uint32_t, affinity),
    (std::optional<uint32_t>, cpuId),
    (std::optional<uint32_t>, policy),  // The scheduling policy.
    (std::optional<uint32_t>, flags),
    (std::optional<uint64_t>, branchFrom),
    (std::optional<uint64_t>, branchTo),
    (std::vector<uint64_t>, extraReasonInfo),  // Further words that describe `reason`.
    (std::optional<uint32_t>, userState),  // A value of eThreadUserState.
    (std::optional<uint64_t>, currentPTCMicroseconds),
    (std::optional<uint64_t>, syscallStartPTCMicroseconds),
    (std::optional<SyncPrimInfo>, waitObjectOption));  // The objects that the thread waits on.

QV_BLOCK_RECORD(ExceptionHandlingFrame, 32,
    (uint64_t, HeaderAddress),
    (uint32_t, HeaderSize),
    (Padding<4>, Padding1),
    (uint64_t, FrameAddress),
    (uint32_t, FrameSize),
    (Padding<4>, Padding2));

QV_RECORD(ProcessInfo,
    (uint32_t, ProcessID),
    (uint32_t, Attributes),  // Bits of eProcessAttr.
    (std::string, Name),
    (uint64_t, Entry),  // The entry address.
    (std::wstring, Fingerprint),
    (uint32_t, ParentPID),
    (uint32_t, MainThrId),  // The id of the main thread.
    (StopReason, reason),
    (std::wstring, ProcessPathname),
    (ExceptionHandlingFrame, ExceptionFrame),
    (uint32_t, Affinity),
    (int32_t, AppId),
    (uint64_t, ProcessTime),
    (std::optional<uint64_t>, CurrentRTCSeconds),
    (std::optional<uint64_t>, CurrentRTCNanoseconds),
    (std::optional<uint64_t>, CurrentPTCMicroSeconds));

// A process that has stopped.
QV_RECORD(StopNotificationInfo,
    (uint32_t, Target),  // The handle of the target that it runs on.
    (uint32_t, ThreadId),  // The thread that caused the stop.
    (qv::ProcessInfo, ProcessInfo),
    (std::vector<ThreadInfo>, Threads));

QV_BLOCK_RECORD(PidTid, 8,
    (uint32_t, ProcessID),
    (uint32_t, ThreadID));

QV_BLOCK_RECORD(SegmentInfo, 24,
    (uint32_t, Attributes),  // Bits of eSegmentAttr.
    (Padding<4>, Padding1),
    (uint64_t, BaseAddress),
    (uint64_t, Size));

QV_RECORD(ModuleInfo,
    (uint64_t, ID),
    (uint32_t, SdkVersion),
    (uint32_t, ModuleVersion),
    (uint32_t, Type),  // A value of eModuleTypes.
    (uint64_t, StartEntryAddress),
    (uint32_t, ReferenceCount),
    (uint64_t, StopEntryAddress),
    (std::string, ModuleName),
    (uint32_t, Status),  // A value of eModuleStatus.
    (std::wstring, Fingerprint),
    (std::vector<SegmentInfo>, SegmentInfoList),
    (ExceptionHandlingFrame, ExceptionFrame),
    (uint32_t, Flags),  // Bits of eModuleFlags.
    (std::vector<uint64_t>, RequiredModules),  // Module ids.
    (std::wstring, OriginalFile),
    (uint32_t, TlsIndex),
    (std::wstring, LoadPath));

QV_RECORD(SocketInfo,
    (std::wstring, Name),
    (uint32_t, ProcessId),
    (uint32_t, SocketId),
    (uint32_t, SocketType),
    (uint32_t, Policy),
    (uint32_t, Priority),
    (int32_t, RecvQueueLength),
    (int32_t, SendQueueLength),
    (uint32_t, LocalAddr),
    (uint32_t, RemoteAddr),
    (uint16_t, LocalPort),
    (uint16_t, RemotePort),
    (uint16_t, LocalVPort),
    (uint16_t, RemoteVPort),
    (int32_t, State),
    (int32_t, Flags),
    (int32_t, CurrentUploadSpeed),
    (int32_t, CurrentDownloadSpeed),
    (int32_t, MaxUploadSpeed),
    (int32_t, MaxDownloadSpeed),
    (int32_t, BandwidthControlledUploadSpeed),
    (int32_t, BandwidthControlledDownloadSpeed),
    (int32_t, RecvBufferSize),
    (int32_t, SendBuferSize));  // Spelled as its log key is.

// An open file.
QV_RECORD(FileInfo,
    (uint32_t, handle),
    (uint32_t, attributes),
    (uint32_t, flags),
    (uint32_t, mode),
    (uint64_t, filePointer),
    (uint64_t, fileSize),
    (std::wstring, path));

// The virtual machine of a managed runtime.
QV_RECORD(MonoVmInfo,
    (uint32_t, ProcessID),
    (uint16_t, Port),
    (uint16_t, Flags),
    (std::string, Name));

// clang-format on
}  // namespace qv
