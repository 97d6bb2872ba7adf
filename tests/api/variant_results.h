// Reading value objects as a client does.
#pragma once

#include <gtest/gtest.h>
#include <ole2.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "com/bstr.h"
#include "com/ptr.h"
#include "com/variant.h"
#include "support/arrays.h"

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
