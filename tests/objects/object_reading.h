// Reading value objects in tests: one call per value, with the result checked.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "com/bstr.h"
#include "com/ptr.h"
#include "com/variant.h"
#include "support/arrays.h"

// The value of a getter that must succeed.
template <class T, class I>
T Get(std::type_identity_t<I>* object, HRESULT (STDMETHODCALLTYPE I::*getter)(T*)) {
  T value{};
  EXPECT_EQ(S_OK, (object->*getter)(&value));
  return value;
}

template <class I>
std::wstring GetText(std::type_identity_t<I>* object, HRESULT (STDMETHODCALLTYPE I::*getter)(BSTR*)) {
  com::Bstr text;
  EXPECT_EQ(S_OK, (object->*getter)(text.Receive()));
  return std::wstring(text.view());
}

template <class R, class I>
com::Ptr<R> GetChild(std::type_identity_t<I>* object, HRESULT (STDMETHODCALLTYPE I::*getter)(R**)) {
  com::Ptr<R> result;
  EXPECT_EQ(S_OK, (object->*getter)(result.GetAddressOf()));
  EXPECT_TRUE(result);
  return result;
}

template <class I>
com::Variant GetVariant(std::type_identity_t<I>* object, HRESULT (STDMETHODCALLTYPE I::*getter)(VARIANT*)) {
  com::Variant value;
  EXPECT_EQ(S_OK, (object->*getter)(value.Receive()));
  return value;
}

template <class R, class I>
std::vector<com::Ptr<R>> GetObjects(std::type_identity_t<I>* object, HRESULT (STDMETHODCALLTYPE I::*getter)(VARIANT*)) {
  return ObjectsOf<R>(GetVariant(object, getter).get());
}

// Whether the object answers the interface.
template <class I>
bool Answers(IUnknown* object) {
  com::Ptr<I> found;
  return SUCCEEDED(object->QueryInterface(__uuidof(I), reinterpret_cast<void**>(found.GetAddressOf()))) && found;
}
