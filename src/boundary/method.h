// What every COM method of the library shares: the guard at its boundary, the checks of its arguments and the call to
// the server.
//
//   STDMETHODIMP CHXZVTarget::GetNetworkResolverInfo(unsigned int* pPrimary, unsigned int* pSecondary) {
//     return qv::Guarded([&] {
//       const qv::Link kit = Kit();
//       qv::RequirePointers(pPrimary, pSecondary);
//       const auto resolver = kit.Call(qv::CGetNetworkResolverInfoRequest{});
//       *pPrimary = resolver.PrimaryDNS;
//       *pSecondary = resolver.SecondaryDNS;
//     });
//   }
//
// A method that only sends one request, or gives one field of its answer, is written with linked.h's Command, Query
// or Property instead.
//
// Inside the guard a failure is thrown: a com::Error is reported with its detail as the server's text, a failed
// allocation as E_OUTOFMEMORY, anything else as E_FAIL. A failure that the work returns is reported too. Only `Silent`
// passes a code on without touching the error information.
#pragma once

#include <ole2.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "boundary/error_info.h"
#include "boundary/out.h"
#include "com/error.h"
#include "link/private_api.h"
#include "link/response.h"
#include "link/target_handle.h"

namespace qv {

// A code that is returned as it is: already reported, or one that the method returns without error information.
struct Silent {
  HRESULT code;
};

template <class Work>
HRESULT Guarded(Work&& work) noexcept {
  try {
    if constexpr (std::is_void_v<decltype(work())>) {
      work();
      return S_OK;
    } else {
      return ReportError(work());
    }
  } catch (const Silent& silent) {
    return silent.code;
  } catch (const com::Error& error) {
    return ReportErrorWithText(error.code(), error.detail());
  } catch (...) {
    return ReportError(com::CurrentExceptionCode());
  }
}

template <class T>
void RequirePointer(T* pointer) {
  if (!pointer) com::Throw(E_POINTER);
}

// Each of several outputs, in order.
template <class... T>
void RequirePointers(T*... pointers) {
  (RequirePointer(pointers), ...);
}

// A required text: E_POINTER when null, E_INVALIDARG when empty.
void RequireText(BSTR text);

// A BSTR's text up to its first NUL; a null BSTR is the empty text.
std::wstring Text(BSTR text);

// Refuses with E_INVALIDARG where the BSTR does not convert to UTF-8.
std::string Utf8Text(BSTR text);

// VARIANT_TRUE counts as true, and nothing else does.
inline bool IsTrue(VARIANT_BOOL value) { return value == VARIANT_TRUE; }

// Throws a failure to turn an answer into results, reported with the server's text of that answer.
inline void CheckWithText(HRESULT hr, const CResponse& response) {
  if (FAILED(hr)) throw com::Error(hr, response.ErrorText);
}

// The server, or one of its targets, over the link of a root object.
class Link {
 public:
  Link(std::shared_ptr<CHXPrivateAPI> api, uint32_t target) : api_(std::move(api)), target_(target) {}

  // Sends the request and waits for the answer. The link's failure, or the server's with its text, is thrown.
  template <class Request>
  ResponseOf<Request> Call(const Request& request) const {
    ResponseOf<Request> response;
    Execute(request, response);
    return response;
  }

  // Call, giving up with HXAPI_WAIT_ERROR when no answer has come by the deadline. The late answer is dropped.
  template <class Request>
  ResponseOf<Request> CallUntil(const Request& request, Deadline deadline) const {
    ResponseOf<Request> response;
    Execute(request, response, deadline);
    return response;
  }

  // The same, into a response of the caller's.
  void Execute(const CRequest& request, CResponse& response, Deadline deadline = kNoDeadline) const {
    const HRESULT hr = api_->ExecuteRequestUntil(target_, request, response, deadline);
    if (FAILED(hr)) throw com::Error(hr, response.ErrorText);
  }

  // The same link, addressed to the server itself.
  Link ToServer() const { return Link(api_, kNoTarget); }

  const std::shared_ptr<CHXPrivateAPI>& api() const { return api_; }
  uint32_t target() const { return target_; }

 private:
  std::shared_ptr<CHXPrivateAPI> api_;
  uint32_t target_;
};

// The shapes of the simplest methods. `link_of` gives the addressee, or throws the method's first refusals.

// Sends a request and has no results.
template <class LinkOf, class Request>
HRESULT CommandOver(const LinkOf& link_of, const Request& request) {
  return Guarded([&] { link_of().Call(request); });
}

// One result: the link is checked before the out pointer.
template <class LinkOf, class T, class Request, class Field>
HRESULT QueryOver(const LinkOf& link_of, T* out, const Request& request, Field ResponseOf<Request>::*field) {
  return Guarded([&] {
    const Link link = link_of();
    RequirePointer(out);
    return Out(out, link.Call(request).*field);
  });
}

// A property: the out pointer is checked before the link.
template <class LinkOf, class T, class Request, class Field>
HRESULT PropertyOver(const LinkOf& link_of, T* out, const Request& request, Field ResponseOf<Request>::*field) {
  return Guarded([&] {
    RequirePointer(out);
    return Out(out, link_of().Call(request).*field);
  });
}

}  // namespace qv
