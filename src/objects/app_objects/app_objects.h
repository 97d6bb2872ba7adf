// The application objects of a process as a tree of value objects: fibers, user-level thread runtimes with their
// threads, and job managers with their sequences, sections and items. Each object holds a copy of its records from its
// making on, and none refers to its parent; any thread may read it. Getters set no error information; every read of a
// list or of a thread's fiber makes new objects. An optional value that the server left out answers E_FAIL.
#pragma once

#include <vector>

#include "boundary/out.h"
#include "boundary/snapshot.h"
#include "com/object.h"
#include "idl/app_objects.h"
#include "link/wire/app_object_records.h"

namespace qv {

// What the root of the tree holds: the server's answer.
struct AppObjects {
  std::vector<FiberInfo> Fibers;
  std::vector<UltRuntimeInfo> Runtimes;
  std::vector<JobManagerInfo> JobManagers;
  uint32_t Flags = 0;
};

}  // namespace qv

class CHXZVFiber : public com::Object<IFiber>, public qv::Snapshot<qv::FiberInfo> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Name(BSTR* pVal) override { return qv::Out(pVal, record().Name); }
  STDMETHODIMP get_FiberId(UINT64* pVal) override { return qv::Out(pVal, record().FiberId); }
  STDMETHODIMP get_State(unsigned int* pVal) override { return qv::Out(pVal, record().State); }
  STDMETHODIMP get_WorkerThreadId(unsigned int* pVal) override { return qv::Out(pVal, record().WorkerThreadId); }
  STDMETHODIMP get_UltId(UINT64* pVal) override { return qv::Out(pVal, record().UltId); }
  STDMETHODIMP get_Entry(UINT64* pVal) override { return qv::Out(pVal, record().Entry); }
  STDMETHODIMP get_EntryArg(UINT64* pVal) override { return qv::Out(pVal, record().EntryArg); }
  STDMETHODIMP get_ContextAddress(UINT64* pVal) override { return qv::Out(pVal, record().AddrContext); }
  STDMETHODIMP get_ContextSize(UINT64* pVal) override { return qv::Out(pVal, record().SizeContext); }
  STDMETHODIMP get_RSP(UINT64* pVal) override { return qv::Out(pVal, record().RegisterRsp); }
  STDMETHODIMP get_RBP(UINT64* pVal) override { return qv::Out(pVal, record().RegisterRbp); }
  STDMETHODIMP get_RBX(UINT64* pVal) override { return qv::Out(pVal, record().RegisterRbx); }
  STDMETHODIMP get_R12(UINT64* pVal) override { return qv::Out(pVal, record().RegisterR12); }
  STDMETHODIMP get_R13(UINT64* pVal) override { return qv::Out(pVal, record().RegisterR13); }
  STDMETHODIMP get_R14(UINT64* pVal) override { return qv::Out(pVal, record().RegisterR14); }
  STDMETHODIMP get_R15(UINT64* pVal) override { return qv::Out(pVal, record().RegisterR15); }
  STDMETHODIMP get_FpuControlWord(unsigned int* pVal) override { return qv::Out(pVal, record().FpuControlWord); }
  STDMETHODIMP get_Mxcsr(unsigned int* pVal) override { return qv::Out(pVal, record().RegsiterMxcsr); }
  STDMETHODIMP get_ExecutionOrder(UINT64* pVal) override { return qv::Out(pVal, record().ExecutionOrder); }
};

class CHXZVUserLevelThread : public com::Object<IUserLevelThread>, public qv::Snapshot<qv::UserLevelThreadInfo> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Name(BSTR* pVal) override { return qv::Out(pVal, record().Name); }
  STDMETHODIMP get_Id(UINT64* pVal) override { return qv::Out(pVal, record().UltId); }
  STDMETHODIMP get_StackSize(UINT64* pVal) override { return qv::Out(pVal, record().OneShotThreadStackSize); }
  STDMETHODIMP get_Attribute(unsigned int* pVal) override { return qv::Out(pVal, record().Attribute); }
  STDMETHODIMP get_Entry(UINT64* pVal) override { return qv::Out(pVal, record().Entry); }
  STDMETHODIMP get_EntryArg(UINT64* pVal) override { return qv::Out(pVal, record().EntryArg); }
  STDMETHODIMP get_ExitStatus(unsigned int* pVal) override { return qv::Out(pVal, record().ExitStatus); }
  STDMETHODIMP get_FiberInfo(IFiber** pVal) override { return qv::OutNew<CHXZVFiber>(pVal, record().Fiber); }
  STDMETHODIMP get_State(unsigned int* pVal) override { return qv::Out(pVal, record().State); }
};

