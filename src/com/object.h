#pragma once

#include <ole2.h>

#include <atomic>
#include <climits>
#include <cstring>
#include <type_traits>
#include <utility>

#include "com/dual.h"
#include "com/module_lock.h"
#include "com/ptr.h"

namespace com {

// An aligned copy of an id that a caller passed, as AlignedId(&iid). The system's marshalling code passes interface ids
// that point into its format strings, at any byte, and such a reference may be used for nothing but its address.
inline GUID AlignedId(const void* id) {
  GUID copy;
  std::memcpy(&copy, id, sizeof copy);
  return copy;
}

template <class I>
using Implementation = std::conditional_t<std::is_base_of_v<IDispatch, I>, Dual<I>, I>;

// Identity, thread-safe counting and IDispatch for an object with the listed interfaces. The first one answers for
// IUnknown and IDispatch. An object keeps the module loaded, and starts with the one reference that Make hands out.
template <class First, class... Rest>
class Object : public Implementation<First>, public Implementation<Rest>... {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = FindInterface(AlignedId(&iid));
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }

  STDMETHODIMP_(ULONG) AddRef() override { return ++references_; }

  STDMETHODIMP_(ULONG) Release() override {
    const ULONG left = --references_;
    if (left == 0) {
      // References taken and dropped by the destructor's callees must not destroy the object a second time.
      references_ = LONG_MAX / 2;
      delete this;
    }
    return left;
  }

 protected:
  // The interface without a new reference, or null. `iid` must be aligned.
  IUnknown* FindInterface(const IID& iid) {
    const bool is_dispatch = std::is_base_of_v<IDispatch, First> && iid == IID_IDispatch;
    if (iid == __uuidof(First) || iid == IID_IUnknown || is_dispatch) return static_cast<First*>(this);
    IUnknown* found = nullptr;
    (void)((iid == __uuidof(Rest) && (found = static_cast<Rest*>(this))) || ...);
    return found;
  }

 private:
  ModuleLock module_lock_;
  std::atomic<ULONG> references_ = 1;
};

// An Object that tells its clients that the listed interfaces leave error information when they fail.
template <class... Interfaces>
class ReportingObject : public Object<Interfaces..., ISupportErrorInfo> {
 public:
  STDMETHODIMP InterfaceSupportsErrorInfo(REFIID given) override {
    const IID iid = AlignedId(&given);
    return ((iid == __uuidof(Interfaces)) || ...) ? S_OK : S_FALSE;
  }
};

template <class T, class... Arguments>
Ptr<T> Make(Arguments&&... arguments) {
  Ptr<T> object;
  *object.GetAddressOf() = new T(std::forward<Arguments>(arguments)...);
  return object;
}

}  // namespace com
