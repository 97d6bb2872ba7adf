// The LowFreqFileCopy and HighFreqFileCopy families: distributed copies as a whole, and their single files.

#include "events/event_object.h"
#include "events/routes.h"
#include "messages/notifications/file_copy.h"

namespace qv {
namespace {

class CFileCopyStartEvent : public EventObject<CFileCopyStartNotification, IFileCopyStartEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_Mode(eFileCopyMode* pValue) override { return Out(pValue, notification().Mode); }
  // Each entry ends at its first NUL.
  STDMETHODIMP get_TargetList(VARIANT* pValue) override { return Out(pValue, notification().TargetList); }
  STDMETHODIMP get_Id(unsigned int* pValue) override { return Out(pValue, notification().Id); }
};

class CFileCopyEndEvent : public EventObject<CFileCopyEndNotification, IFileCopyEndEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_Result(unsigned int* pValue) override { return Out(pValue, notification().Result); }
  STDMETHODIMP get_RawResult(unsigned int* pValue) override { return Out(pValue, notification().RawResult); }
  STDMETHODIMP get_Id(unsigned int* pValue) override { return Out(pValue, notification().Id); }
};

class CFileCopyOverallProgressEvent
    : public EventObject<CFileCopyOverallProgressNotification, IFileCopyOverallProgressEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_TotalSize(UINT64* pValue) override { return Out(pValue, notification().TotalSize); }
  STDMETHODIMP get_CopiedSize(UINT64* pValue) override { return Out(pValue, notification().CopiedSize); }
  STDMETHODIMP get_Id(unsigned int* pValue) override { return Out(pValue, notification().Id); }
};

class CFileCopySkippedEvent : public EventObject<CFileCopySkippedNotification, IFileCopySkippedEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_TargetPath(BSTR* pValue) override { return Out(pValue, notification().TargetPath); }
  STDMETHODIMP get_HostPath(BSTR* pValue) override { return Out(pValue, notification().HostPath); }
};

class CFileCopyProgressEvent : public ProgressEventObject<CFileCopyProgressNotification, IFileCopyProgressEvent> {
 public:
  using ProgressEventObject::ProgressEventObject;
  STDMETHODIMP get_Id(unsigned int* pValue) override { return Out(pValue, notification().Id); }
};

class CFileCopyProgressErrorEvent
    : public ErrorEventObject<CFileCopyProgressErrorNotification, unsigned int, IFileCopyProgressErrorEvent> {
 public:
  using ErrorEventObject::ErrorEventObject;
  STDMETHODIMP get_Id(unsigned int* pValue) override { return Out(pValue, notification().Id); }
};

constexpr Route kRoutes[] = {
    QV_EVENT(LowFreqFileCopyEvents, IEventLowFreqFileCopy, FileCopyStart),
    QV_EVENT(LowFreqFileCopyEvents, IEventLowFreqFileCopy, FileCopyEnd),
    QV_EVENT(LowFreqFileCopyEvents, IEventLowFreqFileCopy, FileCopyOverallProgress),
    QV_EVENT(HighFreqFileCopyEvents, IEventHighFreqFileCopy, FileCopySkipped),
    QV_EVENT(HighFreqFileCopyEvents, IEventHighFreqFileCopy, FileCopyProgress),
    QV_EVENT(HighFreqFileCopyEvents, IEventHighFreqFileCopy, FileCopyProgressError),
};

}  // namespace

std::span<const Route> FileCopyEventRoutes() { return kRoutes; }

}  // namespace qv
