#include "objects/thread/thread_values.h"

#include "boundary/error_info.h"
#include "objects/process/process_values.h"
#include "objects/sync/sync_primitives.h"
#include "objects/thread/thread.h"

STDMETHODIMP CHXZVThreadInfo::get_StopReason(IStopReason** pVal) {
  return qv::OutNew<CHXZVStopReason>(pVal, record().reason);
}

STDMETHODIMP CHXZVThreadInfo::get_ThreadInterface(IThread** pVal) {
  return qv::OutNew<CHXZVThread>(pVal, process_id_, qv::ThreadId{record().tid}, handle_, api_);
}

// Unlike the other getters, this one reports a missing place for the array.
STDMETHODIMP CHXZVThreadInfo::get_WaitObject(VARIANT* pVal) {
  if (!pVal) return qv::ReportError(E_POINTER);
  if (!record().waitObjectOption) return E_FAIL;
  return com::Catch([&] { qv::BuildSyncPrimitiveArray(*record().waitObjectOption, pVal); });
}
