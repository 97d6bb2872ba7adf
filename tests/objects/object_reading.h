// Reading value objects in tests: one call per value, with the result checked.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "com/bstr.h"
#include "com/ptr.h"
#include "com/safe_array.h"
#include "com/variant.h"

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

// The elements of a VT_ARRAY|VT_VARIANT of objects, each as its interface R.
template <class R>
std::vector<com::Ptr<R>> Objects(const com::Variant& array) {
  EXPECT_EQ(VT_ARRAY | VT_VARIANT, array.get().vt);
  std::vector<com::Ptr<R>> objects;
  for (const VARIANT& element : com::ArrayView(array.get(), VT_VARIANT).elements<VARIANT>()) {
    EXPECT_EQ(VT_DISPATCH, element.vt);
    objects.push_back(com::Query<R>(element.pdispVal));
  }
  return objects;
}

template <class R, class I>
std::vector<com::Ptr<R>> GetObjects(std::type_identity_t<I>* object, HRESULT (STDMETHODCALLTYPE I::*getter)(VARIANT*)) {
  return Objects<R>(GetVariant(object, getter));
}

// The elements of a VT_ARRAY of numbers.
template <class T>
std::vector<T> Numbers(const com::Variant& array, VARTYPE type) {
  const auto elements = com::ArrayView(array.get(), type).elements<T>();
  return std::vector<T>(elements.begin(), elements.end());
}

// Whether the object answers the interface.
template <class I>
bool Answers(IUnknown* object) {
  com::Ptr<I> found;
  return SUCCEEDED(object->QueryInterface(__uuidof(I), reinterpret_cast<void**>(found.GetAddressOf()))) && found;
}
