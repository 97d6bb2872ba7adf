// Program data to OLE Automation values and back, with the cases that no method of the DLL can show.

#include "boundary/conversions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "api/values/common_values.h"
#include "boundary/out.h"
#include "com/error.h"

namespace qv {
namespace {

// The code of the com::Error that `work` throws, or S_OK.
template <class Work>
HRESULT CodeOf(Work&& work) {
  try {
    work();
  } catch (const com::Error& error) {
    return error.code();
  }
  return S_OK;
}

// An array VARIANT of the element type, with the bounds given for each dimension.
com::Variant Array(VARTYPE tag, VARTYPE type, std::vector<SAFEARRAYBOUND> bounds) {
  VARIANT raw{};
  raw.vt = tag;
  raw.parray = SafeArrayCreate(type, static_cast<UINT>(bounds.size()), bounds.data());
  com::Variant owned = com::Variant::Copy(raw);
  VariantClear(&raw);
  return owned;
}

com::Variant Bytes3(LONG lower_bound) {
  com::Variant bytes = Array(VT_ARRAY | VT_UI1, VT_UI1, {{3, lower_bound}});
  std::memcpy(bytes.get().parray->pvData, "\x07\x08\x09", 3);
  return bytes;
}

TEST(ConversionsTest, BuildersMakeOneDimensionalArraysFromZeroEvenWhenEmpty) {
  com::Variant out;
  UInt64VectorToVariant({1, 0x2'0000'0000}, out.Receive());
  EXPECT_EQ(VT_ARRAY | VT_UI8, out.get().vt);
  EXPECT_EQ(0x2'0000'0000u, static_cast<const uint64_t*>(out.get().parray->pvData)[1]);

  const std::pair<VARTYPE, std::function<void(VARIANT*)>> kEmpty[] = {
      {VT_UI4, [](VARIANT* to) { UInt32VectorToVariant({}, to); }},
      {VT_UI8, [](VARIANT* to) { UInt64VectorToVariant({}, to); }},
      {VT_UI1, [](VARIANT* to) { BytesToVariant({}, to); }},
      {VT_BSTR, [](VARIANT* to) { StringVectorToVariant({}, to); }},
      {VT_VARIANT, [](VARIANT* to) { NameValuePairsToVariant({}, to); }},
  };
  for (const auto& [type, build] : kEmpty) {
    build(out.Receive());
    ASSERT_EQ(VT_ARRAY | type, out.get().vt);
    LONG lower = -1, upper = 5;
    SafeArrayGetLBound(out.get().parray, 1, &lower);
    SafeArrayGetUBound(out.get().parray, 1, &upper);
    EXPECT_EQ(1u, SafeArrayGetDim(out.get().parray));
    EXPECT_EQ(0, lower);
    EXPECT_EQ(-1, upper);
  }
  EXPECT_EQ(E_INVALIDARG, CodeOf([] { UInt32VectorToVariant({1}, nullptr); }));
  EXPECT_EQ(E_INVALIDARG, CodeOf([] { BytesToVariant({1}, nullptr); }));
  EXPECT_EQ(E_POINTER, CodeOf([] { StringVectorToVariant({L"a"}, nullptr); }));
}

TEST(ConversionsTest, AnObjectArrayRefusesANullOutPointerBeforeMakingAnything) {
  int made = 0;
  const std::vector<int> elements = {1, 2};
  EXPECT_EQ(E_POINTER, CodeOf([&] {
              MakeObjectArray(nullptr, elements, [&](int) {
                ++made;
                return com::Make<CHXZVTargetFindRule>();
              });
            }));
  EXPECT_EQ(0, made);
}

TEST(ConversionsTest, SettingValuesBecomeTheVariantOfTheirAlternative) {
  const com::Variant u32 = SettingValueToVariant(uint32_t{4294967291});
  EXPECT_EQ(VT_UI4, u32.get().vt);
  EXPECT_EQ(4294967291u, u32.get().ulVal);
  const com::Variant i32 = SettingValueToVariant(int32_t{-5});
  EXPECT_EQ(VT_I4, i32.get().vt);
  EXPECT_EQ(-5, i32.get().lVal);
  EXPECT_EQ(VT_UI8, SettingValueToVariant(uint64_t{1}).get().vt);
  EXPECT_EQ(VT_I8, SettingValueToVariant(int64_t{-1}).get().vt);
  const com::Variant text = SettingValueToVariant(std::wstring(L"ab\0cd", 5));
  EXPECT_EQ(VT_BSTR, text.get().vt);
  EXPECT_EQ(2u, SysStringLen(text.get().bstrVal)) << "up to the NUL";
  const com::Variant bytes = SettingValueToVariant(std::vector<uint8_t>{});
  EXPECT_EQ(VT_ARRAY | VT_UI1, bytes.get().vt);

  Setting setting;
  setting.Value = std::wstring(L"text");
  EXPECT_EQ(VT_BSTR, SettingToVariant(setting).get().vt) << "the type is only a gate";
  setting.Type = 3;
  EXPECT_EQ(E_INVALIDARG, CodeOf([&] { SettingToVariant(setting); }));
}

TEST(ConversionsTest, VariantsBecomeTheAlternativeOfTheirType) {
  EXPECT_EQ(0u, VariantToSettingValue(com::Variant(7u).get()).index());
  EXPECT_EQ(1u, VariantToSettingValue(com::Variant(int32_t{7}).get()).index());
  EXPECT_EQ(2u, VariantToSettingValue(com::Variant(uint64_t{7}).get()).index());
  EXPECT_EQ(3u, VariantToSettingValue(com::Variant(int64_t{-7}).get()).index());
  EXPECT_EQ(SettingValue(std::wstring(L"ab")),
            VariantToSettingValue(com::Variant(com::Bstr(std::wstring(L"ab\0c", 4))).get()));
  VARIANT null_text{};
  null_text.vt = VT_BSTR;
  EXPECT_EQ(SettingValue(std::wstring()), VariantToSettingValue(null_text));
  EXPECT_EQ(SettingValue(std::vector<uint8_t>{7, 8, 9}), VariantToSettingValue(Bytes3(-2).get()));

  LONG number = 1;
  VARIANT by_reference{};
  by_reference.vt = VT_BYREF | VT_I4;
  by_reference.plVal = &number;
  const com::Variant square = Array(VT_ARRAY | VT_UI1, VT_UI1, {{2, 0}, {2, 0}});
  const com::Variant real(1.5), empty;
  for (const VARIANT* refused :
       std::initializer_list<const VARIANT*>{&real.get(), &by_reference, &square.get(), &empty.get()}) {
    EXPECT_EQ(E_INVALIDARG, CodeOf([&] { VariantToSettingValue(*refused); }));
  }
}

TEST(ConversionsTest, BytesAreReadFromAnyLowerBoundAndAStartWithinTheArray) {
  std::vector<uint8_t> out = {1};
  VariantToBytes(Bytes3(5).get(), out, 1);
  EXPECT_THAT(out, testing::ElementsAre(1, 8, 9)) << "what was there stays in front";
  VariantToBytes(Bytes3(0).get(), out, 3);
  EXPECT_EQ(3u, out.size());
  EXPECT_EQ(E_INVALIDARG, CodeOf([&] { VariantToBytes(Bytes3(0).get(), out, 4); }));

  VARIANT null_array{};
  null_array.vt = VT_ARRAY | VT_UI1;
  const com::Variant square = Array(VT_ARRAY | VT_UI1, VT_UI1, {{2, 0}, {2, 0}});
  const com::Variant words = Array(VT_ARRAY | VT_UI1, VT_I4, {{2, 0}});
  const com::Variant texts = Array(VT_ARRAY | VT_BSTR, VT_BSTR, {{1, 0}});
  for (const VARIANT* refused :
       std::initializer_list<const VARIANT*>{&null_array, &square.get(), &words.get(), &texts.get()}) {
    EXPECT_EQ(E_INVALIDARG, CodeOf([&] { VariantToBytes(*refused, out); }));
  }
  EXPECT_EQ(3u, out.size());
}

TEST(ConversionsTest, StringsAreReadUpToTheirNul) {
  com::Variant strings = Array(VT_ARRAY | VT_BSTR, VT_BSTR, {{3, 1}});
  BSTR* elements = static_cast<BSTR*>(strings.get().parray->pvData);
  elements[0] = com::Bstr(std::wstring(L"one\0x", 5)).Detach();
  elements[2] = com::Bstr(L"three").Detach();
  std::vector<std::wstring> out = {L"zero"};
  VariantToStringVector(strings.get(), out);
  EXPECT_THAT(out, testing::ElementsAre(L"zero", L"one", L"", L"three"));
  EXPECT_EQ(E_INVALIDARG, CodeOf([&] { VariantToStringVector(Bytes3(0).get(), out); }));

  com::Variant built;
  StringVectorToVariant({std::wstring(L"a\0b", 3)}, built.Receive());
  EXPECT_EQ(1u, SysStringLen(static_cast<BSTR*>(built.get().parray->pvData)[0]));
}

TEST(ConversionsTest, ObjectsAreTakenFromArraysOfObjectsOnly) {
  const auto rule = com::Make<CHXZVTargetFindRule>();
  const auto setting = com::Make<CHXZVSetting>();
  com::Variant objects = Array(VT_ARRAY | VT_VARIANT, VT_VARIANT, {{2, 7}});
  VARIANT* elements = static_cast<VARIANT*>(objects.get().parray->pvData);
  elements[0] = com::Variant(com::Query<IDispatch>(rule.Get())).Detach();
  elements[1] = com::Variant(com::Query<IDispatch>(rule.Get())).Detach();
  EXPECT_EQ(2u, VariantToInterfaceVector<ITargetFindRule>(objects.get()).size());
  EXPECT_EQ(E_NOINTERFACE, CodeOf([&] { VariantToInterfaceVector<ISetting>(objects.get()); }));

  VariantClear(&elements[1]);
  elements[1] = com::Variant(com::Bstr(L"rule")).Detach();
  EXPECT_EQ(E_INVALIDARG, CodeOf([&] { VariantToInterfaceVector<ITargetFindRule>(objects.get()); }));
  const com::Variant single(com::Query<IDispatch>(setting.Get()));
  EXPECT_EQ(E_INVALIDARG, CodeOf([&] { VariantToInterfaceVector<ISetting>(single.get()); }));
  const com::Variant numbers = Array(VT_ARRAY | VT_DISPATCH, VT_I8, {{1, 0}});
  EXPECT_EQ(E_INVALIDARG, CodeOf([&] { VariantToInterfaceVector<ISetting>(numbers.get()); }));
}

TEST(ConversionsTest, TextOutputsAreWholeAndAreNeverANullForAnEmptyText) {
  com::Bstr text;
  EXPECT_EQ(S_OK, Out(text.Receive(), std::string()));
  EXPECT_NE(nullptr, text.get());
  EXPECT_EQ(0u, SysStringLen(text.get()));
  EXPECT_EQ(S_OK, Out(text.Receive(), std::string("a\0\xC3\xA9", 4)));
  EXPECT_EQ(std::wstring(L"a\0\u00E9", 3), text.view());
  EXPECT_EQ(E_POINTER, Out(static_cast<BSTR*>(nullptr), std::string("a")));

  // A string that cannot be a BSTR is out of memory, not a null string.
  BSTR untouched = nullptr;
  EXPECT_EQ(E_OUTOFMEMORY, Out(&untouched, std::wstring_view(L"x", size_t{INT_MAX} + 1)));
  EXPECT_EQ(nullptr, untouched);
}

}  // namespace
}  // namespace qv