class CHXZVUltRuntime : public com::Object<IUltRuntime>, public qv::Snapshot<qv::UltRuntimeInfo> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Name(BSTR* pVal) override { return qv::Out(pVal, record().Name); }
  STDMETHODIMP get_Id(UINT64* pVal) override { return qv::Out(pVal, record().Id); }
  STDMETHODIMP get_MaxNumUlts(unsigned int* pVal) override { return qv::Out(pVal, record().MaxNumUlts); }
  STDMETHODIMP get_WorkerThreadIds(VARIANT* pVal) override { return qv::Out(pVal, record().WorkerThreads); }
  STDMETHODIMP get_UserLevelThreads(VARIANT* pVal) override {
    return qv::OutArray<CHXZVUserLevelThread>(pVal, record().UserLevelThreads);
  }
};

class CHXZVJobManagerDispatchInfo
    : public com::Object<IJobManagerDispatchInfo, IJobManagerDispatchInfo2, IJobManagerDispatchInfo3>,
      public qv::Snapshot<qv::JobManagerDispatchInfo> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Name(BSTR* pVal) override { return qv::Out(pVal, record().Name); }
  STDMETHODIMP get_DispatchType(eJobManagerDispatchType* pVal) override { return qv::Out(pVal, record().DispatchType); }
  STDMETHODIMP get_DispatchState(eJobManagerDispatchState* pVal) override {
    return qv::Out(pVal, record().DispatchState);
  }
  STDMETHODIMP get_JobCount(unsigned int* pVal) override { return qv::Out(pVal, record().JobCount); }
  STDMETHODIMP get_Entry(UINT64* pVal) override { return qv::Out(pVal, record().EntryFunction); }
  STDMETHODIMP get_EntryArg(UINT64* pVal) override { return qv::Out(pVal, record().Arg); }
  STDMETHODIMP get_ReadyJobCount(unsigned int* pVal) override { return qv::Out(pVal, record().NumReadyJobs); }
  STDMETHODIMP get_RunningJobCount(unsigned int* pVal) override { return qv::Out(pVal, record().NumRunningJobs); }
  STDMETHODIMP get_CompletedJobCount(unsigned int* pVal) override { return qv::Out(pVal, record().NumCompletedJobs); }
  STDMETHODIMP get_DispatchId(unsigned short* pVal) override { return qv::Out(pVal, record().DispatchId); }
  STDMETHODIMP get_DispatchIndirectArgs(UINT64* pVal) override { return qv::Out(pVal, record().DispatchIndirectArgs); }
  STDMETHODIMP get_ThreadGroupX(unsigned int* pVal) override { return qv::Out(pVal, record().ThreadGroupX); }
  STDMETHODIMP get_ThreadGroupY(unsigned int* pVal) override { return qv::Out(pVal, record().ThreadGroupY); }
  STDMETHODIMP get_ThreadGroupZ(unsigned int* pVal) override { return qv::Out(pVal, record().ThreadGroupZ); }
};

// Marks a barrier item; it has nothing to tell.
class CHXZVJobManagerBarrierInfo : public com::Object<IJobManagerBarrierInfo> {};

class CHXZVJobManagerWaitInfo : public com::Object<IJobManagerWaitInfo>, public qv::Snapshot<qv::JobManagerWaitInfo> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_CallerThreadId(unsigned int* pVal) override { return qv::Out(pVal, record().CallerThreadId); }
};

class CHXZVJobManagerSectionInfo : public com::Object<IJobManagerSectionInfo>,
                                   public qv::Snapshot<qv::JobManagerSectionInfo> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Name(BSTR* pVal) override { return qv::Out(pVal, record().Details.Name); }
  STDMETHODIMP get_DispatchCount(unsigned int* pVal) override { return qv::Out(pVal, record().Details.NumDispatches); }
  STDMETHODIMP get_BarrierType(eJobManagerBarrierType* pVal) override {
    return qv::Out(pVal, record().Details.BarrierType);
  }
  // One object for each item, of the kind of its first part: a dispatch, a barrier or a wait. An item with none of
  // them fails the whole array with E_UNEXPECTED.
  STDMETHODIMP get_SectionItemInfo(VARIANT* pVal) override;
};

