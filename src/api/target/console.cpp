#include "messages/responses/console.h"
#include "api/target.h"
#include "api/values/target_values.h"
#include "boundary/conversions.h"

namespace {

template <class Request>
void SendInput(const qv::Link& kit, eConsoleOutputPort port, eConsoleOutputCategory category, unsigned int pid,
               BSTR text) {
  qv::RequireText(text);
  kit.Call(Request{port, category, qv::Text(text), pid});
}

}  // namespace

// The caller's index moves on only once the packets are in its hands: a read that fails can be repeated from the same
// index, and loses nothing.
STDMETHODIMP CHXZVTarget::CachedConsoleOutput(unsigned int* puIndex, VARIANT* pOutput) {
  return qv::Guarded([&] {
    qv::RequirePointer(puIndex);
    const auto cache = Kit().Call(qv::CFetchConsoleCacheRequest{*puIndex});
    qv::MakeObjectArray(pOutput, cache.Packets,
                        [](const qv::ConsoleOutputPacket& packet) { return com::Make<CHXZVConsoleOutput>(packet); });
    *puIndex = cache.Index;
  });
}

STDMETHODIMP CHXZVTarget::ClearConsoleCache() { return Command(qv::CClearConsoleCacheRequest{}); }

STDMETHODIMP CHXZVTarget::get_ConsoleCacheIndex(unsigned int* puValue) {
  return Property(puValue, qv::CGetConsoleCacheUBoundRequest{}, &qv::CGetConsoleCacheUBoundResponse::Index);
}

STDMETHODIMP CHXZVTarget::get_ConsoleCacheSize(unsigned int* puValue) {
  return Property(puValue, qv::CGetConsoleCacheSizeRequest{}, &qv::CGetConsoleCacheSizeResponse::Packets);
}

STDMETHODIMP CHXZVTarget::put_ConsoleCacheSize(unsigned int newVal) {
  return Command(qv::CSetConsoleCacheSizeRequest{newVal});
}

STDMETHODIMP CHXZVTarget::SendConsoleInput(eConsoleOutputPort Port, eConsoleOutputCategory Category, unsigned int pId,
                                           BSTR bstrInputText) {
  return qv::Guarded([&] { SendInput<qv::CSendConsoleInputRequest>(Kit(), Port, Category, pId, bstrInputText); });
}

STDMETHODIMP CHXZVTarget::SendConsoleInputWithEcho(eConsoleOutputPort Port, eConsoleOutputCategory Category,
                                                   unsigned int pId, BSTR bstrInputText) {
  return qv::Guarded(
      [&] { SendInput<qv::CSendConsoleInputWithEchoRequest>(Kit(), Port, Category, pId, bstrInputText); });
}
