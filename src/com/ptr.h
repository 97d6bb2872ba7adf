#pragma once

#include <ole2.h>
#include <wrl/client.h>

#include "com/error.h"

namespace com {

// Owns one reference to an interface or to one of our objects. Two traps in MinGW's: Attach takes a second reference,
// and move assignment leaves the source as it was.
template <class T>
using Ptr = Microsoft::WRL::ComPtr<T>;

// The object's interface I. Throws the code of a refused query.
template <class I, class T>
Ptr<I> Query(T* object) {
  Ptr<I> result;
  Check(object->QueryInterface(__uuidof(I), reinterpret_cast<void**>(result.GetAddressOf())));
  if (!result) Throw(E_NOINTERFACE);
  return result;
}

}  // namespace com
