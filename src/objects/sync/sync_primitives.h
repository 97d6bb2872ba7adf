// The synchronisation objects of a process as value objects: one class for each list of the snapshot. Each holds a
// copy of its record from its making on; any thread may read it. Getters set no error information; a list-valued or
// owner getter makes new objects on every call. Numbers keep their bits, whatever the sign of the property's type.
#pragma once

#include "boundary/out.h"
#include "boundary/snapshot.h"
#include "com/object.h"
#include "idl/sync_primitives.h"
#include "link/wire/sync_records.h"

// A thread reference of the user-level thread scheduler: 0 for none, bit 48 for a kernel thread with the low 32 bits
// as its id, otherwise a user-level thread with the low 48 bits as its id.
class CUlOrKernelTID : public com::Object<IUlOrKernelTID> {
 public:
  explicit CUlOrKernelTID(uint64_t reference) : reference_(reference) {}

  STDMETHODIMP get_Type(eUltThreadType* pVal) override;
  STDMETHODIMP get_Id(UINT64* pVal) override;

 private:
  const uint64_t reference_;
};

namespace qv {

// An array of VT_DISPATCH objects, one for each thread reference.
HRESULT OutThreadReferences(VARIANT* out, const std::vector<uint64_t>& references);

// Every object of the snapshot, as an array of VT_DISPATCH in the order that clients know: the platform's lists, then
// the POSIX ones, then those of the user-level thread scheduler (see the .cpp). Throws com::Error; E_POINTER for a
// null `out`, which is not written on failure.
void BuildSyncPrimitiveArray(const SyncPrimInfo& info, VARIANT* out);

}  // namespace qv

// The shapes that the classes below share, one for each record that two lists carry.
namespace qv::sync {

// What every object begins with.
template <class Record, class... Interfaces>
class Primitive : public com::Object<Interfaces...>, public Snapshot<Record> {
 public:
  explicit Primitive(Record record) : Snapshot<Record>(std::move(record)) {}

  STDMETHODIMP get_KernelId(int* pVal) override { return Out(pVal, record().KernelID); }
  STDMETHODIMP get_UserId(UINT64* pVal) override { return Out(pVal, record().UserID); }
  // The name keeps any NULs that it holds.
  STDMETHODIMP get_Name(BSTR* pVal) override { return Out(pVal, record().Name); }

 protected:
  using Snapshot<Record>::record;
};

template <class I>
class Barrier : public Primitive<BarrierInfo, I> {
 public:
  using Primitive<BarrierInfo, I>::Primitive;
  STDMETHODIMP get_Count(int* pVal) override { return Out(pVal, this->record().Count); }
  STDMETHODIMP get_WaitingThreads(VARIANT* pVal) override { return Out(pVal, this->record().WaitingThreads); }
};

template <class I>
class ConditionVariable : public Primitive<ConditionVariableInfo, I> {
 public:
  using Primitive<ConditionVariableInfo, I>::Primitive;
  STDMETHODIMP get_WaitingThreads(VARIANT* pVal) override { return Out(pVal, this->record().WaitingThreads); }
};

template <class I>
class EventFlag : public Primitive<EventFlagInfo, I> {
 public:
  using Primitive<EventFlagInfo, I>::Primitive;
  STDMETHODIMP get_Value(UINT64* pVal) override { return Out(pVal, this->record().CurrentValue); }
  STDMETHODIMP get_Attributes(int* pVal) override { return Out(pVal, this->record().Attributes); }
  STDMETHODIMP get_ReferenceCount(int* pVal) override { return Out(pVal, this->record().RefCount); }
  STDMETHODIMP get_ProcessId(unsigned int* pVal) override { return Out(pVal, this->record().CreationProcessID); }
  STDMETHODIMP get_WaitingThreads(VARIANT* pVal) override { return Out(pVal, this->record().WaitingThreads); }
};

template <class I>
class Mutex : public Primitive<MutexInfo, I> {
 public:
  using Primitive<MutexInfo, I>::Primitive;
  STDMETHODIMP get_Attributes(int* pVal) override { return Out(pVal, this->record().Attributes); }
  STDMETHODIMP get_Ceiling(int* pVal) override { return Out(pVal, this->record().Ceiling); }
  STDMETHODIMP get_Owner(unsigned int* pVal) override { return Out(pVal, this->record().OwnerThreadID); }
  STDMETHODIMP get_Count(int* pVal) override { return Out(pVal, this->record().Count); }
  STDMETHODIMP get_WaitingThreads(VARIANT* pVal) override { return Out(pVal, this->record().WaitingThreads); }
};

// The second interface reports the attributes and readers, which a lock may leave out.
template <class I, class I2>
class Rwlock : public Primitive<RwlockInfo, I, I2> {
 public:
  using Primitive<RwlockInfo, I, I2>::Primitive;
  STDMETHODIMP get_Owner(unsigned int* pVal) override { return Out(pVal, this->record().OwnerThreadID); }
  STDMETHODIMP get_WaitingReadThreads(VARIANT* pVal) override { return Out(pVal, this->record().WaitingReadThreads); }
  STDMETHODIMP get_WaitingWriteThreads(VARIANT* pVal) override { return Out(pVal, this->record().WaitingWriteThreads); }
  STDMETHODIMP get_Attributes(int* pVal) override { return Out(pVal, this->record().Attribute); }
  STDMETHODIMP get_NumReaders(int* pVal) override { return Out(pVal, this->record().NumReaders); }
};

template <class I>
class Semaphore : public Primitive<SemaphoreInfo, I> {
 public:
  using Primitive<SemaphoreInfo, I>::Primitive;
  STDMETHODIMP get_Count(int* pVal) override { return Out(pVal, this->record().Count); }
  STDMETHODIMP get_Attributes(int* pVal) override { return Out(pVal, this->record().Attributes); }
  STDMETHODIMP get_InitialValue(int* pVal) override { return Out(pVal, this->record().InitialValue); }
  STDMETHODIMP get_MaxValue(int* pVal) override { return Out(pVal, this->record().MaxValue); }
  STDMETHODIMP get_ReferenceCount(int* pVal) override { return Out(pVal, this->record().RefCount); }
  STDMETHODIMP get_ProcessId(unsigned int* pVal) override { return Out(pVal, this->record().CreationProcessID); }
  STDMETHODIMP get_WaitingThreads(VARIANT* pVal) override { return Out(pVal, this->record().WaitingThreads); }
};

}  // namespace qv::sync

