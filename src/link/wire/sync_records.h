// Records of the synchronisation objects of a process. "Ult" stands for user-level thread.
#pragma once

#include "link/wire/fields.h"

namespace qv {
// clang-format off

QV_RECORD(SemaphoreInfo,
    (int32_t, KernelID),
    (uint64_t, UserID),
    (std::string, Name),
    (int32_t, Count),
    (int32_t, Attributes),
    (int32_t, InitialValue),
    (int32_t, MaxValue),
    (int32_t, RefCount),
    (uint32_t, CreationProcessID),
    (std::vector<uint32_t>, WaitingThreads));

QV_RECORD(EventFlagInfo,
    (int32_t, KernelID),
    (uint64_t, UserID),
    (std::string, Name),
    (uint64_t, CurrentValue),
    (int32_t, Attributes),
    (int32_t, RefCount),
    (uint32_t, CreationProcessID),
    (std::vector<uint32_t>, WaitingThreads));

QV_RECORD(MutexInfo,
    (int32_t, KernelID),
    (uint64_t, UserID),
    (std::string, Name),
    (int32_t, Attributes),
    (int32_t, Ceiling),
    (uint32_t, OwnerThreadID),
    (int32_t, Count),
    (std::vector<uint32_t>, WaitingThreads));

QV_RECORD(BarrierInfo,
    (int32_t, KernelID),
    (uint64_t, UserID),
    (std::string, Name),
    (int32_t, Count),
    (std::vector<uint32_t>, WaitingThreads));

QV_RECORD(RwlockInfo,
    (int32_t, KernelID),
    (uint64_t, UserID),
    (std::string, Name),
    (std::optional<int32_t>, Attribute),
    (std::optional<int32_t>, NumReaders),
    (uint32_t, OwnerThreadID),
    (std::vector<uint32_t>, WaitingReadThreads),
    (std::vector<uint32_t>, WaitingWriteThreads));

QV_RECORD(ConditionVariableInfo,
    (int32_t, KernelID),
    (uint64_t, UserID),
    (std::string, Name),
    (std::vector<uint32_t>, WaitingThreads));

QV_RECORD(EventQueueInfo,
    (int32_t, KernelID),
    (uint64_t, UserID),
    (std::string, Name),
    (std::vector<uint8_t>, Events),
    (std::vector<uint8_t>, SubscribedEvents),
    (uint32_t, FileDescriptor));

QV_RECORD(UltQueueDataResourcePoolInfo,
    (int32_t, KernelID),
    (uint64_t, UserID),
    (std::string, Name),
    (uint64_t, ResourcePoolID),
    (uint64_t, DataSize),
    (uint32_t, NumData),
    (uint32_t, MaxNumData),
    (uint32_t, NumQueueObjects),
    (uint32_t, MaxNumQueueObjects));

QV_RECORD(UltWaitingQueueResourcePoolInfo,
    (int32_t, KernelID),
    (uint64_t, UserID),
    (std::string, Name),
    (uint32_t, NumResources),
    (uint32_t, MaxNumResources),
    (uint32_t, NumSyncObjects),
    (uint32_t, MaxNumSyncObjects));

QV_RECORD(UltQueueInfo,
    (int32_t, KernelID),
    (uint64_t, UserID),
    (std::string, Name),
    (uint64_t, ResourcePoolID),
    (uint64_t, DataPoolID),
    (uint64_t, DataSize),
    (uint32_t, NumData),
    (std::vector<uint64_t>, Waiters),
    (std::vector<uint32_t>, Operations),
    (std::vector<uint64_t>, Addresses));

QV_RECORD(UltRwlockInfo,
    (int32_t, KernelID),
    (uint64_t, UserID),
    (std::string, Name),
    (uint64_t, ResourcePoolID),
    (uint32_t, LockStatus),
    (uint32_t, NumLockingReaders),
    (uint64_t, OwnerId),
    (std::vector<uint64_t>, Waiters),
    (std::vector<uint32_t>, Operations));

QV_RECORD(UltSemaphoreInfo,
    (int32_t, KernelID),
    (uint64_t, UserID),
    (std::string, Name),
    (uint64_t, ResourcePoolID),
    (std::vector<uint64_t>, Waiters),
    (std::vector<uint32_t>, Resources),
    (uint32_t, CurrentResources));

QV_RECORD(UltConditionVariableInfo,
    (int32_t, KernelID),
    (uint64_t, UserID),
    (std::string, Name),
    (uint64_t, MutexID),
    (std::vector<uint64_t>, Waiters));

QV_RECORD(UltMutexInfo,
    (int32_t, KernelID),
    (uint64_t, UserID),
    (std::string, Name),
    (uint64_t, ResourcePoolID),
    (uint64_t, OwnerId),
    (uint32_t, Attribute),
    (int32_t, Count),
    (std::vector<uint64_t>, Waiters));

// The synchronisation objects of a process, or those that one thread waits on. All twenty lists always travel.
QV_RECORD(SyncPrimInfo,
    (std::vector<UltQueueDataResourcePoolInfo>, UltDataQueueList),
    (std::vector<UltWaitingQueueResourcePoolInfo>, UltWaitQueueList),
    (std::vector<UltQueueInfo>, UltQueueList),
    (std::vector<UltRwlockInfo>, UltRwLockList),
    (std::vector<UltSemaphoreInfo>, UltSemaList),
    (std::vector<UltConditionVariableInfo>, UltCondList),
    (std::vector<UltMutexInfo>, UltMutexList),
    (std::vector<SemaphoreInfo>, ZorvanSemaphoreList),
    (std::vector<SemaphoreInfo>, ZorvanKernelSemaphoreList),
    (std::vector<EventFlagInfo>, ZorvanEventFlagList),
    (std::vector<EventFlagInfo>, ZorvanKernelEventFlagList),
    (std::vector<MutexInfo>, ZorvanMutexList),
    (std::vector<MutexInfo>, PosixMutexList),
    (std::vector<BarrierInfo>, ZorvanBarrierList),
    (std::vector<BarrierInfo>, PosixBarrierList),
    (std::vector<RwlockInfo>, ZorvanRwlockList),
    (std::vector<RwlockInfo>, PosixRwlockList),
    (std::vector<ConditionVariableInfo>, ZorvanConditionVariableList),
    (std::vector<ConditionVariableInfo>, PosixConditionVariableList),
    (std::vector<EventQueueInfo>, ZorvanEventQueueList));

// clang-format on
}  // namespace qv
