#include "boundary/conversions.h"

#include <climits>
#include <cstring>
#include <cwchar>

namespace qv {
namespace {

template <class T>
void NumbersToVariant(VARTYPE type, const std::vector<T>& values, VARIANT* out) {
  if (!out) com::Throw(E_INVALIDARG);
  com::SafeArray array(type, values.size());
  if (!values.empty()) std::memcpy(array.elements<T>().data(), values.data(), values.size() * sizeof(T));
  MoveToOut(com::Variant(std::move(array)), out);
}

}  // namespace

void UInt32VectorToVariant(const std::vector<uint32_t>& values, VARIANT* out) { NumbersToVariant(VT_UI4, values, out); }

void UInt64VectorToVariant(const std::vector<uint64_t>& values, VARIANT* out) { NumbersToVariant(VT_UI8, values, out); }

void BytesToVariant(const std::vector<uint8_t>& bytes, VARIANT* out) { NumbersToVariant(VT_UI1, bytes, out); }

BSTR AllocBstr(std::wstring_view text) { return com::Bstr(text).Detach(); }

std::wstring_view UpToNul(const std::wstring& text) { return {text.c_str(), wcsnlen(text.c_str(), text.size())}; }

void StringVectorToVariant(const std::vector<std::wstring>& strings, VARIANT* out) {
  if (!out) com::Throw(E_POINTER);
  com::SafeArray array(VT_BSTR, strings.size());
  const std::span<BSTR> elements = array.elements<BSTR>();
  for (size_t i = 0; i < strings.size(); ++i) elements[i] = AllocBstr(UpToNul(strings[i]));
  MoveToOut(com::Variant(std::move(array)), out);
}

com::Variant SettingValueToVariant(const SettingValue& value) {
  return std::visit(
      [](const auto& alternative) {
        using T = std::decay_t<decltype(alternative)>;
        if constexpr (std::is_same_v<T, std::wstring>) {
          return com::Variant(com::Bstr(UpToNul(alternative)));
        } else if constexpr (std::is_same_v<T, std::vector<uint8_t>>) {
          com::Variant bytes;
          BytesToVariant(alternative, bytes.Receive());
          return bytes;
        } else {
          return com::Variant(alternative);
        }
      },
      value);
}

com::Variant SettingToVariant(const Setting& setting) {
  if (setting.Type > 2) com::Throw(E_INVALIDARG);
  return SettingValueToVariant(setting.Value);
}

void MoveToOut(com::Variant value, VARIANT* out) {
  if (!out) com::Throw(E_POINTER);
  com::Check(VariantClear(out));
  *out = value.Detach();
}

void ObjectArray::Store(size_t index, com::Ptr<IDispatch> object) {
  VARIANT& element = array_.elements<VARIANT>()[index];
  element.vt = VT_DISPATCH;
  element.pdispVal = object.Detach();
}

namespace detail {

ObjectElements::ObjectElements(const VARIANT& in)
    : variants_(in.vt == (VT_ARRAY | VT_VARIANT)),
      view_(in, variants_ ? VT_VARIANT : VT_DISPATCH),
      count_(variants_ ? view_.elements<VARIANT>().size() : view_.elements<IDispatch*>().size()) {}

IDispatch* ObjectElements::operator[](size_t index) const {
  IDispatch* object = nullptr;
  if (variants_) {
    const VARIANT& element = view_.elements<VARIANT>()[index];
    if (element.vt != VT_DISPATCH) com::Throw(E_INVALIDARG);
    object = element.pdispVal;
  } else {
    object = view_.elements<IDispatch*>()[index];
  }
  if (!object) com::Throw(E_INVALIDARG);
  return object;
}

}  // namespace detail

void VariantToBytes(const VARIANT& in, std::vector<uint8_t>& out, uint32_t start) {
  const std::span<const uint8_t> bytes = com::ArrayView(in, VT_UI1).elements<uint8_t>();
  if (start > bytes.size()) com::Throw(E_INVALIDARG);
  out.insert(out.end(), bytes.begin() + start, bytes.end());
}

void VariantToStringVector(const VARIANT& in, std::vector<std::wstring>& out) {
  const std::span<const BSTR> strings = com::ArrayView(in, VT_BSTR).elements<BSTR>();
  out.reserve(out.size() + strings.size());
  for (BSTR text : strings) out.emplace_back(text ? std::wstring(text, wcsnlen(text, SysStringLen(text))) : L"");
}

SettingValue VariantToSettingValue(const VARIANT& value) {
  switch (value.vt) {
    case VT_UI4:
      return static_cast<uint32_t>(value.ulVal);
    case VT_I4:
      return static_cast<int32_t>(value.lVal);
    case VT_UI8:
      return value.ullVal;
    case VT_I8:
      return value.llVal;
    case VT_BSTR:
      return std::wstring(value.bstrVal ? value.bstrVal : L"");
    case VT_ARRAY | VT_UI1: {
      const std::span<const uint8_t> bytes = com::ArrayView(value, VT_UI1).elements<uint8_t>();
      return std::vector<uint8_t>(bytes.begin(), bytes.end());
    }
    default:
      com::Throw(E_INVALIDARG);
  }
}

}  // namespace qv
