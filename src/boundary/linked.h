// The shapes of the methods of an object that talks to the server about one target.
#pragma once

#include <memory>
#include <utility>

#include "boundary/method.h"

namespace qv {

// Holds the target's handle and the object's own share of the link. `Api` is the private API class that the object
// needs to know.
template <class Api>
class Linked {
 public:
  Linked(uint32_t handle, std::shared_ptr<Api> api) : handle_(handle), api_(std::move(api)) {}

  uint32_t handle() const { return handle_; }

 protected:
  // The link, or E_UNEXPECTED when the object has none.
  const std::shared_ptr<Api>& api() const {
    if (!api_) com::Throw(E_UNEXPECTED);
    return api_;
  }

  // The target, over the link.
  Link Kit() const { return Link(api(), handle_); }

  // The shapes of method.h, over Kit.
  template <class Request>
  HRESULT Command(const Request& request) const {
    return CommandOver([this] { return Kit(); }, request);
  }
  template <class T, class Request, class Field>
  HRESULT Query(T* out, const Request& request, Field ResponseOf<Request>::*field) const {
    return QueryOver([this] { return Kit(); }, out, request, field);
  }
  template <class T, class Request, class Field>
  HRESULT Property(T* out, const Request& request, Field ResponseOf<Request>::*field) const {
    return PropertyOver([this] { return Kit(); }, out, request, field);
  }

 private:
  const uint32_t handle_;
  const std::shared_ptr<Api> api_;
};

}  // namespace qv
