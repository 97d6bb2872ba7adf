// Out parameters, the way every getter of the library writes them. Each returns E_POINTER for a null pointer, writes
// nothing on failure, and throws nothing: a value object can return the result as it is, and a guarded method reports
// it.
//
//   STDMETHODIMP get_Size(uint64_t* pVal) override { return Out(pVal, record().Size); }
#pragma once

#include <ole2.h>

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "boundary/conversions.h"
#include "com/error.h"
#include "com/object.h"

namespace qv {

template <class T>
concept Number = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&!std::is_same_v<T, bool>;

// A number or an enumeration, converted to the out parameter's type.
// A flag held in a number must be passed as `value != 0`.
template <Number T, Number V>
HRESULT Out(T* out, V value) {
  if (!out) return E_POINTER;
  *out = static_cast<T>(value);
  return S_OK;
}

// VARIANT_TRUE or VARIANT_FALSE.
inline HRESULT Out(VARIANT_BOOL* out, bool value) {
  if (!out) return E_POINTER;
  *out = value ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

// A new BSTR of the whole text; E_OUTOFMEMORY when it cannot be made.
HRESULT Out(BSTR* out, std::wstring_view text);
inline HRESULT Out(BSTR* out, const std::wstring& text) { return Out(out, std::wstring_view(text)); }
// UTF-8 text of the server's; E_FAIL when it does not convert.
HRESULT Out(BSTR* out, const std::string& utf8);

// E_FAIL for an absent value.
template <class T, class V>
HRESULT Out(T* out, const std::optional<V>& value) {
  if (!out) return E_POINTER;
  if (!value) return E_FAIL;
  return Out(out, *value);
}

// Arrays of numbers and strings.
template <class T>
requires std::is_same_v<T, uint8_t> || std::is_same_v<T, uint32_t> || std::is_same_v<T, uint64_t> ||
    std::is_same_v<T, std::wstring>
        HRESULT Out(VARIANT* out, const std::vector<T>& values) {
  if (!out) return E_POINTER;
  return com::Catch([&] {
    if constexpr (std::is_same_v<T, uint8_t>) BytesToVariant(values, out);
    if constexpr (std::is_same_v<T, uint32_t>) UInt32VectorToVariant(values, out);
    if constexpr (std::is_same_v<T, uint64_t>) UInt64VectorToVariant(values, out);
    if constexpr (std::is_same_v<T, std::wstring>) StringVectorToVariant(values, out);
  });
}

// A new object of class T, made from the arguments, as its interface I.
template <class T, class I, class... Arguments>
HRESULT OutNew(I** out, Arguments&&... arguments) {
  if (!out) return E_POINTER;
  return com::Catch([&] { *out = com::Query<I>(com::Make<T>(std::forward<Arguments>(arguments)...).Get()).Detach(); });
}

// An array of new objects of class T, one made from each element.
template <class T, class Elements, class... Arguments>
HRESULT OutArray(VARIANT* out, const Elements& elements, const Arguments&... arguments) {
  return com::Catch([&] {
    MakeObjectArray(out, elements, [&](const auto& element) { return com::Make<T>(element, arguments...); });
  });
}

}  // namespace qv
