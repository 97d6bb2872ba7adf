// A thread as a snapshot reported it. It holds a copy of the thread's record, made when the object is made, and never
// refreshes it. Getters return their codes without error information, except WaitObject's refusal of a null pointer.
#pragma once

#include <memory>

#include "boundary/out.h"
#include "boundary/snapshot.h"
#include "com/object.h"
#include "idl/thread.h"
#include "link/private_api.h"
#include "link/wire/process_records.h"
#include "objects/identity.h"

class CHXZVThreadInfo
    : public com::Object<IThreadInfo, IThreadInfo2, IThreadInfo3, IThreadInfo4, IThreadInfo5, IThreadInfo6>,
      public qv::Snapshot<qv::ThreadInfo> {
 public:
  CHXZVThreadInfo(qv::ThreadInfo record, qv::ProcessId process_id, uint32_t handle,
                  std::shared_ptr<qv::CHXPrivateAPI> api)
      : Snapshot(std::move(record)), process_id_(process_id), handle_(handle), api_(std::move(api)) {}

  STDMETHODIMP get_Id(unsigned int* pVal) override { return qv::Out(pVal, record().tid); }
  STDMETHODIMP get_Name(BSTR* pVal) override { return qv::Out(pVal, record().name); }
  STDMETHODIMP get_State(eThreadState* pVal) override { return qv::Out(pVal, record().state); }
  STDMETHODIMP get_StackAddressTop(UINT64* pVal) override { return qv::Out(pVal, record().stackAddr); }
  STDMETHODIMP get_StackSize(UINT64* pVal) override { return qv::Out(pVal, record().stackSize); }
  STDMETHODIMP get_WaitState(eThreadWaitState* pVal) override { return qv::Out(pVal, record().waitState); }
  STDMETHODIMP get_StopReason(IStopReason** pVal) override;
  STDMETHODIMP get_ExitCode(UINT64* pVal) override { return qv::Out(pVal, record().exitCode); }
  // A new thread object on every call, for this thread of the process on the same target.
  STDMETHODIMP get_ThreadInterface(IThread** pVal) override;
  STDMETHODIMP get_PriorityClass(unsigned int* pVal) override { return qv::Out(pVal, record().priority.Class); }
  STDMETHODIMP get_PriorityLevel(unsigned int* pVal) override { return qv::Out(pVal, record().priority.Level); }
  STDMETHODIMP get_PriorityNative(unsigned int* pVal) override { return qv::Out(pVal, record().priority.Native); }
  STDMETHODIMP get_PriorityUser(unsigned int* pVal) override { return qv::Out(pVal, record().priority.User); }
  STDMETHODIMP get_Type(eThreadType* pVal) override { return qv::Out(pVal, record().type); }
  STDMETHODIMP get_RIP(UINT64* pVal) override { return qv::Out(pVal, record().rip); }
  STDMETHODIMP get_Affinity(unsigned int* pVal) override { return qv::Out(pVal, record().affinity); }
  STDMETHODIMP get_CpuId(unsigned int* pVal) override { return qv::Out(pVal, record().cpuId); }
  STDMETHODIMP get_Policy(unsigned int* pVal) override { return qv::Out(pVal, record().policy); }
  STDMETHODIMP get_Flags(unsigned int* pVal) override { return qv::Out(pVal, record().flags); }
  STDMETHODIMP get_BranchFrom(UINT64* pVal) override { return qv::Out(pVal, record().branchFrom); }
  STDMETHODIMP get_BranchTo(UINT64* pVal) override { return qv::Out(pVal, record().branchTo); }
  STDMETHODIMP get_ExtraReasonInfo(VARIANT* pVal) override { return qv::Out(pVal, record().extraReasonInfo); }
  STDMETHODIMP get_UserState(eThreadUserState* pVal) override { return qv::Out(pVal, record().userState); }
  STDMETHODIMP get_CurrentPTC(UINT64* pVal) override { return qv::Out(pVal, record().currentPTCMicroseconds); }
  STDMETHODIMP get_SyscallStartPTC(UINT64* pVal) override {
    return qv::Out(pVal, record().syscallStartPTCMicroseconds);
  }
  STDMETHODIMP get_WaitObject(VARIANT* pVal) override;

 private:
  const qv::ProcessId process_id_;
  const uint32_t handle_;
  const std::shared_ptr<qv::CHXPrivateAPI> api_;
};