class CHXZVJobManagerSequenceInfo
    : public com::Object<IJobManagerSequenceInfo, IJobManagerSequenceInfo2, IJobManagerSequenceInfo3>,
      public qv::Snapshot<qv::JobManagerSequenceInfo> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Id(unsigned int* pVal) override { return qv::Out(pVal, details().SequenceId); }
  STDMETHODIMP get_SequenceIndex(unsigned int* pVal) override { return qv::Out(pVal, details().SequenceIndex); }
  STDMETHODIMP get_Name(BSTR* pVal) override { return qv::Out(pVal, details().Name); }
  STDMETHODIMP get_Priority(eJobManagerSequencePriority* pVal) override { return qv::Out(pVal, details().Priority); }
  STDMETHODIMP get_JobCount(unsigned int* pVal) override { return qv::Out(pVal, details().JobCount); }
  STDMETHODIMP get_DispatchCount(unsigned int* pVal) override { return qv::Out(pVal, details().DispatchCount); }
  STDMETHODIMP get_BarrierCount(unsigned int* pVal) override { return qv::Out(pVal, details().BarrierCount); }
  STDMETHODIMP get_WaitCount(unsigned int* pVal) override { return qv::Out(pVal, details().WaitCount); }
  STDMETHODIMP get_InFlightJobCount(unsigned int* pVal) override { return qv::Out(pVal, details().InFlightJobCount); }
  STDMETHODIMP get_InFlightDispatchCount(unsigned int* pVal) override {
    return qv::Out(pVal, details().InFlightDispatchCount);
  }
  STDMETHODIMP get_InFlightBarrierCount(unsigned int* pVal) override {
    return qv::Out(pVal, details().InFlightBarrierCount);
  }
  STDMETHODIMP get_InFlightWaitCount(unsigned int* pVal) override { return qv::Out(pVal, details().InFlightWaitCount); }
  STDMETHODIMP get_SemaphoreId(unsigned int* pVal) override { return qv::Out(pVal, details().SemaphoreId); }
  STDMETHODIMP get_SectionInfo(VARIANT* pVal) override {
    return qv::OutArray<CHXZVJobManagerSectionInfo>(pVal, record().SectionInfoList);
  }
  STDMETHODIMP get_State(unsigned int* pVal) override { return qv::Out(pVal, details().State); }
  STDMETHODIMP get_Type(unsigned int* pVal) override { return qv::Out(pVal, details().Type); }
  STDMETHODIMP get_ComputePipeId(unsigned int* pVal) override { return qv::Out(pVal, details().ComputePipeId); }
  STDMETHODIMP get_ComputeQueueId(unsigned int* pVal) override { return qv::Out(pVal, details().ComputeQueueId); }
  STDMETHODIMP get_VQueueId(unsigned int* pVal) override { return qv::Out(pVal, details().VQueueId); }

 private:
  const qv::JobManagerSequenceDetails& details() const { return record().Details; }
};

class CHXZVJobManagerInfo : public com::Object<IJobManagerInfo, IJobManagerInfo2>,
                            public qv::Snapshot<qv::JobManagerInfo> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Id(UINT64* pVal) override { return qv::Out(pVal, details().JobManagerId); }
  STDMETHODIMP get_MemoryBlockAddress(UINT64* pVal) override { return qv::Out(pVal, details().MemoryBlockAddress); }
  STDMETHODIMP get_MemoryBlockSize(unsigned int* pVal) override { return qv::Out(pVal, details().MemoryBlockSize); }
  STDMETHODIMP get_PersistentThreadCount(unsigned int* pVal) override {
    return qv::Out(pVal, details().PersistentThreadCount);
  }
  STDMETHODIMP get_WorkerThreadCount(unsigned int* pVal) override { return qv::Out(pVal, details().WorkerThreadCount); }
  STDMETHODIMP get_ThreadSuspendTimeout(unsigned int* pVal) override {
    return qv::Out(pVal, details().ThreadSuspendTimeout);
  }
  STDMETHODIMP get_SequenceInfo(VARIANT* pVal) override {
    return qv::OutArray<CHXZVJobManagerSequenceInfo>(pVal, record().SequenceInfoList);
  }
  STDMETHODIMP get_MaxSequenceCount(unsigned int* pVal) override { return qv::Out(pVal, details().MaxSequenceCount); }
  STDMETHODIMP get_SequenceCount(unsigned int* pVal) override { return qv::Out(pVal, details().SequenceCount); }
  STDMETHODIMP get_MaxUnifiedSequenceCount(unsigned int* pVal) override {
    return qv::Out(pVal, details().MaxUnifiedSequenceCount);
  }
  STDMETHODIMP get_UnifiedSequenceCount(unsigned int* pVal) override {
    return qv::Out(pVal, details().UnifiedSequenceCount);
  }
  STDMETHODIMP get_ComputeQueueMask(UINT64* pVal) override { return qv::Out(pVal, details().ComputeQueueMask); }

 private:
  const qv::JobManagerDetails& details() const { return record().JobManagerDetails; }
};

// The root of the tree.
class CHXZVAppObjectInfo : public com::Object<IAppObjectInfo, IAppObjectInfo2>, public qv::Snapshot<qv::AppObjects> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Fibers(VARIANT* pVal) override { return qv::OutArray<CHXZVFiber>(pVal, record().Fibers); }
  STDMETHODIMP get_Runtimes(VARIANT* pVal) override { return qv::OutArray<CHXZVUltRuntime>(pVal, record().Runtimes); }
  // The server's flags, as it gave them.
  STDMETHODIMP get_Valid(unsigned int* pVal) override { return qv::Out(pVal, record().Flags); }
  STDMETHODIMP get_JobManagerInfo(VARIANT* pVal) override {
    return qv::OutArray<CHXZVJobManagerInfo>(pVal, record().JobManagers);
  }
};
