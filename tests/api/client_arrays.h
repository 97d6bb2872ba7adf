// Arrays as a client makes them and reads them, written with the system's own calls only.
#pragma once

#include <gtest/gtest.h>
#include <ole2.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "com/ptr.h"
#include "com/variant.h"
#include "support/bytes.h"

// A one-dimensional VT_ARRAY|VT_UI1 of the bytes.
inline com::Variant ByteArray(const Bytes& bytes) {
  SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
  if (!bytes.empty()) std::memcpy(array->pvData, bytes.data(), bytes.size());
  VARIANT value{};
  value.vt = VT_ARRAY | VT_UI1;
  value.parray = array;
  com::Variant owned = com::Variant::Copy(value);
  VariantClear(&value);
  return owned;
}

// A VT_ARRAY|VT_DISPATCH, or with `as_variants` a VT_ARRAY|VT_VARIANT of VT_DISPATCH elements.
template <class I>
com::Variant ObjectArray(std::initializer_list<I*> objects, bool as_variants = false) {
  SAFEARRAY* array = SafeArrayCreateVector(as_variants ? VT_VARIANT : VT_DISPATCH, 0, ULONG(objects.size()));
  LONG index = 0;
  for (I* object : objects) {
    IDispatch* dispatch = object;
    if (as_variants) {
      VARIANT element{};
      element.vt = VT_DISPATCH;
      element.pdispVal = dispatch;
      EXPECT_EQ(S_OK, SafeArrayPutElement(array, &index, &element));
    } else {
      EXPECT_EQ(S_OK, SafeArrayPutElement(array, &index, dispatch));
    }
    ++index;
  }
  VARIANT value{};
  value.vt = VT_ARRAY | (as_variants ? VT_VARIANT : VT_DISPATCH);
  value.parray = array;
  com::Variant owned = com::Variant::Copy(value);
  VariantClear(&value);
  return owned;
}

// The elements of a one-dimensional array with lower bound 0 that the library handed out. Fails the test on any other
// shape.
template <class T>
std::vector<T> ElementsOf(const VARIANT& value, VARTYPE type) {
  EXPECT_EQ(VT_ARRAY | type, value.vt);
  if (value.vt != (VT_ARRAY | type)) return {};
  SAFEARRAY* array = value.parray;
  EXPECT_EQ(1u, SafeArrayGetDim(array));
  EXPECT_EQ(0, array->rgsabound[0].lLbound);
  const T* data = static_cast<const T*>(array->pvData);
  return std::vector<T>(data, data + array->rgsabound[0].cElements);
}

inline Bytes BytesOf(const VARIANT& value) { return Bytes(ElementsOf<uint8_t>(value, VT_UI1)); }

inline std::vector<std::wstring> StringsOf(const VARIANT& value) {
  std::vector<std::wstring> strings;
  for (BSTR text : ElementsOf<BSTR>(value, VT_BSTR)) strings.emplace_back(text, SysStringLen(text));
  return strings;
}

// The objects of a VT_ARRAY|VT_VARIANT of VT_DISPATCH elements, as interface I.
template <class I>
std::vector<com::Ptr<I>> ObjectsOf(const VARIANT& value) {
  std::vector<com::Ptr<I>> objects;
  for (const VARIANT& element : ElementsOf<VARIANT>(value, VT_VARIANT)) {
    EXPECT_EQ(VT_DISPATCH, element.vt);
    objects.push_back(com::Query<I>(element.pdispVal));
  }
  return objects;
}
