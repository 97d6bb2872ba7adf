#include "objects/process/process_values.h"

#include "messages/responses/applications.h"
#include "messages/responses/snapshots.h"
#include "objects/process/process.h"
#include "objects/thread/thread_values.h"

STDMETHODIMP CHXZVProcessInfo::get_StopReason(IStopReason** pVal) {
  return qv::OutNew<CHXZVStopReason>(pVal, record().reason);
}

// Without a link the getter refuses before it looks at the out pointer.
STDMETHODIMP CHXZVProcessInfo::get_ProcessInterface(IProcess** pVal) {
  return com::Catch([&] { return qv::OutNew<CHXZVProcess>(pVal, qv::ProcessId{record().ProcessID}, handle(), api()); });
}

STDMETHODIMP CHXZVProcessInfo::get_ExceptionHandlingFrame(IExceptionHandlingFrame** pVal) {
  return qv::OutNew<CHXZVExceptionHandlingFrame>(pVal, record().ExceptionFrame);
}

STDMETHODIMP CHXZVProcessInfo::GetCallstackSignature(UINT64* pVal) {
  return Query(pVal, qv::CGetCallstackSignatureRequest{}, &qv::CGetCallstackSignatureResponse::Hash);
}

STDMETHODIMP CHXZVStopNotificationInfo::get_ProcessInfo(IProcessInfo** pVal) {
  return qv::OutNew<CHXZVProcessInfo>(pVal, record().ProcessInfo, record().Target, api_);
}

STDMETHODIMP CHXZVStopNotificationInfo::get_Threads(VARIANT* pVal) {
  return qv::OutArray<CHXZVThreadInfo>(pVal, record().Threads, qv::ProcessId{record().ProcessInfo.ProcessID},
                                       record().Target, api_);
}

STDMETHODIMP CHXZVModuleInfo::get_Segments(VARIANT* pVal) {
  return qv::ReportError(qv::OutArray<CHXZVSegmentInfo>(pVal, record().SegmentInfoList));
}

STDMETHODIMP CHXZVModuleInfo::get_ExceptionHandlingFrame(IExceptionHandlingFrame** pVal) {
  return qv::ReportError(qv::OutNew<CHXZVExceptionHandlingFrame>(pVal, record().ExceptionFrame));
}

STDMETHODIMP CHXZVModuleInfo::get_MetaData(VARIANT* pData) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(pData);
    qv::BytesToVariant(kit.Call(qv::CGetMetaDataRequest{process_id_, record().ID}).MetaData, pData);
  });
}

STDMETHODIMP CHXZVApplicationInfo::get_Processes(VARIANT* pVal) {
  return com::Catch([&] {
    qv::MakeObjectArray(pVal, record().ProcessIds,
                        [&](uint32_t id) { return com::Make<CHXZVProcess>(qv::ProcessId{id}, handle_, api_); });
  });
}