using CHXZVZorvanBarrier = qv::sync::Barrier<IZorvanBarrier>;
using CHXZVPosixBarrier = qv::sync::Barrier<IPosixBarrier>;
using CHXZVZorvanConditionVariable = qv::sync::ConditionVariable<IZorvanConditionVariable>;
using CHXZVPosixConditionVariable = qv::sync::ConditionVariable<IPosixConditionVariable>;
using CHXZVZorvanEventFlag = qv::sync::EventFlag<IZorvanEventFlag>;
using CHXZVZorvanKernelEventFlag = qv::sync::EventFlag<IZorvanKernelEventFlag>;
using CHXZVZorvanMutex = qv::sync::Mutex<IZorvanMutex>;
using CHXZVPosixMutex = qv::sync::Mutex<IPosixMutex>;
using CHXZVZorvanRwlock = qv::sync::Rwlock<IZorvanRwlock, IZorvanRwlock2>;
using CHXZVPosixRwlock = qv::sync::Rwlock<IPosixRwlock, IPosixRwlock2>;
using CHXZVZorvanSemaphore = qv::sync::Semaphore<IZorvanSemaphore>;
using CHXZVZorvanKernelSemaphore = qv::sync::Semaphore<IZorvanKernelSemaphore>;

class CHXZVZorvanEventQueue : public qv::sync::Primitive<qv::EventQueueInfo, IZorvanEventQueue, IZorvanEventQueue2> {
 public:
  using Primitive::Primitive;
  STDMETHODIMP get_Events(VARIANT* pVal) override { return qv::Out(pVal, record().Events); }
  STDMETHODIMP get_SubscribedEvents(VARIANT* pVal) override { return qv::Out(pVal, record().SubscribedEvents); }
  STDMETHODIMP get_FileDescriptor(unsigned int* pVal) override { return qv::Out(pVal, record().FileDescriptor); }
};

class CHXZVUltConditionVariable : public qv::sync::Primitive<qv::UltConditionVariableInfo, IUltConditionVariable> {
 public:
  using Primitive::Primitive;
  STDMETHODIMP get_MutexId(UINT64* pVal) override { return qv::Out(pVal, record().MutexID); }
  STDMETHODIMP get_WaitingThreads(VARIANT* pVal) override { return qv::OutThreadReferences(pVal, record().Waiters); }
};

class CHXZVUltMutex : public qv::sync::Primitive<qv::UltMutexInfo, IUltMutex> {
 public:
  using Primitive::Primitive;
  STDMETHODIMP get_WaitingQueueResourcePoolId(UINT64* pVal) override { return qv::Out(pVal, record().ResourcePoolID); }
  // An object also when there is no owner.
  STDMETHODIMP get_Owner(IUlOrKernelTID** pVal) override { return qv::OutNew<CUlOrKernelTID>(pVal, record().OwnerId); }
  STDMETHODIMP get_Attributes(unsigned int* pVal) override { return qv::Out(pVal, record().Attribute); }
  STDMETHODIMP get_Count(int* pVal) override { return qv::Out(pVal, record().Count); }
  STDMETHODIMP get_WaitingThreads(VARIANT* pVal) override { return qv::OutThreadReferences(pVal, record().Waiters); }
};

