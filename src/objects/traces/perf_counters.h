// The performance-monitoring counters of a target, opened on the server. Every method is one request, whose arguments
// pass unchecked; Close leaves the object usable.
#pragma once

#include <memory>

#include "boundary/linked.h"
#include "com/object.h"
#include "idl/traces.h"

class CHXZVPMCConfig : public com::ReportingObject<IPMCConfig>, public qv::Linked<qv::CHXPrivateAPI> {
 public:
  using Linked::Linked;

  STDMETHODIMP Close() override;
  STDMETHODIMP SelectEvents(unsigned int uProcessId, unsigned int uCounter, UINT64 uEvents) override;
  STDMETHODIMP Start(unsigned int uProcessId) override;
  STDMETHODIMP Stop(unsigned int uProcessId) override;
  STDMETHODIMP Reset(unsigned int uProcessId) override;
  STDMETHODIMP SelectNorthBridgeEvents(unsigned int uCounter, UINT64 uEvents) override;
  STDMETHODIMP NorthBridgeStart() override;
  STDMETHODIMP NorthBridgeStop() override;
  STDMETHODIMP NorthBridgeReset() override;
  STDMETHODIMP SelectL2IEvents(unsigned int uClusters, unsigned int uCounter, UINT64 uEvents) override;
  STDMETHODIMP L2IStart(unsigned int uClusters) override;
  STDMETHODIMP L2IStop(unsigned int uClusters) override;
  // The reset takes no clusters: it resets all of them.
  STDMETHODIMP L2IReset(unsigned int uClusters) override;
};
