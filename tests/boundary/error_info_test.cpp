// The error information that every COM method leaves, and the guard that turns failures into it.

#include "boundary/error_info.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <winsock2.h>

#include <new>

#include "boundary/method.h"
#include "idl/error_codes.h"
#include "link/response.h"
#include "support/library.h"

namespace qv {
namespace {

// The system's own text for a code, as FormatMessage gives it.
std::wstring SystemText(HRESULT hr) {
  wchar_t text[512] = {};
  const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                      static_cast<DWORD>(hr), 0x0400, text, 512, nullptr);
  std::wstring result(text, length);
  if (result.ends_with(L"\r\n")) result.resize(result.size() - 2);
  return result;
}

class ErrorInfoTest : public testing::Test {
 protected:
  ErrorInfoTest() { TakeErrorText(); }
  Apartment apartment;
};

TEST_F(ErrorInfoTest, SuccessesSetNothing) {
  ReportError(HXAPI_NOT_CONNECTED);
  EXPECT_EQ(S_OK, ReportError(S_OK));
  EXPECT_EQ(S_FALSE, ReportErrorWithText(S_FALSE, L"ignored"));
  EXPECT_EQ(L"HXAPI_NOT_CONNECTED", TakeErrorText());
}

TEST_F(ErrorInfoTest, OurCodesAreDescribedByTheCatalogueAndOthersByTheSystem) {
  EXPECT_THAT(ReportErrorWithText(HXAPI_SHUTTING_DOWN, L"Bye"), testing::Eq(static_cast<HRESULT>(HXAPI_SHUTTING_DOWN)));
  EXPECT_EQ(L"HXAPI is shutting down. Bye", TakeErrorText());

  CResponse response;
  ReportResponseError(HXAPI_SHUTTING_DOWN, response);
  EXPECT_EQ(L"HXAPI is shutting down.", TakeErrorText()) << "no blank without a text";
  response.ErrorText = L"from the server";
  ReportResponseError(HXAPI_SHUTTING_DOWN, response);
  EXPECT_EQ(L"HXAPI is shutting down. from the server", TakeErrorText());

  ASSERT_FALSE(SystemText(E_INVALIDARG).empty());
  EXPECT_EQ(E_INVALIDARG, ReportError(E_INVALIDARG));
  EXPECT_EQ(SystemText(E_INVALIDARG), TakeErrorText());
  ReportErrorWithText(E_ACCESSDENIED, L"of the server");
  EXPECT_EQ(SystemText(E_ACCESSDENIED) + L" of the server", TakeErrorText());
}

TEST_F(ErrorInfoTest, CodesThatNobodyKnowsAreNamedByNumber) {
  ReportError(static_cast<HRESULT>(0x800403C5));
  EXPECT_EQ(L"IDispatch error #453", TakeErrorText());
  ReportError(static_cast<HRESULT>(0xA0001234));
  EXPECT_EQ(L"Unknown error 0xA0001234", TakeErrorText());
  ReportError(static_cast<HRESULT>(0x80040200));
  EXPECT_EQ(L"Defines the minimum error code value.", TakeErrorText());
}

TEST_F(ErrorInfoTest, SystemErrorsBecomeTheCodeOfTheirCondition) {
  const HRESULT unknown = HXAPI_SYSTEM_ERRNO_UNKNOWN;
  const std::pair<std::error_code, uint32_t> kErrors[] = {
      {{WSAECONNREFUSED, std::system_category()}, 0x800402D8},
      {{WSAEWOULDBLOCK, std::system_category()}, 0x800402CC + 59},
      {std::make_error_code(std::errc::resource_unavailable_try_again), 0x800402CC + 66},
      {std::make_error_code(std::errc::address_family_not_supported), 0x800402CC},
      {std::make_error_code(std::errc::wrong_protocol_type), 0x800402CC + 77},
      {{WSAHOST_NOT_FOUND, std::system_category()}, static_cast<uint32_t>(unknown)},
  };
  for (const auto& [error, code] : kErrors) {
    EXPECT_EQ(code, static_cast<uint32_t>(SystemErrorToHResult(error, unknown))) << error.message();
  }
}

TEST_F(ErrorInfoTest, TheGuardReportsWhatLeavesTheWork) {
  EXPECT_EQ(S_OK, Guarded([] {}));
  EXPECT_EQ(L"", TakeErrorText());
  EXPECT_EQ(E_OUTOFMEMORY, Guarded([] { throw std::bad_alloc(); }));
  EXPECT_EQ(SystemText(E_OUTOFMEMORY), TakeErrorText());
  EXPECT_EQ(E_FAIL, Guarded([] { throw 42; }));
  EXPECT_EQ(SystemText(E_FAIL), TakeErrorText());
  EXPECT_THAT(Guarded([] { throw com::Error(HXAPI_SHUTTING_DOWN, L"now"); }),
              testing::Eq(static_cast<HRESULT>(HXAPI_SHUTTING_DOWN)));
  EXPECT_EQ(L"HXAPI is shutting down. now", TakeErrorText());
  EXPECT_EQ(E_ACCESSDENIED, Guarded([] { return E_ACCESSDENIED; }));
  EXPECT_EQ(SystemText(E_ACCESSDENIED), TakeErrorText());

  ReportError(HXAPI_NOT_CONNECTED);
  EXPECT_EQ(E_POINTER, Guarded([]() -> HRESULT { throw Silent{E_POINTER}; }));
  EXPECT_EQ(L"HXAPI_NOT_CONNECTED", TakeErrorText()) << "a silent code leaves what was there";
}

}  // namespace
}  // namespace qv
