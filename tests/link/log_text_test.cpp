/*
 * Checks how values and whole messages read in the log. Text runs FormatField on a single value,
 * and the later tests call ToText on messages to see which fields appear and which are masked.
 */
#include "link/wire/log_text.h"

#include <gtest/gtest.h>

#include "messages/responses/applications.h"
#include "messages/responses/file_system.h"
#include "messages/responses/snapshots.h"

namespace qv {
namespace {

using namespace std::string_literals;

template <class T>
std::wstring Text(const T& value) {
  std::wstring text;
  FormatField(text, value);
  return text;
}

TEST(LogText, EveryKindOfValue) {
  // A lone uint8_t prints as a character, but as a number inside a vector. 0x80040201 prints as a
  // signed 32-bit number, 0x80040201 - 2^32 = -2147220991. Text that is not valid UTF-8 comes out
  // empty as a whole. A vector shows its full count but at most eight elements, then dots.
  const std::pair<std::wstring, std::wstring> kRows[] = {
      {L"P", Text(uint8_t{'P'})},
      {L"65535", Text(uint16_t{0xFFFF})},
      {L"18446744073709551615", Text(UINT64_MAX)},
      {L"-5", Text(int64_t{-5})},
      {L"0.75", Text(0.75f)},
      {L"1", Text(true)},
      {L"1", Text(ByteFlag(true))},
      {L"-2147220991", Text(static_cast<eErrorCode>(0x80040201))},
      {L"a \"b\"", Text(L"a \"b\""s)},
      {L"\x20ac", Text("\xe2\x82\xac"s)},
      {L"", Text("ok\xff"s)},
      {L"<none>", Text(std::optional<uint32_t>{})},
      {L"7", Text(std::optional<uint32_t>{7})},
      {L"0{ }", Text(std::vector<uint32_t>{})},
      {L"8{ 1 2 3 4 5 6 7 8 }", Text(std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8})},
      {L"9{ 65 1 2 3 4 5 6 255  ...}", Text(std::vector<uint8_t>{65, 1, 2, 3, 4, 5, 6, 255, 8})},
      {L"-1", Text(SettingValue{int32_t{-1}})},
      {L"4294967295", Text(SettingValue{uint32_t{0xFFFFFFFF}})},
      {L"2{ 65 66 }", Text(SettingValue{std::vector<uint8_t>{65, 66}})},
      {L"{ code:1 id:2 }", Text(StopReason{.code = 1, .id = 2})},
      {L"{ DispatchOption:<none> BarrierOption:{ } WaitOption:<none> }",
       Text(JobManagerSectionItem{.BarrierOption = JobManagerBarrierInfo{}})},
      {L"id:=0x463e6016", TypeIdText(0x463E6016)},
  };
  for (const auto& [expected, actual] : kRows) EXPECT_EQ(expected, actual);
}

TEST(LogText, AMessageShowsItsOwnFieldsOnly) {
  EXPECT_EQ(L"{ }", CAppListRequest{}.ToText());

  CAppListResponse applications{{{3, 1, L"T0001", L"Sample", {81, 82}}}};
  // Set so that it would show up in the text if fields outside the message's own were printed.
  applications.RequestId = 9;
  EXPECT_EQ(L"{ Applications:1{ { AppId:3 AppState:1 TitleId:T0001 Name:Sample ProcessIds:2{ 81 82 } } } }",
            applications.ToText());

  CFileSystemDevicesResponse devices{2, {}};
  devices.FsStatus = 1;
  EXPECT_EQ(L"{ RdrfpAuxError:2 Devices:0{ } }", devices.ToText());
}

TEST(LogText, APasscodeIsMaskedWhateverItsLength) {
  for (const char* passcode : {"", "open sesame, says the long one"}) {
    // Eight stars stand for the empty passcode and for the one of 30 characters. The extra
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(L"{ MountDirType:1 TitleId:T Passcode:******** }",
              (CMountAppDataRequest{eMountType(1), L"T", passcode}.ToText()));
  }
}

}  // namespace
}  // namespace qv
