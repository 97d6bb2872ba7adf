// Arrays as a client makes them and reads them, written with the system's own calls only.
#pragma once

#include <gtest/gtest.h>
#include <ole2.h>

#include <algorithm>
#include <concepts>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "com/bstr.h"
#include "com/ptr.h"
#include "com/variant.h"
#include "support/bytes.h"

// ---- Made as a client makes them

// A VT_ARRAY|`type` VARIANT over a new one-dimensional array with the lower bound given; `fill` writes the elements.
template <class Fill>
com::Variant ClientArray(VARTYPE type, ULONG count, LONG lower_bound, Fill fill) {
  SAFEARRAYBOUND bound = {count, lower_bound};
  VARIANT raw{};
  raw.vt = VT_ARRAY | type;
  raw.parray = SafeArrayCreate(type, 1, &bound);
  if (count) fill(raw.parray->pvData);
  com::Variant owned;
  *owned.Receive() = raw;
  return owned;
}

// A VT_ARRAY|`type` of the numbers, which must have the size of the element type.
template <class T>
com::Variant ArrayOf(VARTYPE type, std::initializer_list<T> values, LONG lower_bound = 0) {
  return ClientArray(type, static_cast<ULONG>(values.size()), lower_bound,
                     [&](void* data) { std::memcpy(data, std::data(values), values.size() * sizeof(T)); });
}

inline com::Variant ByteArray(const std::vector<uint8_t>& bytes, LONG lower_bound = 0) {
  return ClientArray(VT_UI1, static_cast<ULONG>(bytes.size()), lower_bound,
                     [&](void* data) { std::copy(bytes.begin(), bytes.end(), static_cast<uint8_t*>(data)); });
}

inline com::Variant StringArray(std::initializer_list<std::wstring_view> strings) {
  return ClientArray(VT_BSTR, static_cast<ULONG>(strings.size()), 0, [&](void* data) {
    BSTR* elements = static_cast<BSTR*>(data);
    for (std::wstring_view text : strings) *elements++ = com::Bstr(text).Detach();
  });
}

// One object of a list that a client passes, as the IDispatch that it answers; a null pointer stays null.
class ArrayObject {
 public:
  ArrayObject(std::nullptr_t) {}
  template <std::derived_from<IUnknown> I>
  ArrayObject(I* object) {
    if (object) dispatch = com::Query<IDispatch>(object);
  }
  template <class I>
  ArrayObject(const com::Ptr<I>& object) : ArrayObject(object.Get()) {}

  com::Ptr<IDispatch> dispatch;
};

// The objects as VT_DISPATCH elements of a VT_VARIANT array, or straight in a VT_DISPATCH array.
inline com::Variant ObjectArray(const std::vector<ArrayObject>& objects, VARTYPE type = VT_VARIANT,
                                LONG lower_bound = 0) {
  return ClientArray(type, static_cast<ULONG>(objects.size()), lower_bound, [&](void* data) {
    for (size_t i = 0; i < objects.size(); ++i) {
      if (type == VT_VARIANT) {
        static_cast<VARIANT*>(data)[i] = com::Variant(objects[i].dispatch).Detach();
      } else {
        objects[i].dispatch.CopyTo(&static_cast<IDispatch**>(data)[i]);
      }
    }
  });
}

// ---- Read as a client reads what the library hands out

// The elements of a one-dimensional array with lower bound 0, tagged VT_ARRAY|type and made for elements of that
// type. Fails the test on any other shape.
template <class T>
std::vector<T> ElementsOf(const VARIANT& value, VARTYPE type) {
  EXPECT_EQ(VT_ARRAY | type, value.vt);
  EXPECT_NE(nullptr, value.parray);
  if (value.vt != (VT_ARRAY | type) || !value.parray) return {};
  SAFEARRAY* array = value.parray;
  EXPECT_EQ(1u, SafeArrayGetDim(array));
  LONG lower = -1;
  SafeArrayGetLBound(array, 1, &lower);
  EXPECT_EQ(0, lower);
  VARTYPE element = VT_EMPTY;
  SafeArrayGetVartype(array, &element);
  EXPECT_EQ(type, element);
  EXPECT_EQ(sizeof(T), SafeArrayGetElemsize(array));
  if (SafeArrayGetDim(array) != 1 || SafeArrayGetElemsize(array) != sizeof(T)) return {};
  const T* data = static_cast<const T*>(array->pvData);
  return std::vector<T>(data, data + array->rgsabound[0].cElements);
}

inline Bytes BytesOf(const VARIANT& value) { return Bytes(ElementsOf<uint8_t>(value, VT_UI1)); }

inline std::vector<std::wstring> StringsOf(const VARIANT& value) {
  std::vector<std::wstring> strings;
  for (BSTR text : ElementsOf<BSTR>(value, VT_BSTR)) strings.emplace_back(text, SysStringLen(text));
  return strings;
}

// The objects of a VT_ARRAY|VT_VARIANT of VT_DISPATCH elements, each as interface I.
template <class I>
std::vector<com::Ptr<I>> ObjectsOf(const VARIANT& value) {
  std::vector<com::Ptr<I>> objects;
  for (const VARIANT& element : ElementsOf<VARIANT>(value, VT_VARIANT)) {
    EXPECT_EQ(VT_DISPATCH, element.vt);
    if (element.vt == VT_DISPATCH) objects.push_back(com::Query<I>(element.pdispVal));
  }
  return objects;
}
