#include "objects/sync/sync_primitives.h"

#include <type_traits>

#include "boundary/conversions.h"

namespace {

constexpr uint64_t kKernelThread = uint64_t{1} << 48;

template <class Object>
struct Kind {
  using type = Object;
};

// Calls visit(Kind<class>, list) for each list, in the order of the array. Clients know the objects by their place,
// so this order stays as it is, although it is neither the wire's nor any other.
template <class Visit>
void ForEachList(const qv::SyncPrimInfo& info, Visit&& visit) {
  visit(Kind<CHXZVZorvanBarrier>(), info.ZorvanBarrierList);
  visit(Kind<CHXZVZorvanConditionVariable>(), info.ZorvanConditionVariableList);
  visit(Kind<CHXZVZorvanEventFlag>(), info.ZorvanEventFlagList);
  visit(Kind<CHXZVZorvanEventQueue>(), info.ZorvanEventQueueList);
  visit(Kind<CHXZVZorvanKernelEventFlag>(), info.ZorvanKernelEventFlagList);
  visit(Kind<CHXZVZorvanKernelSemaphore>(), info.ZorvanKernelSemaphoreList);
  visit(Kind<CHXZVZorvanMutex>(), info.ZorvanMutexList);
  visit(Kind<CHXZVZorvanRwlock>(), info.ZorvanRwlockList);
  visit(Kind<CHXZVZorvanSemaphore>(), info.ZorvanSemaphoreList);
  visit(Kind<CHXZVPosixBarrier>(), info.PosixBarrierList);
  visit(Kind<CHXZVPosixConditionVariable>(), info.PosixConditionVariableList);
  visit(Kind<CHXZVPosixMutex>(), info.PosixMutexList);
  visit(Kind<CHXZVPosixRwlock>(), info.PosixRwlockList);
  visit(Kind<CHXZVUltMutex>(), info.UltMutexList);
  visit(Kind<CHXZVUltConditionVariable>(), info.UltCondList);
  visit(Kind<CHXZVUltSemaphore>(), info.UltSemaList);
  visit(Kind<CHXZVUltRwlock>(), info.UltRwLockList);
  visit(Kind<CHXZVUltQueue>(), info.UltQueueList);
  visit(Kind<CHXZVUltWaitingQueueResourcePool>(), info.UltWaitQueueList);
  visit(Kind<CHXZVUltQueueDataResourcePool>(), info.UltDataQueueList);
}

}  // namespace

STDMETHODIMP CUlOrKernelTID::get_Type(eUltThreadType* pVal) {
  if (reference_ == 0) return qv::Out(pVal, THREAD_TYPE_NONE);
  return qv::Out(pVal, reference_ & kKernelThread ? THREAD_TYPE_KERNEL : THREAD_TYPE_USER_LEVEL);
}

STDMETHODIMP CUlOrKernelTID::get_Id(UINT64* pVal) {
  return qv::Out(pVal, reference_ & kKernelThread ? reference_ & 0xFFFFFFFF : reference_ & (kKernelThread - 1));
}

namespace qv {

void BuildSyncPrimitiveArray(const SyncPrimInfo& info, VARIANT* out) {
  if (!out) com::Throw(E_POINTER);
  size_t count = 0;
  ForEachList(info, [&](auto, const auto& list) { count += list.size(); });
  ObjectArray array(count);
  size_t index = 0;
  ForEachList(info, [&](auto kind, const auto& list) {
    using Object = typename decltype(kind)::type;
    for (const auto& record : list) array.Set(index++, com::Make<Object>(record));
  });
  array.MoveTo(out);
}

HRESULT OutThreadReferences(VARIANT* out, const std::vector<uint64_t>& references) {
  return OutArray<CUlOrKernelTID>(out, references);
}

}  // namespace qv
