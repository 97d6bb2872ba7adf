// Records of the objects with which an application schedules its own work: fibers, user-level threads and job managers.
#pragma once

#include "link/wire/fields.h"

namespace qv {
// clang-format off

// A fiber with its saved context.
QV_RECORD(FiberInfo,
    (std::string, Name),
    (uint64_t, FiberId),
    (uint32_t, State),
    (uint32_t, WorkerThreadId),
    (uint64_t, UltId),
    (uint64_t, Entry),
    (uint64_t, EntryArg),
    (uint64_t, AddrContext),
    (uint64_t, SizeContext),
    (uint64_t, RegisterRsp),
    (uint64_t, RegisterRbp),
    (uint64_t, RegisterRbx),
    (uint64_t, RegisterR12),
    (uint64_t, RegisterR13),
    (uint64_t, RegisterR14),
    (uint64_t, RegisterR15),
    (uint32_t, FpuControlWord),
    (uint32_t, RegsiterMxcsr),  // Spelled as its log key is.
    (uint64_t, ExecutionOrder));

QV_RECORD(UserLevelThreadInfo,
    (std::string, Name),
    (uint64_t, OneShotThreadStackSize),
    (uint64_t, UltId),
    (uint32_t, Attribute),
    (uint64_t, Entry),
    (uint64_t, EntryArg),
    (uint32_t, ExitStatus),
    (FiberInfo, Fiber),
    (uint32_t, State));

// A runtime of user-level threads.
QV_RECORD(UltRuntimeInfo,
    (std::string, Name),
    (uint64_t, Id),
    (uint32_t, MaxNumUlts),
    (std::vector<uint32_t>, WorkerThreads),
    (std::vector<UserLevelThreadInfo>, UserLevelThreads));

QV_RECORD(JobManagerDispatchInfo,
    (std::string, Name),
    (uint32_t, DispatchType),  // A value of eJobManagerDispatchType.
    (uint32_t, DispatchState),  // A value of eJobManagerDispatchState.
    (uint32_t, JobCount),
    (uint64_t, EntryFunction),
    (uint64_t, Arg),
    (uint32_t, NumReadyJobs),
    (uint32_t, NumRunningJobs),
    (uint32_t, NumCompletedJobs),
    (std::optional<uint16_t>, DispatchId),
    (std::optional<uint64_t>, DispatchIndirectArgs),
    (std::optional<uint32_t>, ThreadGroupX),
    (std::optional<uint32_t>, ThreadGroupY),
    (std::optional<uint32_t>, ThreadGroupZ));

// Has no content: it travels as one byte that means nothing.
QV_BLOCK_RECORD(JobManagerBarrierInfo, 1,
    (Padding<1>, Placeholder));

QV_RECORD(JobManagerWaitInfo,
    (uint32_t, CallerThreadId));

// A dispatch, a barrier or a wait.
QV_RECORD(JobManagerSectionItem,
    (std::optional<JobManagerDispatchInfo>, DispatchOption),
    (std::optional<JobManagerBarrierInfo>, BarrierOption),
    (std::optional<JobManagerWaitInfo>, WaitOption));

QV_RECORD(JobManagerSectionDetails,
    (std::string, Name),
    (uint32_t, NumDispatches),
    (uint32_t, BarrierType));  // A value of eJobManagerBarrierType.

QV_RECORD(JobManagerSectionInfo,
    (JobManagerSectionDetails, Details),
    (std::vector<JobManagerSectionItem>, SectionItemInfoList));

QV_RECORD(JobManagerSequenceDetails,
    (uint32_t, SequenceId),
    (uint32_t, SequenceIndex),
    (std::string, Name),
    (uint32_t, Priority),  // A value of eJobManagerSequencePriority.
    (uint32_t, JobCount),
    (uint32_t, DispatchCount),
    (uint32_t, BarrierCount),
    (uint32_t, WaitCount),
    (uint32_t, InFlightJobCount),
    (uint32_t, InFlightDispatchCount),
    (uint32_t, InFlightBarrierCount),
    (uint32_t, InFlightWaitCount),
    (uint32_t, SemaphoreId),
    (std::optional<uint32_t>, State),
    (std::optional<int32_t>, Type),
    (std::optional<uint32_t>, ComputePipeId),
    (std::optional<uint32_t>, ComputeQueueId),
    (std::optional<uint32_t>, VQueueId));

QV_RECORD(JobManagerSequenceInfo,
    (JobManagerSequenceDetails, Details),
    (std::vector<JobManagerSectionInfo>, SectionInfoList));

QV_BLOCK_RECORD(JobManagerDetails, 56,
    (uint64_t, JobManagerId),
    (uint64_t, MemoryBlockAddress),
    (uint32_t, MemoryBlockSize),
    (uint32_t, PersistentThreadCount),
    (uint32_t, WorkerThreadCount),
    (uint32_t, ThreadSuspendTimeout),
    (uint32_t, MaxSequenceCount),
    (uint32_t, SequenceCount),
    (uint32_t, MaxUnifiedSequenceCount),
    (uint32_t, UnifiedSequenceCount),
    (uint64_t, ComputeQueueMask));

// A job manager holds sequences, a sequence holds sections, and a section holds items.
QV_RECORD(JobManagerInfo,
    (qv::JobManagerDetails, JobManagerDetails),
    (std::vector<JobManagerSequenceInfo>, SequenceInfoList));

// clang-format on
}  // namespace qv
