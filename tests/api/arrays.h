// Arrays as clients make them and read them, for tests of the DLL.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "com/ptr.h"
#include "com/variant.h"
#include "idl/zvhxapi.h"

// A VT_ARRAY|`type` VARIANT over a new one-dimensional array with the lower bound given; `fill` writes the elements.
template <class Fill>
com::Variant ClientArray(VARTYPE type, ULONG count, LONG lower_bound, Fill fill) {
  SAFEARRAYBOUND bound = {count, lower_bound};
  VARIANT raw{};
  raw.vt = VT_ARRAY | type;
  raw.parray = SafeArrayCreate(type, 1, &bound);
  if (count) fill(raw.parray->pvData);
  com::Variant owned = com::Variant::Copy(raw);
  VariantClear(&raw);
  return owned;
}

inline com::Variant ByteArray(const std::vector<uint8_t>& bytes, LONG lower_bound = 0) {
  return ClientArray(VT_UI1, static_cast<ULONG>(bytes.size()), lower_bound,
                     [&](void* data) { std::copy(bytes.begin(), bytes.end(), static_cast<uint8_t*>(data)); });
}

// Objects as VT_DISPATCH elements of a VT_VARIANT array, or straight in a VT_DISPATCH array.
inline com::Variant ObjectArray(const std::vector<com::Ptr<IDispatch>>& objects, VARTYPE type = VT_VARIANT,
                                LONG lower_bound = 0) {
  return ClientArray(type, static_cast<ULONG>(objects.size()), lower_bound, [&](void* data) {
    for (size_t i = 0; i < objects.size(); ++i) {
      if (type == VT_VARIANT) {
        static_cast<VARIANT*>(data)[i] = com::Variant(objects[i]).Detach();
      } else {
        objects[i].CopyTo(&static_cast<IDispatch**>(data)[i]);
      }
    }
  });
}

template <class I>
com::Ptr<IDispatch> AsDispatch(const com::Ptr<I>& object) {
  return com::Query<IDispatch>(object.Get());
}

// The elements of an array that the library made: one dimension, lower bound 0, the element type named.
template <class T>
std::vector<T> Elements(const VARIANT& value, VARTYPE type) {
  EXPECT_EQ(VT_ARRAY | type, value.vt);
  if (value.vt != (VT_ARRAY | type) || !value.parray) return {};
  SAFEARRAY* array = value.parray;
  EXPECT_EQ(1u, SafeArrayGetDim(array));
  LONG lower = -1;
  SafeArrayGetLBound(array, 1, &lower);
  EXPECT_EQ(0, lower);
  VARTYPE element = VT_EMPTY;
  SafeArrayGetVartype(array, &element);
  EXPECT_EQ(type, element);
  const T* data = static_cast<const T*>(array->pvData);
  return std::vector<T>(data, data + array->rgsabound[0].cElements);
}

// The objects of an array that the library made, each as interface I.
template <class I>
std::vector<com::Ptr<I>> ObjectsOf(const VARIANT& value) {
  std::vector<com::Ptr<I>> objects;
  for (const VARIANT& element : Elements<VARIANT>(value, VT_VARIANT)) {
    EXPECT_EQ(VT_DISPATCH, element.vt);
    objects.push_back(com::Query<I>(element.pdispVal));
  }
  return objects;
}

inline std::vector<unsigned int> HandlesOf(const VARIANT& targets) {
  std::vector<unsigned int> handles;
  for (const auto& target : ObjectsOf<ITarget>(targets)) target->get_Handle(&handles.emplace_back());
  return handles;
}
