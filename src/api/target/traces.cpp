#include "messages/responses/traces.h"
#include "api/target.h"
#include "api/values/target_values.h"
#include "boundary/conversions.h"
#include "messages/responses/event_viewer.h"
#include "messages/responses/perf_counters.h"
#include "objects/traces/perf_counters.h"
#include "objects/traces/traces.h"

namespace {

// The rules of the client's array, read through their properties; nothing is sent when one cannot be read.
std::vector<qv::EventViewerFilter> ReadRules(const VARIANT& array) {
  std::vector<qv::EventViewerFilter> rules;
  for (const auto& rule : qv::VariantToInterfaceVector<IEventViewerFilterRule>(array)) {
    qv::EventViewerFilter& read = rules.emplace_back();
    VARIANT_BOOL include = VARIANT_FALSE;
    com::Check(rule->get_Category(&read.Category));
    com::Check(rule->get_Type(&read.Type));
    com::Check(rule->get_Include(&include));
    read.Include = qv::IsTrue(include);
  }
  return rules;
}

}  // namespace

// The trace exists on the kit once the request has succeeded, even when its object cannot be made: the out pointer is
// therefore checked first.
STDMETHODIMP CHXZVTarget::TraceCreate(unsigned int nSize, ITrace** ppTrace) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(ppTrace);
    const auto created = kit.Call(qv::CTraceCreateRequest{nSize});
    return qv::OutNew<CHXZVTrace>(ppTrace, handle(), created.TraceId, created.Address, api());
  });
}

STDMETHODIMP CHXZVTarget::IBSTraceCreate(unsigned int nSize, ITrace** ppTrace) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(ppTrace);
    const auto created = kit.Call(qv::CIBSTraceCreateRequest{nSize});
    return qv::OutNew<CHXZVTrace>(ppTrace, handle(), created.TraceId, created.Address, api());
  });
}

STDMETHODIMP CHXZVTarget::SPMTraceCreate(ISPMTrace** ppTrace) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(ppTrace);
    return qv::OutNew<CHXZVSpmTrace>(ppTrace, handle(), kit.Call(qv::CSPMTraceCreateRequest{}).TraceId, api());
  });
}

STDMETHODIMP CHXZVTarget::PerfCounterOpen(IPMCConfig** ppInterface) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(ppInterface);
    kit.Call(qv::CPerfCounterOpenRequest{});
    return qv::OutNew<CHXZVPMCConfig>(ppInterface, handle(), api());
  });
}

STDMETHODIMP CHXZVTarget::TraceReset() { return Command(qv::CTraceResetRequest{}); }

STDMETHODIMP CHXZVTarget::GetTraceSizes(UINT64* puTotal, UINT64* puAvailable) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(puTotal);
    qv::RequirePointer(puAvailable);
    const auto sizes = kit.Call(qv::CTraceGetSizesRequest{});
    *puTotal = sizes.Total;
    *puAvailable = sizes.Available;
  });
}

STDMETHODIMP CHXZVTarget::WriteTracePacket(BSTR bstrMessage) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequireText(bstrMessage);
    kit.Call(qv::CWriteTracePacketRequest{qv::Text(bstrMessage)});
  });
}

// The output file is the server's to write, on the host.
STDMETHODIMP CHXZVTarget::StartPassThruTrace(unsigned int uMode, UINT64 uPassThruOption, unsigned int uTraceBufferSize,
                                             BSTR bstrOutputFile) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequireText(bstrOutputFile);
    kit.Call(qv::CStartPassThruTraceRequest{uMode, uPassThruOption, uTraceBufferSize, qv::Text(bstrOutputFile)});
  });
}

STDMETHODIMP CHXZVTarget::StopPassThruTrace() { return Command(qv::CStopPassThruTraceRequest{}); }

STDMETHODIMP CHXZVTarget::AllocEventViewFilter(IEventViewerFilterRule** ppRule) {
  return qv::Guarded([&] {
    Kit();
    return qv::OutNew<CHXZVEventViewerFilterRule>(ppRule);
  });
}

STDMETHODIMP CHXZVTarget::GetEventViewerFilter(VARIANT* parrFilterRules) {
  return qv::Guarded([&] {
    const auto filter = Kit().Call(qv::CGetEventViewerFilterRequest{});
    return qv::OutArray<CHXZVEventViewerFilterRule>(parrFilterRules, filter.Rules);
  });
}

STDMETHODIMP CHXZVTarget::SetEventViewerFilter(VARIANT arrFilterRules) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    kit.Call(qv::CSetEventViewerFilterRequest{ReadRules(arrFilterRules)});
  });
}

// The description arrives later, as an event of the viewer's.
STDMETHODIMP CHXZVTarget::GetEventViewerXML() { return Command(qv::CGetEventViewerXMLRequest{}); }
