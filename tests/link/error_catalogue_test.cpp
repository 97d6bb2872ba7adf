/*
 * Checks GetErrorDescription, which returns a message for a code or nothing. One test compares
 * sample messages word for word, one sweeps a range of codes to find exactly which have a message,
 * and one makes sure that general Windows codes have none.
 */
#include "link/error_catalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace {

// By number, as the server sends them, so that a code that moves shows too.
TEST(ErrorCatalogueTest, GivesEachShapeOfMessage) {
  const std::pair<uint32_t, std::wstring> kCases[] = {
      {0x00000000, L"Success."},
      {0x80040202, L"HXAPI_NOT_CONNECTED"},
      {0x80040206, L"HXAPI_WAIT_ERROR."},
      {0x8004021A, L"Target error - Insufficient resources."},
      {0x8004024E, L"Server error - Empty target list."},
      {0x800402CD, L"System error - Address in use."},
      {0x8004039C, L"Hexvane error - New DevKit does not support this command.  Please report this error on KITNET."},
      {0x800403BD, L"The thread is not stopped due to an ASan error."},
      {0x80041003, L"Target failed to reply - HXAPI_COMMS_ERR_TIMEOUT_DEBUG."},
      {0x80041013, L"Upper bound of timeout error values."},
  };
  for (const auto& [code, message] : kCases) EXPECT_EQ(message, qv::GetErrorDescription(code)) << std::hex << code;
}

TEST(ErrorCatalogueTest, ExactlyTheAssignedCodesHaveASentence) {
  // Covers 8192 codes. The two ranges hold 448 and 19, and the gaps take away 4, which leaves 463
  // with a message.
  for (uint32_t code = 0x80040000; code < 0x80042000; ++code) {
    const bool in_range = (code >= 0x80040200 && code <= 0x800403BF) || (code >= 0x80041001 && code <= 0x80041013);
    const bool in_gap = code == 0x800402A7 || (code >= 0x800402B4 && code <= 0x800402B6);
    const auto message = qv::GetErrorDescription(code);
    ASSERT_EQ(in_range && !in_gap, message.has_value()) << std::hex << code;
    // HXAPI_NOT_CONNECTED is left out because its message is the bare name without a full stop, as
    // the first test expects.
    if (!message || code == HXAPI_NOT_CONNECTED) continue;
    EXPECT_TRUE(message->ends_with(L'.')) << *message;
    EXPECT_EQ(std::wstring::npos, message->find(L'%')) << *message;
  }
}

TEST(ErrorCatalogueTest, StandardCodesHaveNoMessage) {
  for (HRESULT code : {S_FALSE, E_FAIL, E_INVALIDARG}) EXPECT_FALSE(qv::GetErrorDescription(code)) << std::hex << code;
}

}  // namespace
