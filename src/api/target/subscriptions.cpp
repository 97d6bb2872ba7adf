#include "api/target.h"

namespace {

// The shapes of the advise and unadvise methods of the target families: a null sink is refused before anything else.
// An unadvise compares the pointer that it is given, as it is, with the registered ones.

template <class Family, class ApiOf>
HRESULT AdviseOver(const ApiOf& api_of, uint32_t target, typename Family::Sink* sink) {
  return qv::Guarded([&] {
    qv::RequirePointer(sink);
    api_of()->template Advise<Family>(sink, target);
  });
}

template <class Family, class ApiOf>
HRESULT UnadviseOver(const ApiOf& api_of, uint32_t target, typename Family::Sink* sink) {
  return qv::Guarded([&] {
    qv::RequirePointer(sink);
    api_of()->template UnadviseAndCancel<Family>(sink, target);
  });
}

}  // namespace

STDMETHODIMP CHXZVTarget::AdviseTargetEvents(IEventTarget* pTargetEventSink) {
  return AdviseOver<qv::TargetEvents>([this] { return api(); }, handle(), pTargetEventSink);
}
STDMETHODIMP CHXZVTarget::UnadviseTargetEvents(IEventTarget* pTargetEventSink) {
  return UnadviseOver<qv::TargetEvents>([this] { return api(); }, handle(), pTargetEventSink);
}

STDMETHODIMP CHXZVTarget::AdviseCacheUpdateEvents(IEventCacheUpdate* pEventSink) {
  return AdviseOver<qv::CacheUpdateEvents>([this] { return api(); }, handle(), pEventSink);
}
STDMETHODIMP CHXZVTarget::UnadviseCacheUpdateEvents(IEventCacheUpdate* pEventSink) {
  return UnadviseOver<qv::CacheUpdateEvents>([this] { return api(); }, handle(), pEventSink);
}

STDMETHODIMP CHXZVTarget::AdviseConsoleOutputEvents(IEventConsoleOutput* pEventSink) {
  return AdviseOver<qv::ConsoleOutputEvents>([this] { return api(); }, handle(), pEventSink);
}
STDMETHODIMP CHXZVTarget::UnadviseConsoleOutputEvents(IEventConsoleOutput* pEventSink) {
  return UnadviseOver<qv::ConsoleOutputEvents>([this] { return api(); }, handle(), pEventSink);
}

STDMETHODIMP CHXZVTarget::AdviseControllerEvents(IEventController* pEventSink) {
  return AdviseOver<qv::ControllerEvents>([this] { return api(); }, handle(), pEventSink);
}
STDMETHODIMP CHXZVTarget::UnadviseControllerEvents(IEventController* pEventSink) {
  return UnadviseOver<qv::ControllerEvents>([this] { return api(); }, handle(), pEventSink);
}
STDMETHODIMP CHXZVTarget::AdviseDebugEvents(IEventDebug* pEventSink) {
  return AdviseOver<qv::DebugEvents>([this] { return api(); }, handle(), pEventSink);
}
STDMETHODIMP CHXZVTarget::UnadviseDebugEvents(IEventDebug* pEventSink) {
  return UnadviseOver<qv::DebugEvents>([this] { return api(); }, handle(), pEventSink);
}

STDMETHODIMP CHXZVTarget::AdviseEventViewerEvents(IEventViewer* pEventSink) {
  return AdviseOver<qv::ViewerEvents>([this] { return api(); }, handle(), pEventSink);
}
STDMETHODIMP CHXZVTarget::UnadviseEventViewerEvents(IEventViewer* pEventSink) {
  return UnadviseOver<qv::ViewerEvents>([this] { return api(); }, handle(), pEventSink);
}

// OpenGenericProtocol advises.
STDMETHODIMP CHXZVTarget::UnadviseGenericProtocolEvents(IEventGenericProtocol* pEventSink) {
  return UnadviseOver<qv::GenericProtocolEvents>([this] { return api(); }, handle(), pEventSink);
}

STDMETHODIMP CHXZVTarget::AdviseChunkstreamEvents(IEventChunkstream* pEventSink) {
  return AdviseOver<qv::ChunkstreamEvents>([this] { return api(); }, handle(), pEventSink);
}
STDMETHODIMP CHXZVTarget::UnadviseChunkstreamEvents(IEventChunkstream* pEventSink) {
  return UnadviseOver<qv::ChunkstreamEvents>([this] { return api(); }, handle(), pEventSink);
}

// A target takes one process-lock sink, whichever it is; the check and the registration are one step. Unlike the
// other families, an object without a link is refused before a null sink.
STDMETHODIMP CHXZVTarget::AdviseProcessLockEvents(IEventProcessLock* pEventSink) {
  return qv::Guarded([&] {
    const auto& link = api();
    qv::RequirePointer(pEventSink);
    link->Advise<qv::ProcessLockEvents>(pEventSink, handle());
  });
}

STDMETHODIMP CHXZVTarget::UnadviseProcessLockEvents(IEventProcessLock* pEventSink) {
  return qv::Guarded([&] {
    const auto& link = api();
    qv::RequirePointer(pEventSink);
    link->UnadviseAndCancel<qv::ProcessLockEvents>(pEventSink, handle());
  });
}

STDMETHODIMP CHXZVTarget::AdviseHighFreqFileCopyEvents(IEventHighFreqFileCopy* pEventSink) {
  return AdviseOver<qv::HighFreqFileCopyEvents>([this] { return api(); }, handle(), pEventSink);
}
STDMETHODIMP CHXZVTarget::UnadviseHighFreqFileCopyEvents(IEventHighFreqFileCopy* pEventSink) {
  return UnadviseOver<qv::HighFreqFileCopyEvents>([this] { return api(); }, handle(), pEventSink);
}

STDMETHODIMP CHXZVTarget::AdviseLowFreqFileCopyEvents(IEventLowFreqFileCopy* pEventSink) {
  return AdviseOver<qv::LowFreqFileCopyEvents>([this] { return api(); }, handle(), pEventSink);
}
STDMETHODIMP CHXZVTarget::UnadviseLowFreqFileCopyEvents(IEventLowFreqFileCopy* pEventSink) {
  return UnadviseOver<qv::LowFreqFileCopyEvents>([this] { return api(); }, handle(), pEventSink);
}
