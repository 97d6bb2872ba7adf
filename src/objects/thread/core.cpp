#include <algorithm>

#include "boundary/conversions.h"
#include "messages/responses/process.h"
#include "objects/thread/thread.h"

STDMETHODIMP CHXZVThread::get_Id(unsigned int* pVal) {
  return qv::Guarded([&] { return qv::Out(pVal, thread_id_); });
}

STDMETHODIMP CHXZVThread::Suspend(eThreadState* pnThreadStatus) {
  return qv::Guarded([&] {
    qv::RequirePointer(pnThreadStatus);
    *pnThreadStatus = Kit().Call(qv::CSuspendThreadRequest{process_id_, thread_id_}).ThreadStatus;
  });
}

STDMETHODIMP CHXZVThread::Resume() { return Command(qv::CResumeThreadRequest{process_id_, thread_id_}); }

namespace {

// Register numbers come as VT_I4 and go to the server as their 32-bit patterns.
std::vector<uint32_t> RegisterIndices(std::span<const int32_t> numbers) {
  std::vector<uint32_t> indices(numbers.size());
  std::ranges::transform(numbers, indices.begin(), [](int32_t number) { return static_cast<uint32_t>(number); });
  return indices;
}

}  // namespace

STDMETHODIMP CHXZVThread::GetRegisters(VARIANT RegistersToGet, VARIANT* pRegisterArray) {
  return qv::Guarded([&] {
    const com::ArrayView numbers(RegistersToGet, VT_I4);
    const qv::Link kit = Kit();
    qv::RequirePointer(pRegisterArray);
    const auto answer =
        kit.Call(qv::CGetRegistersRequest{process_id_, thread_id_, RegisterIndices(numbers.elements<int32_t>())});
    qv::UInt64VectorToVariant(answer.RegisterValues, pRegisterArray);
  });
}

STDMETHODIMP CHXZVThread::SetRegisters(VARIANT RegistersToSet, VARIANT RegisterArray) {
  return qv::Guarded([&] {
    const com::ArrayView numbers(RegistersToSet, VT_I4);
    const com::ArrayView values(RegisterArray, VT_UI8);
    const std::span<const int32_t> indices = numbers.elements<int32_t>();
    const std::span<const uint64_t> words = values.elements<uint64_t>();
    // Four words for each register, whatever its width.
    if (words.size() != 4 * indices.size()) com::Throw(E_INVALIDARG);
    const qv::Link kit = Kit();
    kit.Call(qv::CSetRegistersRequest{process_id_, thread_id_, RegisterIndices(indices),
                                      std::vector<uint64_t>(words.begin(), words.end())});
  });
}
