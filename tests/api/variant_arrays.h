// Reading the arrays that the library hands out, and making the ones that clients pass in.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "com/ptr.h"
#include "com/safe_array.h"
#include "com/variant.h"

// The elements of a one-dimensional array with lower bound 0, tagged VT_ARRAY|type. Fails the test otherwise.
template <class T>
std::vector<T> ElementsOf(const VARIANT& value, VARTYPE type) {
  EXPECT_EQ(VT_ARRAY | type, value.vt);
  if (value.vt != (VT_ARRAY | type)) return {};
  EXPECT_EQ(1u, SafeArrayGetDim(value.parray));
  LONG lower = -1;
  SafeArrayGetLBound(value.parray, 1, &lower);
  EXPECT_EQ(0, lower);
  const auto elements = com::ArrayView(value, type).elements<T>();
  return {elements.begin(), elements.end()};
}

inline std::vector<std::wstring> StringsOf(const VARIANT& value) {
  std::vector<std::wstring> strings;
  for (BSTR text : ElementsOf<BSTR>(value, VT_BSTR)) strings.emplace_back(text, SysStringLen(text));
  return strings;
}

// The objects of a VT_ARRAY|VT_VARIANT array, each as interface I.
template <class I>
std::vector<com::Ptr<I>> ObjectsOf(const VARIANT& value) {
  std::vector<com::Ptr<I>> objects;
  for (const VARIANT& element : ElementsOf<VARIANT>(value, VT_VARIANT)) {
    EXPECT_EQ(VT_DISPATCH, element.vt);
    if (element.vt == VT_DISPATCH) objects.push_back(com::Query<I>(element.pdispVal));
  }
  return objects;
}

// A VT_ARRAY|VT_VARIANT of the objects, as a client passes a list of them.
template <class I>
com::Variant ObjectArray(std::initializer_list<com::Ptr<I>> objects) {
  com::SafeArray array(VT_VARIANT, objects.size());
  size_t index = 0;
  for (const auto& object : objects) {
    VARIANT& element = array.elements<VARIANT>()[index++];
    element.vt = VT_DISPATCH;
    element.pdispVal = com::Query<IDispatch>(object.Get()).Detach();
  }
  return com::Variant(std::move(array));
}

// A VT_ARRAY|VT_BSTR of the strings.
inline com::Variant StringArray(std::initializer_list<std::wstring_view> strings) {
  com::SafeArray array(VT_BSTR, strings.size());
  size_t index = 0;
  for (std::wstring_view text : strings) array.elements<BSTR>()[index++] = com::Bstr(text).Detach();
  return com::Variant(std::move(array));
}
