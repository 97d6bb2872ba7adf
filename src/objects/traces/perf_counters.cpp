#include "objects/traces/perf_counters.h"

#include "messages/responses/perf_counters.h"

STDMETHODIMP CHXZVPMCConfig::Close() { return Command(qv::CPerfCounterCloseRequest{}); }

STDMETHODIMP CHXZVPMCConfig::SelectEvents(unsigned int uProcessId, unsigned int uCounter, UINT64 uEvents) {
  return Command(qv::CPerfCounterSelectEventsRequest{uProcessId, uCounter, uEvents});
}

STDMETHODIMP CHXZVPMCConfig::Start(unsigned int uProcessId) {
  return Command(qv::CPerfCounterStartRequest{uProcessId});
}

STDMETHODIMP CHXZVPMCConfig::Stop(unsigned int uProcessId) { return Command(qv::CPerfCounterStopRequest{uProcessId}); }

STDMETHODIMP CHXZVPMCConfig::Reset(unsigned int uProcessId) {
  return Command(qv::CPerfCounterResetRequest{uProcessId});
}

STDMETHODIMP CHXZVPMCConfig::SelectNorthBridgeEvents(unsigned int uCounter, UINT64 uEvents) {
  return Command(qv::CPerfCounterNbSelectEventsRequest{uCounter, uEvents});
}

STDMETHODIMP CHXZVPMCConfig::NorthBridgeStart() { return Command(qv::CPerfCounterNbStartRequest{}); }
STDMETHODIMP CHXZVPMCConfig::NorthBridgeStop() { return Command(qv::CPerfCounterNbStopRequest{}); }
STDMETHODIMP CHXZVPMCConfig::NorthBridgeReset() { return Command(qv::CPerfCounterNbResetRequest{}); }

STDMETHODIMP CHXZVPMCConfig::SelectL2IEvents(unsigned int uClusters, unsigned int uCounter, UINT64 uEvents) {
  return Command(qv::CPerfCounterL2iSelectEventsRequest{uClusters, uCounter, uEvents});
}

STDMETHODIMP CHXZVPMCConfig::L2IStart(unsigned int uClusters) {
  return Command(qv::CPerfCounterL2iStartRequest{uClusters});
}

STDMETHODIMP CHXZVPMCConfig::L2IStop(unsigned int uClusters) {
  return Command(qv::CPerfCounterL2iStopRequest{uClusters});
}

STDMETHODIMP CHXZVPMCConfig::L2IReset(unsigned int) { return Command(qv::CPerfCounterL2iResetRequest{}); }
