#include "api/root.h"

// Server sinks are registered under the handle that addresses the server.

STDMETHODIMP CHXZVAPI::AdviseServerEvents(IEventServer* pEventSink) {
  return qv::Guarded([&] {
    const qv::Link server = Server();
    qv::RequirePointer(pEventSink);
    ApiOf(server)->Advise<qv::ServerEvents>(pEventSink, server.target());
  });
}

// The cancel goes out only when no server sink is left, or it would silence the others.
STDMETHODIMP CHXZVAPI::UnadviseServerEvents(IEventServer* pEventSink) {
  return qv::Guarded([&] {
    const qv::Link server = Server();
    qv::RequirePointer(pEventSink);
    ApiOf(server)->UnadviseAndCancel<qv::ServerEvents>(pEventSink, server.target());
  });
}
