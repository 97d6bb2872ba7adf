// The thread object: one thread of a process of a target. Every property and action is a request to the server.
#pragma once

#include <memory>

#include "boundary/linked.h"
#include "com/object.h"
#include "idl/thread.h"
#include "objects/identity.h"

class CHXZVThread : public com::ReportingObject<IThread, IThread2>, public qv::Linked<qv::CHXPrivateAPI> {
 public:
  CHXZVThread(qv::ProcessId process_id, qv::ThreadId thread_id, uint32_t handle, std::shared_ptr<qv::CHXPrivateAPI> api)
      : Linked(handle, std::move(api)), process_id_(qv::ValueOf(process_id)), thread_id_(qv::ValueOf(thread_id)) {}

  // ---- Identity, execution control and registers (thread/core.cpp)
  STDMETHODIMP get_Id(unsigned int* pVal) override;
  STDMETHODIMP Suspend(eThreadState* pnThreadStatus) override;
  STDMETHODIMP Resume() override;
  STDMETHODIMP GetRegisters(VARIANT RegistersToGet, VARIANT* pRegisterArray) override;
  STDMETHODIMP SetRegisters(VARIANT RegistersToSet, VARIANT RegisterArray) override;

  // ---- The AddressSanitizer report of a stopped thread (thread/sanitizer.cpp)
  STDMETHODIMP DecodeASanError(IASanErrorDescription** pValue) override;

 private:
  const uint32_t process_id_;
  const uint32_t thread_id_;
};
