// The target's settings: setting objects go to the server as records, and its answers come back into the same objects.

#include "api_fixture.h"
#include "com/object.h"
#include "support/arrays.h"

namespace {

constexpr uint32_t kGetSettings = 0x57C57956;
constexpr uint32_t kSetSettings = 0x181DF862;
constexpr uint32_t kGetDefaultSettings = 0x498869BB;

// A setting record on the wire; `value` is the alternative's index and its value.
Bytes Record(uint32_t key, uint32_t type, uint32_t size, uint32_t destination, int32_t error, const Bytes& value) {
  return Bytes().U32(key).U32(type).U32(size).U32(destination).I32(error) + value;
}
Bytes U32Value(uint32_t value) { return Bytes().U32(0).U32(value); }
Bytes I32Value(int32_t value) { return Bytes().U32(1).I32(value); }
Bytes U64Value(uint64_t value) { return Bytes().U32(2).U64(value); }
Bytes I64Value(int64_t value) { return Bytes().U32(3).I64(value); }
Bytes TextValue(std::wstring_view text) { return Bytes().U32(4).WString(text); }
Bytes BytesValue(const Bytes& bytes) { return Bytes().U32(5).Blob(bytes); }

// The list of records: a count, then each.
Bytes List(std::initializer_list<Bytes> records) {
  Bytes list = Bytes().U32(static_cast<uint32_t>(records.size()));
  for (const Bytes& record : records) list = list + record;
  return list;
}

// What a setting object holds, as its properties read.
struct Read {
  unsigned int key, size, destination;
  HRESULT error;
  eSettingType type;
  VARIANT_BOOL marked;
  com::Variant value;
};
Read ReadAll(ISetting& setting) {
  Read read{};
  setting.get_Key(&read.key);
  setting.get_Size(&read.size);
  setting.get_Destination(&read.destination);
  setting.get_Error(&read.error);
  setting.get_Type(&read.type);
  setting.get_Marked(&read.marked);
  setting.get_Value(read.value.Receive());
  return read;
}

// A setting that the client made itself: it keeps a journal of what the library does to it.
class ClientSetting : public com::Object<ISetting> {
 public:
  STDMETHODIMP get_Key(unsigned int* pVal) override { return Get(pVal, 0x77u, "Key"); }
  STDMETHODIMP put_Key(unsigned int) override { return Put("put_Key"); }
  STDMETHODIMP get_Error(HRESULT* pVal) override { return Get(pVal, HRESULT{0}, "Error"); }
  STDMETHODIMP put_Error(HRESULT newVal) override { return error = newVal, Put("put_Error"); }
  STDMETHODIMP get_Type(eSettingType* pVal) override { return Get(pVal, SETTING_TYPE_STRING, "Type"); }
  STDMETHODIMP put_Type(eSettingType) override { return Put("put_Type"); }
  STDMETHODIMP get_Size(unsigned int* pVal) override { return Get(pVal, 3u, "Size"); }
  STDMETHODIMP put_Size(unsigned int) override { return Put("put_Size"); }
  STDMETHODIMP get_Destination(unsigned int* pVal) override { return Get(pVal, 4u, "Destination"); }
  STDMETHODIMP put_Destination(unsigned int) override { return Put("put_Destination"); }
  STDMETHODIMP get_Marked(VARIANT_BOOL* pVal) override { return Get(pVal, VARIANT_TRUE, "Marked"); }
  STDMETHODIMP put_Marked(VARIANT_BOOL) override { return Put("put_Marked"); }
  STDMETHODIMP get_Value(VARIANT* pVal) override {
    if (failing == "Value") return E_ACCESSDENIED;
    return VariantCopy(pVal, const_cast<VARIANT*>(&value.get()));
  }
  STDMETHODIMP put_Value(VARIANT newVal) override {
    journal.push_back("put_Value " + std::to_string(newVal.vt));
    return newVal.vt == VT_I4 || newVal.vt == VT_BSTR ? S_OK : E_INVALIDARG;
  }

