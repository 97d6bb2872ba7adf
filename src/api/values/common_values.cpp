#include "api/values/common_values.h"

#include <mutex>

STDMETHODIMP CHXZVNameValuePair::get_Value(VARIANT* pVal) {
  if (!pVal) return E_POINTER;
  return VariantCopy(pVal, const_cast<VARIANT*>(&value_.get()));
}

CHXZVSetting::CHXZVSetting() { setting_.Value = int32_t{0}; }

STDMETHODIMP CHXZVSetting::get_Marked(VARIANT_BOOL* pVal) {
  const std::lock_guard lock(mutex_);
  if (!pVal) return E_POINTER;
  *pVal = marked_;
  return S_OK;
}

STDMETHODIMP CHXZVSetting::put_Marked(VARIANT_BOOL newVal) {
  const std::lock_guard lock(mutex_);
  marked_ = newVal;
  return S_OK;
}

STDMETHODIMP CHXZVSetting::get_Value(VARIANT* pVal) {
  if (!pVal) return E_POINTER;
  return com::Catch([&] {
    com::Variant value;
    {
      const std::lock_guard lock(mutex_);
      value = qv::SettingToVariant(setting_);
    }
    qv::MoveToOut(std::move(value), pVal);
  });
}

STDMETHODIMP CHXZVSetting::put_Value(VARIANT newVal) {
  // Clients may give the three kinds of eSettingType only, each of which sets the type.
  static constexpr std::pair<VARTYPE, uint32_t> kTypes[] = {
      {VT_I4, SETTING_TYPE_INTEGER}, {VT_BSTR, SETTING_TYPE_STRING}, {VT_ARRAY | VT_UI1, SETTING_TYPE_BINARY}};
  const auto type = std::ranges::find(kTypes, newVal.vt, &std::pair<VARTYPE, uint32_t>::first);
  if (type == std::end(kTypes)) return E_INVALIDARG;
  return com::Catch([&] {
    qv::SettingValue value = qv::VariantToSettingValue(newVal);
    const std::lock_guard lock(mutex_);
    setting_.Type = type->second;
    setting_.Value = std::move(value);
  });
}

HRESULT CHXZVSetting::PutReceivedValue(const qv::SettingValue& value) {
  return com::Catch([&] {
    qv::SettingValue copy = value;
    const std::lock_guard lock(mutex_);
    setting_.Value = std::move(copy);
  });
}

namespace qv {

void NameValuePairsToVariant(const std::vector<NameValuePair>& pairs, VARIANT* out) {
  MakeObjectArray(out, pairs, [](const NameValuePair& pair) { return com::Make<CHXZVNameValuePair>(pair); });
}

}  // namespace qv
