// Reading value objects, and passing lists of strings, as a client does.
#pragma once

#include <gtest/gtest.h>
#include <ole2.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "client_arrays.h"
#include "com/bstr.h"
#include "com/ptr.h"
#include "com/variant.h"

// A VT_ARRAY|VT_BSTR of the strings.
inline com::Variant StringArray(std::initializer_list<std::wstring_view> strings) {
  SAFEARRAY* array = SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(strings.size()));
  LONG index = 0;
  for (std::wstring_view text : strings) {
    const com::Bstr element(text);
    EXPECT_EQ(S_OK, SafeArrayPutElement(array, &index, element.get()));
    ++index;
  }
  VARIANT value{};
  value.vt = VT_ARRAY | VT_BSTR;
  value.parray = array;
  com::Variant owned;
  *owned.Receive() = value;
  return owned;
}

// A property of a value object, read through its getter.
template <class T, class I, class Getter>
T Read(const com::Ptr<I>& object, Getter getter) {
  T value{};
  EXPECT_EQ(S_OK, (object.Get()->*getter)(&value));
  return value;
}

template <class I, class Getter>
std::wstring ReadText(const com::Ptr<I>& object, Getter getter) {
  com::Bstr text;
  EXPECT_EQ(S_OK, (object.Get()->*getter)(text.Receive()));
  return std::wstring(text.view());
}
