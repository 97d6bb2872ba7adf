#include "link/text.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <utility>

namespace {

using namespace std::string_literals;

TEST(TextTest, ConvertsBothWays) {
  const struct {
    std::string narrow;
    std::wstring wide;
    uint32_t code_page;
  } kCases[] = {
      {"", L"", CP_UTF8},
      {"a", L"a", CP_UTF8},
      {"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", L"\x00E9\x20AC\xD83D\xDE00", CP_UTF8},
      {"\xE9\x80", L"\x00E9\x20AC", 1252},
  };
  for (const auto& [narrow, wide, code_page] : kCases) {
    for (bool counted : {true, false}) {
      SCOPED_TRACE(narrow + (counted ? " counted" : " terminated"));
      std::wstring wide_out = L"stale";
      EXPECT_TRUE(MultiByteToWide(narrow.c_str(), counted ? narrow.size() : kNulTerminated, code_page, wide_out));
      EXPECT_EQ(wide, wide_out);
      std::string narrow_out = "stale";
      EXPECT_TRUE(WideToMultiByte(wide.c_str(), counted ? wide.size() : kNulTerminated, code_page, narrow_out));
      EXPECT_EQ(narrow, narrow_out);
    }
  }
}

TEST(TextTest, AFailedConversionEmptiesTheOutputUnlessTheTextIsNull) {
  constexpr uint32_t kNoSuchCodePage = 12345;
  std::wstring out = L"stale";
  EXPECT_FALSE(MultiByteToWide(nullptr, 0, CP_UTF8, out));
  EXPECT_EQ(L"stale", out);
  EXPECT_FALSE(MultiByteToWide("a", 1, kNoSuchCodePage, out));
  EXPECT_EQ(L"", out);
  EXPECT_FALSE(MultiByteToWide("a", 0x80000000, CP_UTF8, out));
}

TEST(TextTest, Utf8ToWideKeepsCountedNulsAndReplacesInvalidBytes) {
  EXPECT_EQ(L"a\0b\0"s, Utf8ToWide("a\0b\0"s));
  EXPECT_EQ(L"a", Utf8ToWide("a\0b"));
  EXPECT_EQ(L"x\xFFFDy", Utf8ToWide("x\xFFy"));
  EXPECT_EQ(L"", Utf8ToWide(static_cast<const char*>(nullptr)));
}

TEST(TextTest, ExpandsWholeOnEitherSideOfTheFirstBuffer) {
  for (size_t length : {3, 127, 128, 129, 5000}) {
    const std::wstring value(length - 2, L'v');
    ASSERT_TRUE(SetEnvironmentVariableW(L"HX_TEXT_TEST", value.c_str()));
    std::wstring text = L"<%HX_TEXT_TEST%>";
    EXPECT_TRUE(ExpandEnvironment(text, text));
    EXPECT_EQ(L"<" + value + L">", text) << length;
  }
  SetEnvironmentVariableW(L"HX_TEXT_TEST", nullptr);

  for (const wchar_t* unchanged : {L"%HX_TEXT_TEST%", L""}) {
    std::wstring out = L"stale";
    EXPECT_TRUE(ExpandEnvironment(unchanged, out));
    EXPECT_EQ(unchanged, out);
  }
}

TEST(TextTest, Base64IsPaddedAndOnOneLine) {
  const std::pair<std::string, std::string> kCases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"abc", "YWJj"},
      {"\xFB\xEF\xFF\0"s, "++//AA=="},
      {std::string(90, '\0'), std::string(120, 'A')},
  };
  for (const auto& [bytes, text] : kCases) EXPECT_EQ(text, qv::Base64Encode({bytes.begin(), bytes.end()}));
}

}  // namespace
