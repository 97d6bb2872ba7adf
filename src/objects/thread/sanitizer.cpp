#include <algorithm>

#include "idl/enums.h"
#include "idl/error_codes.h"
#include "messages/responses/memory.h"
#include "messages/responses/snapshots.h"
#include "objects/sanitizer/error_objects.h"
#include "objects/thread/thread.h"

STDMETHODIMP CHXZVThread::DecodeASanError(IASanErrorDescription** pValue) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(pValue);

    const auto threads = kit.Call(qv::CGetThreadInfoSnapshotRequest{process_id_}).ThreadInfoList;
    // Only a stopped thread can have left a report; the same id in another state is passed over.
    const auto stopped = std::ranges::find_if(threads, [&](const qv::ThreadInfo& thread) {
      return thread.tid == thread_id_ && thread.state == TDS_INHIBITED;
    });
    if (stopped == threads.end()) com::Throw(E_UNEXPECTED);
    const uint32_t reason = stopped->reason.code;
    if (reason != STOP_REASON_SYSTEM_ASAN_ASSERT && reason != STOP_REASON_SYSTEM_ASAN_FATAL_ASSERT) {
      com::Throw(static_cast<HRESULT>(HXAPI_ERR_NO_ASAN_EXCEPTION));
    }
    // The stop names where the report lies in the process's memory, and its size.
    if (stopped->extraReasonInfo.size() < 2) com::Throw(static_cast<HRESULT>(HXAPI_ERR_INVALID_ASAN_BUFFER));
    const uint64_t address = stopped->extraReasonInfo[0];
    const uint64_t size = stopped->extraReasonInfo[1];

    // A request carries 32 bits of size; a larger report then arrives short and is refused below.
    const auto memory = kit.Call(qv::CGetMemoryRequest{process_id_, address, static_cast<uint32_t>(size)});
    if (memory.ReadData.size() != size)
      throw com::Error(static_cast<HRESULT>(HXAPI_ERR_INVALID_ASAN_BUFFER), memory.ErrorText);

    qv::asan::Report report;
    if (!qv::asan::DecodeReport(memory.ReadData.data(), memory.ReadData.size(), report)) {
      com::Throw(static_cast<HRESULT>(HXAPI_ERR_INVALID_ASAN_BUFFER));
    }
    const HRESULT made = qv::asan::CreateASanErrorDescription(pValue, std::move(report));
    if (FAILED(made)) throw qv::Silent{made};
  });
}
