#include "objects/thread/thread_values.h"

#include "objects/process/process_values.h"
#include "objects/thread/thread.h"

STDMETHODIMP CHXZVThreadInfo::get_StopReason(IStopReason** pVal) {
  return qv::OutNew<CHXZVStopReason>(pVal, record().reason);
}

STDMETHODIMP CHXZVThreadInfo::get_ThreadInterface(IThread** pVal) {
  return qv::OutNew<CHXZVThread>(pVal, process_id_, qv::ThreadId{record().tid}, handle_, api_);
}
