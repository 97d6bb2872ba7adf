// Reading the properties of value objects made below COM.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "com/bstr.h"
#include "com/ptr.h"
#include "com/variant.h"

// The value of a getter that must succeed.
// `object` may be an implementation class that has the interface I among others.
template <class O, class I, class T>
T Get(O* object, HRESULT (STDMETHODCALLTYPE I::*getter)(T*)) {
  T value{};
  EXPECT_EQ(S_OK, (static_cast<I*>(object)->*getter)(&value));
  return value;
}

template <class O, class I>
std::wstring Get(O* object, HRESULT (STDMETHODCALLTYPE I::*getter)(BSTR*)) {
  com::Bstr value;
  EXPECT_EQ(S_OK, (static_cast<I*>(object)->*getter)(value.Receive()));
  return std::wstring(value.view());
}

template <class O, class I, class R>
com::Ptr<R> Get(O* object, HRESULT (STDMETHODCALLTYPE I::*getter)(R**)) {
  com::Ptr<R> value;
  EXPECT_EQ(S_OK, (static_cast<I*>(object)->*getter)(value.GetAddressOf()));
  return value;
}

// The elements of a one-dimensional array with lower bound 0.
template <class T>
std::vector<T> Elements(const VARIANT& array) {
  EXPECT_TRUE(array.vt & VT_ARRAY);
  if (!(array.vt & VT_ARRAY)) return {};
  EXPECT_EQ(0, array.parray->rgsabound[0].lLbound);
  const T* data = static_cast<const T*>(array.parray->pvData);
  return std::vector<T>(data, data + array.parray->rgsabound[0].cElements);
}

// The objects of an array of VT_DISPATCH VARIANTs, as interface I.
template <class I>
std::vector<com::Ptr<I>> Objects(const VARIANT& array) {
  EXPECT_EQ(VT_ARRAY | VT_VARIANT, array.vt);
  std::vector<com::Ptr<I>> objects;
  for (const VARIANT& element : Elements<VARIANT>(array)) {
    EXPECT_EQ(VT_DISPATCH, element.vt);
    objects.push_back(com::Query<I>(element.pdispVal));
  }
  return objects;
}

// Takes the calling thread's error information, and tells whether there was any.
inline bool TakeErrorInfo() {
  com::Ptr<IErrorInfo> info;
  return GetErrorInfo(0, info.GetAddressOf()) == S_OK && info;
}
