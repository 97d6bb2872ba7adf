// The value objects that serve many methods: name-value pairs, find rules and settings.
#pragma once

#include <vector>

#include "boundary/out.h"
#include "boundary/snapshot.h"
#include "com/object.h"
#include "com/sync.h"
#include "com/variant.h"
#include "idl/common_values.h"
#include "link/wire/target_records.h"

class CHXZVNameValuePair : public com::Object<INameValuePair> {
 public:
  CHXZVNameValuePair(std::wstring name, com::Variant value, std::wstring text)
      : name_(std::move(name)), value_(std::move(value)), text_(std::move(text)) {}
  explicit CHXZVNameValuePair(const qv::NameValuePair& pair)
      : CHXZVNameValuePair(pair.Name, qv::SettingValueToVariant(pair.Value), pair.Display) {}

  STDMETHODIMP get_Name(BSTR* pVal) override { return qv::Out(pVal, name_); }
  STDMETHODIMP get_Value(VARIANT* pVal) override;
  STDMETHODIMP get_ValueString(BSTR* pVal) override { return qv::Out(pVal, text_); }

 private:
  const std::wstring name_;
  const com::Variant value_;
  const std::wstring text_;
};

class CHXZVTargetFindRule : public com::Object<ITargetFindRule> {
 public:
  STDMETHODIMP get_StartAddress(unsigned int* pVal) override { return qv::Out(pVal, rule_.StartAddress); }
  STDMETHODIMP put_StartAddress(unsigned int newVal) override { return rule_.StartAddress = newVal, S_OK; }
  STDMETHODIMP get_EndAddress(unsigned int* pVal) override { return qv::Out(pVal, rule_.EndAddress); }
  STDMETHODIMP put_EndAddress(unsigned int newVal) override { return rule_.EndAddress = newVal, S_OK; }
  STDMETHODIMP get_SubnetMask(unsigned int* pVal) override { return qv::Out(pVal, rule_.SubnetMask); }
  STDMETHODIMP put_SubnetMask(unsigned int newVal) override { return rule_.SubnetMask = newVal, S_OK; }

 private:
  qv::TargetFindRule rule_;
};

// Lets the library give its own setting objects the values that ISetting::put_Value refuses to take from clients:
// unsigned and 64-bit numbers that the server answers with.
struct IReceivedSetting : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE PutReceivedValue(const qv::SettingValue& value) = 0;
};
__CRT_UUID_DECL(IReceivedSetting, 0x5a1c7e2b, 0x3f4d, 0x4c8a, 0x9e, 0x61, 0x27, 0xb4, 0xd0, 0x93, 0x5f, 0x1c)

// A setting, as a client fills it or as the server answers it. Any thread may use it.
class CHXZVSetting : public com::Object<ISetting, IReceivedSetting> {
 public:
  CHXZVSetting();
  explicit CHXZVSetting(const qv::Setting& setting) : setting_(setting) {}

  STDMETHODIMP get_Key(unsigned int* pVal) override { return Get(pVal, &qv::Setting::Key); }
  STDMETHODIMP put_Key(unsigned int newVal) override { return Put(&qv::Setting::Key, newVal); }
  STDMETHODIMP get_Error(HRESULT* pVal) override { return Get(pVal, &qv::Setting::Error); }
  STDMETHODIMP put_Error(HRESULT newVal) override { return Put(&qv::Setting::Error, newVal); }
  STDMETHODIMP get_Type(eSettingType* pVal) override { return Get(pVal, &qv::Setting::Type); }
  STDMETHODIMP put_Type(eSettingType newVal) override { return Put(&qv::Setting::Type, newVal); }
  STDMETHODIMP get_Size(unsigned int* pVal) override { return Get(pVal, &qv::Setting::Size); }
  STDMETHODIMP put_Size(unsigned int newVal) override { return Put(&qv::Setting::Size, newVal); }
  STDMETHODIMP get_Destination(unsigned int* pVal) override { return Get(pVal, &qv::Setting::Destination); }
  STDMETHODIMP put_Destination(unsigned int newVal) override { return Put(&qv::Setting::Destination, newVal); }
  STDMETHODIMP get_Marked(VARIANT_BOOL* pVal) override;
  STDMETHODIMP put_Marked(VARIANT_BOOL newVal) override;
  STDMETHODIMP get_Value(VARIANT* pVal) override;
  STDMETHODIMP put_Value(VARIANT newVal) override;

  HRESULT STDMETHODCALLTYPE PutReceivedValue(const qv::SettingValue& value) override;

 private:
  template <class T, class Field>
  HRESULT Get(T* out, Field qv::Setting::*field) {
    const std::lock_guard lock(mutex_);
    return qv::Out(out, setting_.*field);
  }
  template <class Field, class T>
  HRESULT Put(Field qv::Setting::*field, T value) {
    const std::lock_guard lock(mutex_);
    setting_.*field = static_cast<Field>(value);
    return S_OK;
  }

  // A setter may race a getter: the value may be a string or a byte array.
  com::Mutex mutex_;
  qv::Setting setting_;
  VARIANT_BOOL marked_ = VARIANT_FALSE;
};

namespace qv {

// An array of new INameValuePair objects.
void NameValuePairsToVariant(const std::vector<NameValuePair>& pairs, VARIANT* out);

}  // namespace qv
