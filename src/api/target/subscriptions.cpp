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