class CHXZVUltQueue : public qv::sync::Primitive<qv::UltQueueInfo, IUltQueue> {
 public:
  using Primitive::Primitive;
  STDMETHODIMP get_WaitingQueueResourcePoolId(UINT64* pVal) override { return qv::Out(pVal, record().ResourcePoolID); }
  STDMETHODIMP get_QueueDataResourcePoolId(UINT64* pVal) override { return qv::Out(pVal, record().DataPoolID); }
  STDMETHODIMP get_DataSize(UINT64* pVal) override { return qv::Out(pVal, record().DataSize); }
  STDMETHODIMP get_NumData(unsigned int* pVal) override { return qv::Out(pVal, record().NumData); }
  STDMETHODIMP get_WaitingThreads(VARIANT* pVal) override { return qv::OutThreadReferences(pVal, record().Waiters); }
  STDMETHODIMP get_Operations(VARIANT* pVal) override { return qv::Out(pVal, record().Operations); }
  STDMETHODIMP get_Addresses(VARIANT* pVal) override { return qv::Out(pVal, record().Addresses); }
};

class CHXZVUltQueueDataResourcePool
    : public qv::sync::Primitive<qv::UltQueueDataResourcePoolInfo, IUltQueueDataResourcePool> {
 public:
  using Primitive::Primitive;
  STDMETHODIMP get_WaitingQueueResourcePoolId(UINT64* pVal) override { return qv::Out(pVal, record().ResourcePoolID); }
  STDMETHODIMP get_DataSize(UINT64* pVal) override { return qv::Out(pVal, record().DataSize); }
  STDMETHODIMP get_NumData(unsigned int* pVal) override { return qv::Out(pVal, record().NumData); }
  STDMETHODIMP get_MaxNumData(unsigned int* pVal) override { return qv::Out(pVal, record().MaxNumData); }
  STDMETHODIMP get_NumQueueObjects(unsigned int* pVal) override { return qv::Out(pVal, record().NumQueueObjects); }
  STDMETHODIMP get_MaxNumQueueObjects(unsigned int* pVal) override {
    return qv::Out(pVal, record().MaxNumQueueObjects);
  }
};

class CHXZVUltRwlock : public qv::sync::Primitive<qv::UltRwlockInfo, IUltRwlock> {
 public:
  using Primitive::Primitive;
  STDMETHODIMP get_WaitingQueueResourcePoolId(UINT64* pVal) override { return qv::Out(pVal, record().ResourcePoolID); }
  STDMETHODIMP get_Status(unsigned int* pVal) override { return qv::Out(pVal, record().LockStatus); }
  STDMETHODIMP get_LockingReaders(unsigned int* pVal) override { return qv::Out(pVal, record().NumLockingReaders); }
  // An object also when there is no owner.
  STDMETHODIMP get_Owner(IUlOrKernelTID** pVal) override { return qv::OutNew<CUlOrKernelTID>(pVal, record().OwnerId); }
  STDMETHODIMP get_WaitingThreads(VARIANT* pVal) override { return qv::OutThreadReferences(pVal, record().Waiters); }
  STDMETHODIMP get_Operations(VARIANT* pVal) override { return qv::Out(pVal, record().Operations); }
};

class CHXZVUltSemaphore : public qv::sync::Primitive<qv::UltSemaphoreInfo, IUltSemaphore> {
 public:
  using Primitive::Primitive;
  STDMETHODIMP get_WaitingQueueResourcePoolId(UINT64* pVal) override { return qv::Out(pVal, record().ResourcePoolID); }
  STDMETHODIMP get_WaitingThreads(VARIANT* pVal) override { return qv::OutThreadReferences(pVal, record().Waiters); }
  STDMETHODIMP get_RequiredResourceCounts(VARIANT* pVal) override { return qv::Out(pVal, record().Resources); }
  STDMETHODIMP get_NumCurrentResources(unsigned int* pVal) override { return qv::Out(pVal, record().CurrentResources); }
};

class CHXZVUltWaitingQueueResourcePool
    : public qv::sync::Primitive<qv::UltWaitingQueueResourcePoolInfo, IUltWaitingQueueResourcePool> {
 public:
  using Primitive::Primitive;
  STDMETHODIMP get_NumResources(unsigned int* pVal) override { return qv::Out(pVal, record().NumResources); }
  STDMETHODIMP get_MaxNumResources(unsigned int* pVal) override { return qv::Out(pVal, record().MaxNumResources); }
  STDMETHODIMP get_NumSyncObjects(unsigned int* pVal) override { return qv::Out(pVal, record().NumSyncObjects); }
  STDMETHODIMP get_MaxNumSyncObjects(unsigned int* pVal) override { return qv::Out(pVal, record().MaxNumSyncObjects); }
};
