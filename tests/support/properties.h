// Reading an object's properties as a client does: one call for each, which must succeed.
#pragma once

#include <gtest/gtest.h>
#include <ole2.h>

#include <string>
#include <type_traits>
#include <vector>

#include "com/bstr.h"
#include "com/ptr.h"
#include "com/variant.h"
#include "support/arrays.h"

// The value of a getter of interface I: a std::wstring for a BSTR, a com::Variant for a VARIANT, a com::Ptr for an
// interface, else the value itself. `object` may be one of the library's classes that has I among others.
template <class O, class I, class T>
auto Get(O* object, HRESULT (STDMETHODCALLTYPE I::*getter)(T*)) {
  I* typed = object;
  if constexpr (std::is_same_v<T, BSTR>) {
    com::Bstr text;
    EXPECT_EQ(S_OK, (typed->*getter)(text.Receive()));
    return std::wstring(text.view());
  } else if constexpr (std::is_same_v<T, VARIANT>) {
    com::Variant value;
    EXPECT_EQ(S_OK, (typed->*getter)(value.Receive()));
    return value;
  } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<IUnknown, std::remove_pointer_t<T>>) {
    com::Ptr<std::remove_pointer_t<T>> value;
    EXPECT_EQ(S_OK, (typed->*getter)(value.GetAddressOf()));
    return value;
  } else {
    T value{};
    EXPECT_EQ(S_OK, (typed->*getter)(&value));
    return value;
  }
}

template <class O, class I, class T>
auto Get(const com::Ptr<O>& object, HRESULT (STDMETHODCALLTYPE I::*getter)(T*)) {
  return Get(object.Get(), getter);
}

// The object of a getter that must give one.
template <class O, class I, class R>
com::Ptr<R> GetChild(O* object, HRESULT (STDMETHODCALLTYPE I::*getter)(R**)) {
  com::Ptr<R> child = Get(object, getter);
  EXPECT_TRUE(child);
  return child;
}

// The objects of a getter that gives a VT_ARRAY|VT_VARIANT of them, each as interface R.
template <class R, class O, class I>
std::vector<com::Ptr<R>> GetObjects(O* object, HRESULT (STDMETHODCALLTYPE I::*getter)(VARIANT*)) {
  return ObjectsOf<R>(Get(object, getter).get());
}

// Whether the object answers the interface.
template <class I>
bool Answers(IUnknown* object) {
  com::Ptr<I> found;
  return SUCCEEDED(object->QueryInterface(__uuidof(I), reinterpret_cast<void**>(found.GetAddressOf()))) && found;
}