  com::Variant value{1.5};  // A type that no setting record can hold.
  std::string failing;      // The property whose getter fails.
  HRESULT error = 0;
  std::vector<std::string> journal;

 private:
  template <class T>
  HRESULT Get(T* out, T value, const std::string& name) {
    if (failing == name) return E_ACCESSDENIED;
    *out = value;
    return S_OK;
  }
  HRESULT Put(const std::string& name) {
    journal.push_back(name);
    return S_OK;
  }
};

class SettingsTest : public ApiTest {
 protected:
  com::Ptr<ISetting> Setting(unsigned int key, const com::Variant& value, bool marked = false) {
    com::Ptr<ISetting> setting;
    EXPECT_EQ(S_OK, target->AllocSetting(setting.GetAddressOf()));
    setting->put_Key(key);
    setting->put_Size(key + 1);
    setting->put_Destination(key + 2);
    EXPECT_EQ(S_OK, setting->put_Value(value.get()));
    setting->put_Marked(marked ? VARIANT_TRUE : VARIANT_FALSE);
    return setting;
  }

  com::Ptr<ITarget> target = Target(5);
};

TEST_F(SettingsTest, ANewSettingIsTheSignedIntegerZero) {
  com::Ptr<ISetting> setting;
  ASSERT_EQ(S_OK, target->AllocSetting(setting.GetAddressOf()));
  const Read read = ReadAll(*setting.Get());
  EXPECT_EQ(VT_I4, read.value.get().vt);
  EXPECT_EQ(0, read.value.get().lVal);
  EXPECT_EQ(SETTING_TYPE_INTEGER, read.type);
  EXPECT_EQ(VARIANT_FALSE, read.marked);
  EXPECT_EQ(0u, read.key + read.size + read.destination);
  EXPECT_EQ(0, read.error);

  EXPECT_EQ(E_POINTER, target->AllocSetting(nullptr));
  EXPECT_FALSE(TakeErrorText().empty());
}

TEST_F(SettingsTest, SetSettingsSendsTheMarkedSettingsOrAllWhenForced) {
  const auto number = Setting(0x10, com::Variant(int32_t{-5}), true);
  const auto text = Setting(0x20, com::Variant(com::Bstr(L"abc")));
  const auto settings = ObjectArray({number, text});

  server.Expect(kSetSettings, 5, List({Record(0x10, SETTING_TYPE_INTEGER, 0x11, 0x12, 0, I32Value(-5))}))
      .Reply(List({}));
  EXPECT_EQ(S_OK, target->SetSettings(settings.get(), VARIANT_FALSE));

  server
      .Expect(kSetSettings, 5,
              List({Record(0x10, SETTING_TYPE_INTEGER, 0x11, 0x12, 0, I32Value(-5)),
                    Record(0x20, SETTING_TYPE_STRING, 0x21, 0x22, 0, TextValue(L"abc"))}))
      .Reply(List({}));
  EXPECT_EQ(S_OK, target->SetSettings(settings.get(), 1)) << "any nonzero value forces";

  text->put_Marked(VARIANT_FALSE);
  number->put_Marked(VARIANT_FALSE);
  server.Expect(kSetSettings, 5, List({})).Reply(List({}));
  EXPECT_EQ(S_OK, target->SetSettings(settings.get(), VARIANT_FALSE));
  EXPECT_EQ(0x20u, ReadAll(*text.Get()).key);
}

TEST_F(SettingsTest, AByteArrayGoesOutWhateverItsLowerBound) {
  const auto bytes = Setting(0x30, ByteArray({7, 8, 9}, 1), true);
  server.Expect(kSetSettings, 5, List({Record(0x30, SETTING_TYPE_BINARY, 0x31, 0x32, 0, BytesValue(Hex("070809")))}))
      .Reply(List({}));
  EXPECT_EQ(S_OK, target->SetSettings(ObjectArray({bytes}, VT_DISPATCH).get(), VARIANT_FALSE));
}

TEST_F(SettingsTest, SetSettingsWritesEveryAnsweredRecordBack) {
  const auto first = Setting(1, com::Variant(int32_t{1}));
  const auto second = Setting(2, com::Variant(int32_t{2}));
  const auto third = Setting(3, com::Variant(int32_t{3}));
  server.Expect(kSetSettings, 5)
      .AnyFields()
      .Reply(List({
          Record(1, SETTING_TYPE_STRING, 41, 42, static_cast<int32_t>(HXAPI_INVALID_KEY), TextValue(L"from kit")),
          Record(2, 3, 51, 52, 0, I32Value(99)),  // A type that is no eSettingType: the value cannot be given.
      }));
  EXPECT_EQ(S_OK, target->SetSettings(ObjectArray({first, second, third}).get(), VARIANT_TRUE));

  const Read one = ReadAll(*first.Get());
  EXPECT_THAT(one.error, Is(HXAPI_INVALID_KEY));
  EXPECT_EQ(SETTING_TYPE_STRING, one.type);
  EXPECT_EQ(41u, one.size);
  EXPECT_EQ(42u, one.destination);
  EXPECT_EQ(L"from kit", std::wstring(one.value.get().bstrVal));

  const Read two = ReadAll(*second.Get());
  EXPECT_EQ(51u, two.size);
  EXPECT_EQ(52u, two.destination);
  com::Variant kept;
  second->put_Type(SETTING_TYPE_INTEGER);
  second->get_Value(kept.Receive());
  EXPECT_EQ(2, kept.get().lVal) << "the value that could not be given stays";

  const Read three = ReadAll(*third.Get());
  EXPECT_EQ(4u, three.size) << "no answer, no change";
  EXPECT_EQ(3, three.value.get().lVal);
}

// Clients cannot give such numbers themselves, and a read sends what they cannot give as a new setting holds it.
TEST_F(SettingsTest, WideAndUnsignedNumbersGoOutAsTheyCameInOnlyToBeWritten) {
  const auto settings = {Setting(1, com::Variant(int32_t{0})), Setting(2, com::Variant(int32_t{0})),
                         Setting(3, com::Variant(int32_t{0}))};
  const auto array = ObjectArray(std::vector<ArrayObject>(settings.begin(), settings.end()));

  server.Expect(kGetSettings, 5)
      .AnyFields()
      .Reply(List({
          Record(1, SETTING_TYPE_INTEGER, 4, 0, 0, U32Value(4000000000)),
          Record(2, SETTING_TYPE_INTEGER, 8, 0, 0, U64Value(0x1'0000'0001)),
          Record(3, SETTING_TYPE_INTEGER, 8, 0, 0, I64Value(-0x1'0000'0001)),
      }));
  EXPECT_EQ(S_OK, target->GetSettings(const_cast<VARIANT*>(&array.get()), VARIANT_TRUE));
  const VARTYPE kTypes[] = {VT_UI4, VT_UI8, VT_I8};
  size_t i = 0;
  for (const auto& setting : settings) EXPECT_EQ(kTypes[i++], ReadAll(*setting.Get()).value.get().vt);

  server
      .Expect(kGetDefaultSettings, 5,
              List({Record(1, SETTING_TYPE_INTEGER, 4, 0, 0, U32Value(0)),
                    Record(2, SETTING_TYPE_INTEGER, 8, 0, 0, U32Value(0)),
                    Record(3, SETTING_TYPE_INTEGER, 8, 0, 0, U32Value(0))}))
      .Reply(List({}));
  EXPECT_EQ(S_OK, target->GetDefaultSettings(const_cast<VARIANT*>(&array.get()), VARIANT_TRUE));

  server
      .Expect(kSetSettings, 5,
              List({Record(1, SETTING_TYPE_INTEGER, 4, 0, 0, U32Value(4000000000)),
                    Record(2, SETTING_TYPE_INTEGER, 8, 0, 0, U64Value(0x1'0000'0001)),
                    Record(3, SETTING_TYPE_INTEGER, 8, 0, 0, I64Value(-0x1'0000'0001))}))
      .Reply(List({}));
  EXPECT_EQ(S_OK, target->SetSettings(array.get(), VARIANT_TRUE));
}

TEST_F(SettingsTest, SetSettingsSendsNothingThatItCannotSendWhole) {
  const auto mine = Setting(1, com::Variant(int32_t{1}), true);
  const auto theirs = com::Make<ClientSetting>();
  const auto array = ObjectArray({mine, theirs});
  EXPECT_EQ(E_INVALIDARG, target->SetSettings(array.get(), VARIANT_TRUE)) << "a double";

  theirs->value = com::Variant(int32_t{6});
  for (const char* property : {"Marked", "Value", "Type", "Key", "Size", "Destination"}) {
    theirs->failing = property;
    EXPECT_EQ(E_ACCESSDENIED, target->SetSettings(array.get(), VARIANT_FALSE)) << property;
    EXPECT_FALSE(TakeErrorText().empty());
  }
  mine->put_Type(static_cast<eSettingType>(3));
  EXPECT_EQ(E_INVALIDARG, target->SetSettings(ObjectArray({mine}).get(), VARIANT_TRUE));
}

TEST_F(SettingsTest, AClientsOwnSettingIsAnsweredThroughItsPropertiesInOrder) {
  const auto theirs = com::Make<ClientSetting>();
  theirs->value = com::Variant(com::Bstr(L"mine"));
  server.Expect(kSetSettings, 5, List({Record(0x77, SETTING_TYPE_STRING, 3, 4, 0, TextValue(L"mine"))}))
      .Reply(List({Record(0x77, SETTING_TYPE_INTEGER, 3, 4, 0, U64Value(12))}));
  EXPECT_EQ(S_OK, target->SetSettings(ObjectArray({theirs}).get(), VARIANT_FALSE));
  EXPECT_THAT(theirs->journal, testing::ElementsAre("put_Size", "put_Destination", "put_Type", "put_Error",
                                                    "put_Value " + std::to_string(VT_UI8), "put_Error"));
  EXPECT_EQ(E_INVALIDARG, theirs->error) << "the refusal of a value that it cannot take";

  theirs->journal.clear();
  server.Expect(kSetSettings, 5).AnyFields().Reply(List({Record(0x77, 3, 3, 4, 0, I32Value(1))}));
  EXPECT_EQ(S_OK, target->SetSettings(ObjectArray({theirs}).get(), VARIANT_FALSE));
  EXPECT_THAT(theirs->journal, testing::ElementsAre("put_Size", "put_Destination", "put_Type", "put_Error",
                                                    "put_Value " + std::to_string(VT_EMPTY)));
}

TEST_F(SettingsTest, GetSettingsWritesOnlyTheErrorOfAFailedSetting) {
  const auto good = Setting(1, com::Variant(int32_t{10}), true);
  const auto failed = Setting(2, com::Variant(int32_t{20}), true);
  const auto unmarked = Setting(3, com::Variant(int32_t{30}));
  auto array = ObjectArray({good, unmarked, failed});

  using Exchange = HRESULT (STDMETHODCALLTYPE ITarget::*)(VARIANT*, VARIANT_BOOL);
  for (const auto& [command, exchange] : {std::pair<uint32_t, Exchange>{kGetSettings, &ITarget::GetSettings},
                                          {kGetDefaultSettings, &ITarget::GetDefaultSettings}}) {
    server
        .Expect(command, 5,
                List({Record(1, SETTING_TYPE_INTEGER, 2, 3, 0, I32Value(10)),
                      Record(2, SETTING_TYPE_INTEGER, 3, 4, 0, I32Value(20))}))
        .Reply(List({Record(1, SETTING_TYPE_BINARY, 61, 62, 0, TextValue(L"sixty")),
                     Record(2, SETTING_TYPE_INTEGER, 71, 72, static_cast<int32_t>(HXAPI_INVALID_KEY), I32Value(70))}));
    EXPECT_EQ(S_OK, (target.Get()->*exchange)(const_cast<VARIANT*>(&array.get()), VARIANT_FALSE));

    const Read one = ReadAll(*good.Get());
    EXPECT_EQ(L"sixty", std::wstring(one.value.get().bstrVal));
    EXPECT_EQ(SETTING_TYPE_STRING, one.type) << "the type of the value, not that of the record";
    EXPECT_EQ(61u, one.size);
    EXPECT_EQ(62u, one.destination);
    const Read two = ReadAll(*failed.Get());
    EXPECT_THAT(two.error, Is(HXAPI_INVALID_KEY));
    EXPECT_EQ(20, two.value.get().lVal);
    EXPECT_EQ(3u, two.size);

    good->put_Value(com::Variant(int32_t{10}).get());
    good->put_Size(2);
    good->put_Destination(3);
    failed->put_Error(0);
  }
}

TEST_F(SettingsTest, GetSettingsNamesWhatItCannotReadAsANewRecord) {
  const auto theirs = com::Make<ClientSetting>();
  theirs->failing = "Size";
  const auto array = ObjectArray({theirs});
  server.Expect(kGetSettings, 5, List({Record(0x77, SETTING_TYPE_STRING, 0, 4, 0, U32Value(0))})).Reply(List({}));
  EXPECT_EQ(S_OK, target->GetSettings(const_cast<VARIANT*>(&array.get()), VARIANT_TRUE));
}

TEST_F(SettingsTest, WhatIsNoArrayOfSettingsIsRefusedBeforeAnythingIsSent) {
  com::Ptr<ITargetFindRule> rule;
  root->AllocTargetFindRule(rule.GetAddressOf());
  const std::pair<HRESULT, com::Variant> kRefused[] = {
      {E_INVALIDARG, com::Variant(int32_t{1})},
      {E_INVALIDARG, ByteArray({1})},
      {E_INVALIDARG, ObjectArray({nullptr})},
      {E_NOINTERFACE, ObjectArray({rule})},
  };
  for (const auto& [code, settings] : kRefused) {
    EXPECT_EQ(code, target->SetSettings(settings.get(), VARIANT_TRUE));
    EXPECT_FALSE(TakeErrorText().empty());
    EXPECT_EQ(code, target->GetSettings(const_cast<VARIANT*>(&settings.get()), VARIANT_TRUE));
    EXPECT_EQ(code, target->GetDefaultSettings(const_cast<VARIANT*>(&settings.get()), VARIANT_TRUE));
  }
  EXPECT_EQ(E_POINTER, target->GetSettings(nullptr, VARIANT_TRUE));
  EXPECT_EQ(E_POINTER, target->GetDefaultSettings(nullptr, VARIANT_TRUE));
}

TEST_F(SettingsTest, TheLayoutAndTheXmlGoToAHostFile) {
  const auto v28 = com::Query<ITarget28>(target.Get());
  server.Expect(0x32B43C14, 5, Bytes().WString(L"C:\\out\\layout.bin")).Reply();
  EXPECT_EQ(S_OK, target->GetSettingsLayout(Text(L"C:\\out\\layout.bin").get()));
  server.Expect(0x402F8667, 5, Bytes().WString(L"C:\\out\\settings.xml")).Reply();
  EXPECT_EQ(S_OK, v28->GetSettingsXml(Text(L"C:\\out\\settings.xml").get()));

  EXPECT_EQ(E_INVALIDARG, target->GetSettingsLayout(Text(L"").get()));
  EXPECT_EQ(E_POINTER, target->GetSettingsLayout(nullptr));
  EXPECT_EQ(E_INVALIDARG, v28->GetSettingsXml(Text(L"").get()));
  EXPECT_EQ(E_POINTER, v28->GetSettingsXml(nullptr));
}

TEST_F(SettingsTest, AFailedRequestTouchesNoSetting) {
  const auto setting = Setting(9, com::Variant(int32_t{90}), true);
  server.Expect(kSetSettings, 5).AnyFields().Fail(HXAPI_SERVER_INVALID_TARGET, L"Busy");
  EXPECT_THAT(target->SetSettings(ObjectArray({setting}).get(), VARIANT_TRUE), Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET. Busy", TakeErrorText());
  const Read read = ReadAll(*setting.Get());
  EXPECT_EQ(10u, read.size);
  EXPECT_EQ(90, read.value.get().lVal);
}

}  // namespace
