// Program data to OLE Automation values and back. Every failure is thrown as a com::Error (E_OUTOFMEMORY for an
// allocation); an out parameter is written only in the last step, so it stays as it was when a conversion fails.
// Arrays handed out are one-dimensional with lower bound 0; an empty list gives an empty array.
#pragma once

#include <ole2.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "com/ptr.h"
#include "com/safe_array.h"
#include "com/variant.h"
#include "link/wire/target_records.h"

namespace qv {

// ---- To the client. A null `out` gives E_INVALIDARG unless said otherwise.

void UInt32VectorToVariant(const std::vector<uint32_t>& values, VARIANT* out);
void UInt64VectorToVariant(const std::vector<uint64_t>& values, VARIANT* out);
void BytesToVariant(const std::vector<uint8_t>& bytes, VARIANT* out);
// A null `out` gives E_POINTER. Each element ends at its string's first NUL.
void StringVectorToVariant(const std::vector<std::wstring>& strings, VARIANT* out);

// A new BSTR of the whole text, embedded NULs kept; throws E_OUTOFMEMORY.
BSTR AllocBstr(std::wstring_view text);
// The text up to its first NUL.
std::wstring_view UpToNul(const std::wstring& text);

// VT_UI4, VT_I4, VT_UI8, VT_I8, VT_BSTR (to its first NUL) or VT_ARRAY|VT_UI1, by the alternative.
com::Variant SettingValueToVariant(const SettingValue& value);
// The setting's value; E_INVALIDARG when its Type is not an eSettingType.
com::Variant SettingToVariant(const Setting& setting);

// Moves `value` into the client's VARIANT, releasing what it held. A null `out` gives E_POINTER.
void MoveToOut(com::Variant value, VARIANT* out);

// ---- From the client. Arrays must hold what their tag says, in one dimension; any lower bound is taken.

// One reference per element of a VT_ARRAY|VT_DISPATCH or VT_ARRAY|VT_VARIANT array of objects. An element that is no
// object gives E_INVALIDARG, one without interface I the query's failure.
template <class I>
std::vector<com::Ptr<I>> VariantToInterfaceVector(const VARIANT& in);

// Appends the bytes of a VT_ARRAY|VT_UI1 from element `start` on; `start` past the end gives E_INVALIDARG.
void VariantToBytes(const VARIANT& in, std::vector<uint8_t>& out, uint32_t start = 0);
// Appends the strings of a VT_ARRAY|VT_BSTR, each to its first NUL; a null element is the empty text.
void VariantToStringVector(const VARIANT& in, std::vector<std::wstring>& out);

// The alternative that a VARIANT stands for: VT_UI4, VT_I4, VT_UI8, VT_I8, VT_BSTR or VT_ARRAY|VT_UI1. Any other type
// gives E_INVALIDARG.
SettingValue VariantToSettingValue(const VARIANT& value);

// ---- Arrays of objects

// An array of objects, filled in place and handed out whole.
class ObjectArray {
 public:
  explicit ObjectArray(size_t count) : array_(VT_VARIANT, count) {}

  // Stores the object's IDispatch at `index`.
  template <class T>
  void Set(size_t index, const com::Ptr<T>& object) {
    Store(index, com::Query<IDispatch>(object.Get()));
  }

  // Hands the array to the client's VARIANT, which must not be null.
  void MoveTo(VARIANT* out) { MoveToOut(com::Variant(std::move(array_)), out); }

 private:
  void Store(size_t index, com::Ptr<IDispatch> object);

  com::SafeArray array_;
};

// An array of `make(element)` for each element, for a VARIANT* that is not null. Nothing is written on failure.
template <class Elements, class Make>
void MakeObjectArray(VARIANT* out, const Elements& elements, Make&& make) {
  if (!out) com::Throw(E_POINTER);
  ObjectArray array(std::size(elements));
  size_t index = 0;
  for (const auto& element : elements) array.Set(index++, make(element));
  array.MoveTo(out);
}

}  // namespace qv

#include "boundary/conversions_impl.h"
