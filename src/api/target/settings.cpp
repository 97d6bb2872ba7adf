#include "messages/responses/settings.h"
#include "api/target.h"
#include "api/values/common_values.h"
#include "boundary/conversions.h"

namespace {

using Settings = std::vector<com::Ptr<ISetting>>;

// How a call reads the client's settings. A write refuses the whole call when a property cannot be read, so that
// nothing reaches the kit that the client did not give, and sends every kind of number as it is. A read leaves such a
// field as a new record has it, and sends a value only of the kinds that put_Value takes: any other goes as a new
// record's value, the u32 alternative 0.
struct Reading {
  void (*check)(HRESULT);
  bool every_number;
};
void Strict(HRESULT hr) { com::Check(hr); }
void Lenient(HRESULT) {}
constexpr Reading kWriting{Strict, true};
constexpr Reading kReading{Lenient, false};

// The client's settings that take part: all when forced, else the marked ones.
Settings Select(const VARIANT& array, VARIANT_BOOL force, const Reading& reading) {
  Settings selected;
  for (auto& setting : qv::VariantToInterfaceVector<ISetting>(array)) {
    VARIANT_BOOL marked = VARIANT_FALSE;
    if (!force) reading.check(setting->get_Marked(&marked));
    if (force || marked) selected.push_back(std::move(setting));
  }
  return selected;
}

// The record that a setting stands for, its properties read in the order Value, Type, Key, Size, Destination.
qv::Setting RecordOf(ISetting& setting, const Reading& reading) {
  qv::Setting record;
  com::Variant value;
  reading.check(setting.get_Value(value.Receive()));
  const VARTYPE kind = value.get().vt;
  if (reading.every_number || kind == VT_I4 || kind == VT_BSTR || kind == (VT_ARRAY | VT_UI1)) {
    try {
      record.Value = qv::VariantToSettingValue(value.get());
    } catch (const com::Error& refused) {
      reading.check(refused.code());
    }
  }
  eSettingType type = SETTING_TYPE_INTEGER;
  reading.check(setting.get_Type(&type));
  record.Type = type;
  reading.check(setting.get_Key(&record.Key));
  reading.check(setting.get_Size(&record.Size));
  reading.check(setting.get_Destination(&record.Destination));
  return record;
}

std::vector<qv::Setting> RecordsOf(const Settings& settings, const Reading& reading) {
  std::vector<qv::Setting> records;
  records.reserve(settings.size());
  for (const auto& setting : settings) records.push_back(RecordOf(*setting.Get(), reading));
  return records;
}

// Gives the setting the record's value; a record whose type is not an eSettingType gives `unknown` instead, when
// there is one. Clients cannot assign unsigned or 64-bit numbers, which the server may answer with: this library's own
// settings take them by another way, and another object that refuses one finds the refusal in its Error.
void WriteValue(ISetting& setting, const qv::Setting& record, const VARIANT* unknown) {
  com::Variant value;
  try {
    value = qv::SettingToVariant(record);
  } catch (const com::Error&) {
    if (unknown) setting.put_Value(*unknown);
    return;
  }
  const HRESULT refused = setting.put_Value(value.get());
  const bool is_wide_number = std::holds_alternative<uint32_t>(record.Value) ||
                              std::holds_alternative<uint64_t>(record.Value) ||
                              std::holds_alternative<int64_t>(record.Value);
  if (SUCCEEDED(refused) || !is_wide_number) return;
  com::Ptr<IReceivedSetting> own;
  if (SUCCEEDED(setting.QueryInterface(__uuidof(IReceivedSetting), reinterpret_cast<void**>(own.GetAddressOf())))) {
    own->PutReceivedValue(record.Value);
  } else {
    setting.put_Error(refused);
  }
}

// The body of GetSettings and GetDefaultSettings: a setting that the server answers without error takes its value,
// size and destination; one with an error takes only that.
template <class Request>
void SettingsExchange(const qv::Link& kit, VARIANT* pSettings, VARIANT_BOOL bForce) {
  qv::RequirePointer(pSettings);
  const Settings selected = Select(*pSettings, bForce, kReading);
  const auto response = kit.Call(Request{RecordsOf(selected, kReading)});
  const size_t answered = std::min(selected.size(), response.Settings.size());
  for (size_t i = 0; i < answered; ++i) {
    ISetting& setting = *selected[i].Get();
    const qv::Setting& record = response.Settings[i];
    setting.put_Error(record.Error);
    if (record.Error != 0) continue;
    WriteValue(setting, record, nullptr);
    setting.put_Size(record.Size);
    setting.put_Destination(record.Destination);
  }
}

}  // namespace

STDMETHODIMP CHXZVTarget::AllocSetting(ISetting** ppSetting) {
  return qv::Guarded([&] {
    Kit();
    qv::RequirePointer(ppSetting);
    return qv::OutNew<CHXZVSetting>(ppSetting);
  });
}

STDMETHODIMP CHXZVTarget::GetSettings(VARIANT* pSettings, VARIANT_BOOL bForce) {
  return qv::Guarded([&] { SettingsExchange<qv::CGetSettingsRequest>(Kit(), pSettings, bForce); });
}

STDMETHODIMP CHXZVTarget::GetDefaultSettings(VARIANT* pSettings, VARIANT_BOOL bForce) {
  return qv::Guarded([&] { SettingsExchange<qv::CGetDefaultSettingsRequest>(Kit(), pSettings, bForce); });
}

// Every answered setting takes the server's size, destination, type, error and value.
STDMETHODIMP CHXZVTarget::SetSettings(VARIANT Settings, VARIANT_BOOL bForce) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    const ::Settings selected = Select(Settings, bForce, kWriting);
    const auto response = kit.Call(qv::CSetSettingsRequest{RecordsOf(selected, kWriting)});
    const size_t answered = std::min(selected.size(), response.Settings.size());
    const VARIANT empty{};
    for (size_t i = 0; i < answered; ++i) {
      ISetting& setting = *selected[i].Get();
      const qv::Setting& record = response.Settings[i];
      setting.put_Size(record.Size);
      setting.put_Destination(record.Destination);
      setting.put_Type(static_cast<eSettingType>(record.Type));
      setting.put_Error(record.Error);
      WriteValue(setting, record, &empty);
    }
  });
}

STDMETHODIMP CHXZVTarget::GetSettingsLayout(BSTR bstrPath) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequireText(bstrPath);
    kit.Call(qv::CGetSettingsLayoutRequest{qv::Text(bstrPath)});
  });
}

STDMETHODIMP CHXZVTarget::GetSettingsXml(BSTR bstrPath) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequireText(bstrPath);
    kit.Call(qv::CGetSettingsXmlRequest{qv::Text(bstrPath)});
  });
}
