// Core dumps, the information and user data of loaded core files, compressed memory and the compression of target
// files.

#include "api_fixture.h"
#include "support/msgpack_bytes.h"
#include "support/properties.h"

namespace {

// Checks how core-dump data, compressed memory and compression flags travel from target 5 to a COM
// caller. A test queues the request it expects, with its fields and a scripted answer, before it
// makes the call, then checks the HRESULT, the outputs and often the error text. User data uses
// one request with a structured or raw flag, and the structured answer is decoded either into
// name-value objects or into JSON. Where a call that fails has no request queued, its arguments
// must be refused before anything is sent.
constexpr uint32_t kGetCoredumpUserData = 0x26086EBD;
constexpr uint32_t kGenerateSystemCoredump = 0x50E54FB4;
constexpr uint32_t kGetCoreDumpType = 0x144461E6;
constexpr uint32_t kGetCorefileAppInfo = 0x3255257B;
constexpr uint32_t kMissingMemoryDumps = 0x4B10E3A1;
constexpr uint32_t kGetLargeMemory = 0x21215329;
constexpr uint32_t kGetCompressionAttrib = 0x655C163D;
constexpr uint32_t kSetCompressionAttrib = 0x773242C9;

class TargetCoreDumpsTest : public ApiTest {
 protected:
  // The 5 here must match the target number in the expectations, which name it as a literal.
  // Methods of earlier interfaces are reached with As.
  com::Ptr<ITarget47> target = Target<ITarget47>(5);
  // The server's answer to a request for user data, in structured form or not.
  void ExpectUserData(bool structured, const Bytes& data) {
    // The flag travels as a 32-bit field, 1 for structured and 0 for raw. The answer holds the
    // runtime, the stop reason and then the data, and the tests rely on that order to find 0x77 in
    // the runtime.
    server.Expect(kGetCoredumpUserData, 5, Bytes().U32(structured))
        .Reply(Bytes().U32(0x77).U32(STOP_REASON_SYSTEM_ASAN_ASSERT).Blob(data));
  }
};

// Two named values, a and b, with the values 1 and "x".
const Bytes kTwoValues = BeginRecord() + NamedRecord("a", Hex("01")) + NamedRecord("b", PackedText("x")) + EndRecord();

TEST_F(TargetCoreDumpsTest, RawUserDataComesAsBytesWithTheRuntimeAndStopReason) {
  ExpectUserData(false, Hex("de ad be ef"));
  unsigned int runtime = 0;
  eStopNotificationReason reason{};
  com::Variant data;
  // Asserted rather than expected, because the checks below read the outputs, which mean nothing
  // after a failure.
  ASSERT_EQ(S_OK, As<ITarget7>(target)->CoreFileUserData(&runtime, &reason, data.Receive()));
  EXPECT_EQ(0x77u, runtime);
  EXPECT_EQ(STOP_REASON_SYSTEM_ASAN_ASSERT, reason);
  EXPECT_THAT(ElementsOf<uint8_t>(data.get(), VT_UI1), testing::ElementsAre(0xDE, 0xAD, 0xBE, 0xEF));

  // The runtime and the reason are optional; the data is not, and is refused once the answer is in.
  ExpectUserData(false, Hex("01"));
  EXPECT_EQ(S_OK, As<ITarget7>(target)->CoreFileUserData(nullptr, nullptr, data.Receive()));
  ExpectUserData(false, Hex("01"));
  // The runtime is passed here and the data pointer is null, so the refusal can come from the data
  // pointer alone.
  EXPECT_EQ(E_POINTER, As<ITarget7>(target)->CoreFileUserData(&runtime, nullptr, nullptr));
  EXPECT_FALSE(TakeErrorText().empty());
}

TEST_F(TargetCoreDumpsTest, StructuredUserDataGivesANameValueObjectForEachNamedValue) {
  ExpectUserData(true, kTwoValues);
  unsigned int runtime = 0;
  eStopNotificationReason reason{};
  com::Variant values;
  // VARIANT_FALSE as the first argument makes the request carry the flag 1, which asks for
  // structured data.
  ASSERT_EQ(S_OK,
            As<ITarget39>(target)->StructuredCoreFileUserData(VARIANT_FALSE, &runtime, &reason, values.Receive()));
  EXPECT_EQ(0x77u, runtime);
  EXPECT_EQ(STOP_REASON_SYSTEM_ASAN_ASSERT, reason);

  const auto pairs = ObjectsOf<INameValuePair>(values.get());
  // The size is asserted because the lines below index both elements.
  ASSERT_EQ(2u, pairs.size());
  EXPECT_EQ(L"a", Get(pairs[0], &INameValuePair::get_Name));
  EXPECT_EQ(L"1", Get(pairs[0], &INameValuePair::get_ValueString));
  com::Variant value;
  ASSERT_EQ(S_OK, pairs[0]->get_Value(value.Receive()));
  // The single byte 01 is widened to a 64-bit unsigned value, so callers must read ullVal and not
  // a 32-bit member.
  EXPECT_EQ(VT_UI8, value.get().vt);
  EXPECT_EQ(1u, value.get().ullVal);
  EXPECT_EQ(L"b", Get(pairs[1], &INameValuePair::get_Name));
  // The text form keeps the quotes around a string, as JSON would, while get_Value gives the bare
  // x.
  EXPECT_EQ(L"\"x\"", Get(pairs[1], &INameValuePair::get_ValueString));
  ASSERT_EQ(S_OK, pairs[1]->get_Value(value.Receive()));
  EXPECT_EQ(L"x", std::wstring_view(value.get().bstrVal));
}

TEST_F(TargetCoreDumpsTest, StructuredUserDataAsJsonIsOneObjectWithAValueOnEachLine) {
  ExpectUserData(true, kTwoValues);
  com::Bstr json;
  ASSERT_EQ(S_OK,
            As<ITarget39>(target)->StructuredCoreFileUserDataAsJSON(VARIANT_FALSE, nullptr, nullptr, json.Receive()));
  // The layout is part of the result: four spaces of indent, no space after the colon and no
  // newline at the end.
  EXPECT_EQ(L"{\n    \"a\":1,\n    \"b\":\"x\"\n}", json.view());
}

TEST_F(TargetCoreDumpsTest, OnlyVariantFalseAsksForStructuredData) {
  // VARIANT_TRUE is -1, so 1 is a third value. A call that compared with VARIANT_TRUE instead of
  // VARIANT_FALSE would ask for structured data in the second round and miss the queued request.
  for (const VARIANT_BOOL force : {VARIANT_TRUE, VARIANT_BOOL{1}}) {
    // Although the request asks for raw data, the answer is still decoded as a record, and an
    // empty one gives braces with no line break between them.
    ExpectUserData(false, BeginRecord() + EndRecord());
    com::Bstr json;
    EXPECT_EQ(S_OK, As<ITarget39>(target)->StructuredCoreFileUserDataAsJSON(force, nullptr, nullptr, json.Receive()));
    EXPECT_EQ(L"{}", json.view());
  }
}

TEST_F(TargetCoreDumpsTest, DataWithoutNamedValuesIsNoArrayButAnEmptyObject) {
  // The record has content but no named value. The array form then has nothing to put into an
  // array and reports E_INVALIDARG instead of returning an empty one.
  ExpectUserData(true, BeginRecord() + Hex("82 00 07 03 01") + EndRecord());
  com::Variant values;
  EXPECT_EQ(E_INVALIDARG,
            As<ITarget39>(target)->StructuredCoreFileUserData(VARIANT_FALSE, nullptr, nullptr, values.Receive()));
  EXPECT_EQ(VT_EMPTY, values.get().vt);

  // An answer is queued for both null outputs, since the pointer is looked at after the request,
  // as in the raw form.
  ExpectUserData(true, kTwoValues);
  EXPECT_EQ(E_POINTER, As<ITarget39>(target)->StructuredCoreFileUserData(VARIANT_FALSE, nullptr, nullptr, nullptr));
  ExpectUserData(true, kTwoValues);
  EXPECT_EQ(E_POINTER,
            As<ITarget39>(target)->StructuredCoreFileUserDataAsJSON(VARIANT_FALSE, nullptr, nullptr, nullptr));
}

// The data comes from a crashed program. Whatever it holds, both forms fail with the decoder's message, hand out
// nothing, and keep the runtime and the stop reason that came with it.
TEST_F(TargetCoreDumpsTest, HostileDataIsAFormatErrorAndHandsOutNothing) {
  // The first row lacks its end marker, so the decoder runs out of input. The dd and df rows
  // announce 4294967295 elements with none behind them, so the count has to be refused before
  // memory is reserved for it. The 300 bytes of 0x91 are one-element arrays nested 300 deep, which
  // hits the depth limit. The bad_cast row is readable msgpack whose value has the wrong type, and
  // c1 is a byte that msgpack does not use.
  const std::pair<Bytes, std::wstring_view> kData[] = {
      {BeginRecord() + NamedRecord("a", Hex("01")), L"insufficient bytes"},
      {BeginRecord() + NamedRecord("a", Hex("dd ff ff ff ff")), L"array size overflow"},
      {BeginRecord() + NamedRecord("a", Hex("df ff ff ff ff")), L"map size overflow"},
      {BeginRecord() + NamedRecord("a", Bytes(std::vector<uint8_t>(300, 0x91)) + Hex("01")) + EndRecord(),
       L"depth size overflow"},
      {Hex("81 00 a1 32") + EndRecord(), L"std::bad_cast"},
      {Hex("c1"), L"parse error"},
  };
  for (const auto& [data, message] : kData) {
    // Both forms get the same bytes, six rows twice over, so that neither can drift into its own
    // error handling.
    for (const bool json : {false, true}) {
      ExpectUserData(true, data);
      unsigned int runtime = 0;
      eStopNotificationReason reason{};
      com::Variant values;
      com::Bstr text;
      const HRESULT hr =
          json ? As<ITarget39>(target)->StructuredCoreFileUserDataAsJSON(VARIANT_FALSE, &runtime, &reason,
                                                                         text.Receive())
               : As<ITarget39>(target)->StructuredCoreFileUserData(VARIANT_FALSE, &runtime, &reason, values.Receive());
      EXPECT_THAT(hr, Is(HXAPI_ERR_INVALID_FORMAT)) << data;
      // The description is a fixed sentence followed by the decoder's message, so a change of
      // decoder library can change this text.
      EXPECT_EQ(L"The data has an invalid format. " + std::wstring(message), TakeErrorText()) << data;
      // Both numbers stand before the data in the answer and stay valid when decoding fails, so a
      // caller may still report them.
      EXPECT_EQ(0x77u, runtime);
      EXPECT_EQ(STOP_REASON_SYSTEM_ASAN_ASSERT, reason);
      if (json) {
        // A null data pointer shows that no string was allocated. Comparing with an empty text
        // would not tell that from an allocated empty string.
        EXPECT_EQ(nullptr, text.view().data());
      } else {
        EXPECT_EQ(VT_EMPTY, values.get().vt);
      }
    }
  }
}

TEST_F(TargetCoreDumpsTest, CoreFileFactsGoToTheirOutputs) {
  server.Expect(kGenerateSystemCoredump, 5, Bytes().U32(0x5A)).Reply();
  EXPECT_EQ(S_OK, As<ITarget19>(target)->GenerateSystemCoredump(0x5A));

  server.Expect(kGetCoreDumpType, 5).Reply(Bytes().U32(3));
  unsigned int type = 0;
  EXPECT_EQ(S_OK, As<ITarget15>(target)->GetCoreDumpType(&type));
  EXPECT_EQ(3u, type);
  // No request is queued here, so this null is found before sending, unlike the null data pointer
  // of the user data calls.
  EXPECT_EQ(E_POINTER, As<ITarget15>(target)->GetCoreDumpType(nullptr));

  // The title is sent as wide text and the version as narrow text, yet both come out as wide
  // strings. The last two numbers differ, 0x21 and 0x31, so swapped flag getters would show.
  server.Expect(kGetCorefileAppInfo, 5)
      .Reply(Bytes().WString(L"QVTS00001").String("Game").String("01.02").U32(0x05008001).U32(0x21).U32(0x31));
  com::Ptr<ICorefileApplicationInfo> info;
  ASSERT_EQ(S_OK, As<ITarget47>(target)->GetCorefileApplicationInfo(info.GetAddressOf()));
  EXPECT_EQ(L"QVTS00001", Get(info, &ICorefileApplicationInfo::get_TitleId));
  EXPECT_EQ(L"01.02", Get(info, &ICorefileApplicationInfo::get_ApplicationVersion));
  EXPECT_EQ(0x21u, Get(info, &ICorefileApplicationInfo::get_SaveDataFlags));
  EXPECT_EQ(0x31u, Get(info, &ICorefileApplicationInfo::get_Flags));
  EXPECT_EQ(E_POINTER, As<ITarget47>(target)->GetCorefileApplicationInfo(nullptr));
}

TEST_F(TargetCoreDumpsTest, MissingDumpsAreNamedOnlyWhenThereAreAnyAndTheNamesAreWanted) {
  const auto dumps = As<ITarget15>(target);
  // The answer is a count followed by that many names, and the count alone decides the flag.
  server.Expect(kMissingMemoryDumps, 5).Reply(Bytes().U32(2).WString(L"heap.bin").WString(L"gpu.bin"));
  com::Variant names;
  VARIANT_BOOL missing = VARIANT_FALSE;
  EXPECT_EQ(S_OK, dumps->HasMissingMemoryDumps(names.Receive(), &missing));
  EXPECT_EQ(VARIANT_TRUE, missing);
  EXPECT_THAT(StringsOf(names.get()), testing::ElementsAre(L"heap.bin", L"gpu.bin"));

  server.Expect(kMissingMemoryDumps, 5).Reply(Bytes().U32(1).WString(L"heap.bin"));
  missing = VARIANT_FALSE;
  // A null names pointer is allowed and means the caller wants just the flag, even though the
  // answer still carries a name.
  EXPECT_EQ(S_OK, dumps->HasMissingMemoryDumps(nullptr, &missing));
  EXPECT_EQ(VARIANT_TRUE, missing);

  server.Expect(kMissingMemoryDumps, 5).Reply(Bytes().U32(0));
  com::Variant untouched(int32_t{4});
  // The variant is passed by its own address so that it still holds the integer 4 when the call
  // runs. With a count of 0 the call must not write to it, which the VT_I4 check below confirms.
  EXPECT_EQ(S_OK, dumps->HasMissingMemoryDumps(&const_cast<VARIANT&>(untouched.get()), &missing));
  EXPECT_EQ(VARIANT_FALSE, missing);
  EXPECT_EQ(VT_I4, untouched.get().vt);

  // The flag, unlike the names, is required.
  EXPECT_EQ(E_POINTER, dumps->HasMissingMemoryDumps(names.Receive(), nullptr));
}

TEST_F(TargetCoreDumpsTest, CompressedMemoryComesAsReadUnlessDecompressionIsAsked) {
  const auto memory = As<ITarget>(target);
  // The fields shared by the requests: a zero, the 64-bit address and the size. The compression
  // number is appended last for each request.
  const Bytes request = Bytes().U32(0).U64(0x7000000000).U32(0x40);
  struct Case {
    uint32_t compression;
    VARIANT_BOOL decompress;
    HRESULT result;
  };
  // Decompression is refused when the compression is not 0 and the flag is exactly VARIANT_TRUE.
  // With compression 0 there is nothing to undo, and a flag of 1 does not count as true, so both
  // of those return the bytes as read.
  const Case kCases[] = {{0, VARIANT_TRUE, S_OK}, {1, VARIANT_BOOL{1}, S_OK}, {1, VARIANT_TRUE, E_NOTIMPL}};
  for (const Case& c : kCases) {
    // An answer is queued for the refused case as well, so its bytes arrive but must not reach the
    // buffer.
    server.Expect(kGetLargeMemory, 5, request + Bytes().U32(c.compression)).Reply(Bytes().Blob(Hex("0a0b0c")));
    com::Variant buffer;
    EXPECT_EQ(c.result, memory->GetCompressedMemory(0x7000000000, 0x40, c.compression, c.decompress, buffer.Receive()));
    if (c.result == S_OK) {
      EXPECT_THAT(ElementsOf<uint8_t>(buffer.get(), VT_UI1), testing::ElementsAre(0x0A, 0x0B, 0x0C));
    } else {
      EXPECT_EQ(VT_EMPTY, buffer.get().vt);
    }
  }

  // A failure is told without the server's text.
  server.Expect(kGetLargeMemory, 5, request + Bytes().U32(0)).Fail(HXAPI_SERVER_INVALID_TARGET, L"Not mapped");
  com::Variant buffer;
  EXPECT_THAT(memory->GetCompressedMemory(0x7000000000, 0x40, 0, VARIANT_FALSE, buffer.Receive()),
              Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET.", TakeErrorText());
  EXPECT_EQ(E_POINTER, memory->GetCompressedMemory(0, 1, 0, VARIANT_FALSE, nullptr));
}

TEST_F(TargetCoreDumpsTest, TheCompressionAttributeOfATargetPath) {
  const auto files = As<ITarget31>(target);
  // The answer 2 stands for a nonzero value other than 1, which must still come out as
  // VARIANT_TRUE.
  server.Expect(kGetCompressionAttrib, 5, Bytes().WString(L"/data/save.bin")).Reply(Bytes().U32(2));
  VARIANT_BOOL automatic = VARIANT_FALSE;
  EXPECT_EQ(S_OK, files->GetCompressionAttribute(Text(L"/data/save.bin").get(), &automatic));
  EXPECT_EQ(VARIANT_TRUE, automatic);

  // The setter is stricter than the getter: VARIANT_TRUE sends 1, while the plain 1 passed below
  // sends 0.
  server.Expect(kSetCompressionAttrib, 5, Bytes().WString(L"/data/a").U32(1)).Reply();
  server.Expect(kSetCompressionAttrib, 5, Bytes().WString(L"/data/a").U32(0)).Reply();
  EXPECT_EQ(S_OK, files->SetCompressionAttribute(Text(L"/data/a").get(), VARIANT_TRUE));
  EXPECT_EQ(S_OK, files->SetCompressionAttribute(Text(L"/data/a").get(), VARIANT_BOOL{1}));

  EXPECT_EQ(E_POINTER, files->GetCompressionAttribute(Text(L"/data/a").get(), nullptr));
  // For both methods a null path is E_POINTER and an empty one E_INVALIDARG, and neither sends a
  // request.
  EXPECT_EQ(E_POINTER, files->GetCompressionAttribute(nullptr, &automatic));
  EXPECT_EQ(E_INVALIDARG, files->GetCompressionAttribute(Text(L"").get(), &automatic));
  EXPECT_EQ(E_POINTER, files->SetCompressionAttribute(nullptr, VARIANT_TRUE));
  EXPECT_EQ(E_INVALIDARG, files->SetCompressionAttribute(Text(L"").get(), VARIANT_TRUE));
}

}  // namespace
