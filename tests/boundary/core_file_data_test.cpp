// The structured user data of core files, as values and as JSON.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "boundary/core_file_data.h"
#include "com/error.h"
#include "idl/error_codes.h"
#include "support/msgpack_bytes.h"

namespace {

// The data of one named value "v".
Bytes One(const Bytes& value) { return BeginRecord() + NamedRecord("v", value) + EndRecord(); }

std::vector<uint8_t> BytesOf(const VARIANT& value) {
  EXPECT_EQ(VT_ARRAY | VT_UI1, value.vt);
  if (value.vt != (VT_ARRAY | VT_UI1)) return {};
  const auto bytes = com::ArrayView(value, VT_UI1).elements<uint8_t>();
  return {bytes.begin(), bytes.end()};
}

std::vector<const VARIANT*> ElementsOf(const VARIANT& value) {
  EXPECT_EQ(VT_ARRAY | VT_VARIANT, value.vt);
  std::vector<const VARIANT*> elements;
  if (value.vt != (VT_ARRAY | VT_VARIANT)) return elements;
  for (const VARIANT& element : com::ArrayView(value, VT_VARIANT).elements<VARIANT>()) elements.push_back(&element);
  return elements;
}

// The code and the message of the failure to read the data.
std::pair<HRESULT, std::wstring> FailureOf(void (*read)(const Bytes&), const Bytes& data) {
  try {
    read(data);
  } catch (const com::Error& error) {
    return {error.code(), error.detail()};
  }
  return {S_OK, L""};
}

void ReadValues(const Bytes& data) { qv::CoreFileValues(data); }
void ReadJson(const Bytes& data) { qv::CoreFileJson(data); }

TEST(CoreFileDataTest, NumbersKeepTheirSignAndFloatsOfBothSizesAreDoubles) {
  struct Case {
    Bytes packed;
    VARTYPE type;
    std::wstring text;
  };
  const Case kCases[] = {
      {Hex("05"), VT_UI8, L"5"},
      {Hex("fb"), VT_I8, L"-5"},
      {Hex("cf ff ff ff ff ff ff ff ff"), VT_UI8, L"18446744073709551615"},
      {Hex("d3 80 00 00 00 00 00 00 00"), VT_I8, L"-9223372036854775808"},
      {Hex("cb 3f f8 00 00 00 00 00 00"), VT_R8, L"1.5"},
      {Hex("ca 3f c0 00 00"), VT_R8, L"1.5"},
      {Hex("c3"), VT_BOOL, L"true"},
      {Hex("c2"), VT_BOOL, L"false"},
  };
  for (const Case& c : kCases) {
    const auto values = qv::CoreFileValues(One(c.packed));
    ASSERT_EQ(1u, values.size());
    EXPECT_EQ(L"v", values[0].name);
    EXPECT_EQ(c.type, values[0].value.get().vt) << c.packed;
    EXPECT_EQ(c.text, values[0].text) << c.packed;
  }
  const auto values = qv::CoreFileValues(BeginRecord() + NamedRecord("i", Hex("fb")) + NamedRecord("b", Hex("c3")) +
                                         NamedRecord("f", Hex("ca 3f c0 00 00")) + EndRecord());
  ASSERT_EQ(3u, values.size());
  EXPECT_EQ(-5, values[0].value.get().llVal);
  EXPECT_EQ(VARIANT_TRUE, values[1].value.get().boolVal);
  EXPECT_EQ(1.5, values[2].value.get().dblVal);
}

TEST(CoreFileDataTest, TextsBinariesAndExtensions) {
  const std::string uuid_bytes = "d8 00 00 11 22 33 44 55 66 77 88 99 aa bb cc dd ee ff";
  const auto values = qv::CoreFileValues(
      BeginRecord() + NamedRecord("text", Hex("a3 61 00 62")) + NamedRecord("bin", Hex("c4 03 01 02 03")) +
      NamedRecord("uuid", Hex(uuid_bytes)) + NamedRecord("ext8", Hex("d7 00 01 02 03 04 05 06 07 08")) +
      NamedRecord("ext1", Hex("d4 01 aa")) + EndRecord());
  ASSERT_EQ(5u, values.size());

  // A text ends at its NUL as a string, and keeps it, escaped, in JSON.
  EXPECT_EQ(L"a", std::wstring_view(values[0].value.get().bstrVal));
  EXPECT_EQ(L"\"a\\u0000b\"", values[0].text);
  EXPECT_THAT(BytesOf(values[1].value.get()), testing::ElementsAre(1, 2, 3));
  EXPECT_EQ(L"\"AQID\"", values[1].text);
  EXPECT_EQ(16u, BytesOf(values[2].value.get()).size());
  EXPECT_EQ(L"\"00112233-4455-6677-8899-aabbccddeeff\"", values[2].text);
  EXPECT_THAT(BytesOf(values[3].value.get()), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
  EXPECT_EQ(L"", values[3].text);
  EXPECT_EQ(VT_EMPTY, values[4].value.get().vt);
  EXPECT_EQ(L"", values[4].text);
}

TEST(CoreFileDataTest, ArraysKeepEveryElementAsAValueAndLeaveOutThoseWithoutJson) {
  const auto values = qv::CoreFileValues(One(Hex("93 01 93 c3 c0 a1 61 cb 7f f0 00 00 00 00 00 00")));
  ASSERT_EQ(1u, values.size());
  EXPECT_EQ(L"[1,[true,\"a\"],null]", values[0].text);
  const auto outer = ElementsOf(values[0].value.get());
  ASSERT_EQ(3u, outer.size());
  EXPECT_EQ(VT_UI8, outer[0]->vt);
  const auto inner = ElementsOf(*outer[1]);
  ASSERT_EQ(3u, inner.size());
  EXPECT_EQ(VT_BOOL, inner[0]->vt);
  EXPECT_EQ(VT_EMPTY, inner[1]->vt);
  EXPECT_EQ(VT_BSTR, inner[2]->vt);
  EXPECT_EQ(VT_R8, outer[2]->vt);
  EXPECT_TRUE(std::isinf(outer[2]->dblVal));
}

TEST(CoreFileDataTest, ValuesWithoutJsonAreEmptyAloneAndNullInTheObject) {
  const Bytes data = BeginRecord() + NamedRecord("nil", Hex("c0")) + NamedRecord("map", Hex("81 01 02")) +
                     NamedRecord("nan", Hex("cb 7f f8 00 00 00 00 00 00")) + Hex("82 00 02 02 a4 6c 6f 6e 65") +
                     EndRecord();
  const auto values = qv::CoreFileValues(data);
  ASSERT_EQ(4u, values.size());
  EXPECT_EQ(VT_EMPTY, values[0].value.get().vt);
  EXPECT_EQ(L"", values[0].text);
  EXPECT_EQ(VT_EMPTY, values[1].value.get().vt);
  EXPECT_EQ(L"", values[1].text);
  EXPECT_EQ(L"null", values[2].text);
  EXPECT_EQ(L"lone", values[3].name);
  EXPECT_EQ(VT_EMPTY, values[3].value.get().vt);
  EXPECT_EQ("{\n    \"nil\":null,\n    \"map\":null,\n    \"nan\":null,\n    \"lone\":null\n}", qv::CoreFileJson(data));
}

TEST(CoreFileDataTest, RecordsAreReadByKindUpToTheEnd) {
  const Bytes data = BeginRecord() + Hex("82 00 07 03 01") +           // another kind: skipped
                     Hex("84 00 02 02 a1 78 03 01 03 02") +            // the later value wins
                     Hex("84 05 c0 00 02 02 c4 01 79 03 a1 7a") +      // other keys; a binary name
                     NamedRecord(Bytes(Hex("a2 c3 a9")), Hex("c3")) +  // a UTF-8 name
                     EndRecord() + Hex("c1 c1 c1");                    // never read
  const auto values = qv::CoreFileValues(data);
  ASSERT_EQ(3u, values.size());
  EXPECT_EQ(L"x", values[0].name);
  EXPECT_EQ(2u, values[0].value.get().ullVal);
  EXPECT_EQ(L"y", values[1].name);
  EXPECT_EQ(L"\"z\"", values[1].text);
  EXPECT_EQ(L"\u00e9", values[2].name);
  EXPECT_EQ("{}", qv::CoreFileJson(BeginRecord() + EndRecord()));
  EXPECT_EQ("{\n    \"\\\"q\\\"\":1\n}", qv::CoreFileJson(NamedRecord("\"q\"", Hex("01")) + EndRecord()));
}

// Data from a crashed program may be anything; none of it may cost more memory or stack than its own size.
TEST(CoreFileDataTest, HostileOrBrokenDataIsAFormatErrorWithTheDecodersMessage) {
  const std::pair<Bytes, std::wstring> kData[] = {
      {{}, L"insufficient bytes"},
      {BeginRecord() + NamedRecord("v", Hex("01")), L"insufficient bytes"},
      {One(Hex("dd ff ff ff ff")), L"array size overflow"},
      {One(Hex("df ff ff ff ff")), L"map size overflow"},
      {One(Hex("db ff ff ff ff")), L"insufficient bytes"},
      {One(Hex("c6 ff ff ff ff")), L"insufficient bytes"},
      {One(Hex("c9 ff ff ff ff 00")), L"insufficient bytes"},
      {One(Bytes(std::vector<uint8_t>(300, 0x91)) + Hex("01")), L"depth size overflow"},
      {Hex("c1"), L"parse error"},
      {Hex("01") + EndRecord(), L"std::bad_cast"},                    // not a map
      {Hex("81 a1 30 00") + EndRecord(), L"std::bad_cast"},           // a key that is no integer
      {Hex("81 ce 80 00 00 00 00") + EndRecord(), L"std::bad_cast"},  // a key beyond 32 bits
      {Hex("81 00 a1 32") + EndRecord(), L"std::bad_cast"},           // a kind that is no integer
      {Hex("81 03 01") + EndRecord(), L"std::bad_cast"},              // no kind
      {Hex("82 00 02 03 01") + EndRecord(), L"std::bad_cast"},        // no name
      {Hex("83 00 02 02 05 03 01") + EndRecord(), L"std::bad_cast"},  // a name that is no text
  };
  for (const auto& [data, message] : kData) {
    for (const auto read : {ReadValues, ReadJson}) {
      const auto [code, detail] = FailureOf(read, data);
      EXPECT_EQ(static_cast<HRESULT>(HXAPI_ERR_INVALID_FORMAT), code) << data;
      EXPECT_EQ(message, detail) << data;
    }
  }
}

TEST(CoreFileDataTest, NestingWithinTheLimitIsRead) {
  const auto values = qv::CoreFileValues(One(Bytes(std::vector<uint8_t>(200, 0x91)) + Hex("01")));
  ASSERT_EQ(1u, values.size());
  EXPECT_EQ(std::wstring(200, L'[') + L"1" + std::wstring(200, L']'), values[0].text);
}

}  // namespace
