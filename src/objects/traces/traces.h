// Traces and SPM traces of a target, as the server's ids for them. The objects keep nothing but those ids: every
// method is one request, and a deleted trace's object still sends its requests and returns what the server answers.
#pragma once

#include <memory>

#include "boundary/linked.h"
#include "boundary/snapshot.h"
#include "com/object.h"
#include "idl/traces.h"
#include "link/wire/diagnostics_records.h"

// A trace that records into a buffer in target memory, plain or IBS.
class CHXZVTrace : public com::ReportingObject<ITrace, ITrace2, ITrace3, ITrace4>,
                   public qv::Linked<qv::CHXPrivateAPI> {
 public:
  CHXZVTrace(uint32_t handle, uint32_t trace_id, uint64_t address, std::shared_ptr<qv::CHXPrivateAPI> api)
      : Linked(handle, std::move(api)), trace_id_(trace_id), address_(address) {}

  STDMETHODIMP get_Address(UINT64* pAddress) override;
  STDMETHODIMP Delete() override;
  // The parameters must be a one-dimensional VT_ARRAY|VT_UI1; the client's array is only read.
  STDMETHODIMP Enable(unsigned int nType, VARIANT arrParams) override;
  STDMETHODIMP Start(unsigned int nMode) override;
  STDMETHODIMP Stop() override;
  STDMETHODIMP GetInformation(unsigned int* pnOffset, unsigned int* pnSize, unsigned int* pnFlag) override;
  STDMETHODIMP get_IBSTraceInfo(VARIANT* parrInfo) override;
  STDMETHODIMP get_Id(unsigned int* pVal) override;
  // The capture goes on after this client has gone.
  STDMETHODIMP StartLiveCapture(BSTR bstrPath, unsigned int nNotifySize, UINT64 nMaxFileSize) override;
  // Only VARIANT_TRUE stops the capture with this client.
  STDMETHODIMP BeginLiveCapture(BSTR bstrPath, unsigned int nNotifySize, UINT64 nMaxFileSize,
                                VARIANT_BOOL bStopOnClientExit) override;

 private:
  const uint32_t trace_id_;
  const uint64_t address_;
};

// An SPM trace, whose data the client reads out in chunks.
class CHXZVSpmTrace : public com::ReportingObject<ISPMTrace>, public qv::Linked<qv::CHXPrivateAPI> {
 public:
  CHXZVSpmTrace(uint32_t handle, uint32_t trace_id, std::shared_ptr<qv::CHXPrivateAPI> api)
      : Linked(handle, std::move(api)), trace_id_(trace_id) {}

  STDMETHODIMP get_Id(unsigned int* pVal) override;
  STDMETHODIMP Delete() override;
  STDMETHODIMP Enable(unsigned int nSize, unsigned int nMode, UINT64 nCpuFreq, UINT64 nUnbFreq) override;
  STDMETHODIMP Start(UINT64* puTSC) override;
  STDMETHODIMP Stop() override;
  STDMETHODIMP GetInformation(ISPMTraceInfo** ppInfo) override;
  STDMETHODIMP Read(unsigned int nReadSize, VARIANT* pBuffer) override;

 private:
  const uint32_t trace_id_;
};

class CHXZVTraceInfo : public com::Object<ITraceInfo>, public qv::Snapshot<qv::TraceInfo> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Offset(unsigned int* pVal) override { return qv::Out(pVal, record().Offset); }
  STDMETHODIMP get_Size(unsigned int* pVal) override { return qv::Out(pVal, record().Size); }
  STDMETHODIMP get_Flags(unsigned int* pVal) override { return qv::Out(pVal, record().Flags); }
};

class CHXZVSpmTraceInfo : public com::Object<ISPMTraceInfo> {
 public:
  explicit CHXZVSpmTraceInfo(uint32_t unread_size) : unread_size_(unread_size) {}
  STDMETHODIMP get_UnreadSize(unsigned int* pVal) override { return qv::Out(pVal, unread_size_); }

 private:
  const uint32_t unread_size_;
};
