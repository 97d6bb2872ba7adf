// Reading the properties of value objects made below COM.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "com/bstr.h"
#include "com/ptr.h"
#include "com/variant.h"
#include "support/arrays.h"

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

// Takes the calling thread's error information, and tells whether there was any.
inline bool TakeErrorInfo() {
  com::Ptr<IErrorInfo> info;
  return GetErrorInfo(0, info.GetAddressOf()) == S_OK && info;
}
