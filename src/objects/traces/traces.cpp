#include "objects/traces/traces.h"

#include "boundary/conversions.h"
#include "messages/responses/traces.h"

STDMETHODIMP CHXZVTrace::get_Address(UINT64* pAddress) {
  return qv::Guarded([&] { return qv::Out(pAddress, address_); });
}

STDMETHODIMP CHXZVTrace::get_Id(unsigned int* pVal) {
  return qv::Guarded([&] { return qv::Out(pVal, trace_id_); });
}

STDMETHODIMP CHXZVTrace::Delete() { return Command(qv::CTraceDeleteRequest{trace_id_}); }

STDMETHODIMP CHXZVTrace::Enable(unsigned int nType, VARIANT arrParams) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::CTraceEnableRequest request{trace_id_, nType, {}};
    qv::VariantToBytes(arrParams, request.Params);
    kit.Call(request);
  });
}

STDMETHODIMP CHXZVTrace::Start(unsigned int nMode) { return Command(qv::CTraceStartRequest{trace_id_, nMode}); }

STDMETHODIMP CHXZVTrace::Stop() { return Command(qv::CTraceStopRequest{trace_id_}); }

STDMETHODIMP CHXZVTrace::GetInformation(unsigned int* pnOffset, unsigned int* pnSize, unsigned int* pnFlag) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    for (unsigned int* out : {pnOffset, pnSize, pnFlag}) qv::RequirePointer(out);
    const qv::TraceInfo info = kit.Call(qv::CTraceGetInfoRequest{trace_id_}).Info;
    *pnOffset = info.Offset;
    *pnSize = info.Size;
    *pnFlag = info.Flags;
  });
}

STDMETHODIMP CHXZVTrace::get_IBSTraceInfo(VARIANT* parrInfo) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(parrInfo);
    return qv::OutArray<CHXZVTraceInfo>(parrInfo, kit.Call(qv::CIBSTraceGetInfoRequest{trace_id_}).Info);
  });
}

STDMETHODIMP CHXZVTrace::StartLiveCapture(BSTR bstrPath, unsigned int nNotifySize, UINT64 nMaxFileSize) {
  return BeginLiveCapture(bstrPath, nNotifySize, nMaxFileSize, VARIANT_FALSE);
}

STDMETHODIMP CHXZVTrace::BeginLiveCapture(BSTR bstrPath, unsigned int nNotifySize, UINT64 nMaxFileSize,
                                          VARIANT_BOOL bStopOnClientExit) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequireText(bstrPath);
    kit.Call(qv::CTraceStartLiveCaptureRequest{trace_id_, nNotifySize, nMaxFileSize, qv::Text(bstrPath),
                                               qv::IsTrue(bStopOnClientExit)});
  });
}

STDMETHODIMP CHXZVSpmTrace::get_Id(unsigned int* pVal) {
  return qv::Guarded([&] { return qv::Out(pVal, trace_id_); });
}

STDMETHODIMP CHXZVSpmTrace::Delete() { return Command(qv::CSPMTraceDeleteRequest{trace_id_}); }

STDMETHODIMP CHXZVSpmTrace::Enable(unsigned int nSize, unsigned int nMode, UINT64 nCpuFreq, UINT64 nUnbFreq) {
  return Command(qv::CSPMTraceEnableRequest{trace_id_, nSize, nMode, nCpuFreq, nUnbFreq});
}

STDMETHODIMP CHXZVSpmTrace::Start(UINT64* puTSC) {
  return Query(puTSC, qv::CSPMTraceStartRequest{trace_id_}, &qv::CSPMTraceStartResponse::StartTSC);
}

STDMETHODIMP CHXZVSpmTrace::Stop() { return Command(qv::CSPMTraceStopRequest{trace_id_}); }

STDMETHODIMP CHXZVSpmTrace::GetInformation(ISPMTraceInfo** ppInfo) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(ppInfo);
    return qv::OutNew<CHXZVSpmTraceInfo>(ppInfo, kit.Call(qv::CSPMTraceGetInfoRequest{trace_id_}).UnreadSize);
  });
}

STDMETHODIMP CHXZVSpmTrace::Read(unsigned int nReadSize, VARIANT* pBuffer) {
  return Query(pBuffer, qv::CSPMTraceReadRequest{trace_id_, nReadSize}, &qv::CSPMTraceReadResponse::ReadData);
}
