#include "boundary/error_info.h"

#include <winsock2.h>

#include <array>
#include <cstdio>

#include "com/bstr.h"
#include "com/ptr.h"
#include "idl/error_codes.h"
#include "link/error_catalogue.h"
#include "link/response.h"
#include "link/text.h"

namespace qv {
namespace {

// The first code of HXAPI_SYSTEM_ERRNO_; each condition's position in the list is added to it.
constexpr HRESULT kFirstSystemErrno = static_cast<HRESULT>(0x800402CC);

// In the order of the HXAPI_SYSTEM_ERRNO_ codes, which is that of the POSIX names.
constexpr std::array kConditions = {
    std::errc::address_family_not_supported,
    std::errc::address_in_use,
    std::errc::address_not_available,
    std::errc::already_connected,
    std::errc::argument_list_too_long,
    std::errc::argument_out_of_domain,
    std::errc::bad_address,
    std::errc::bad_file_descriptor,
    std::errc::bad_message,
    std::errc::broken_pipe,
    std::errc::connection_aborted,
    std::errc::connection_already_in_progress,
    std::errc::connection_refused,
    std::errc::connection_reset,
    std::errc::cross_device_link,
    std::errc::destination_address_required,
    std::errc::device_or_resource_busy,
    std::errc::directory_not_empty,
    std::errc::executable_format_error,
    std::errc::file_exists,
    std::errc::file_too_large,
    std::errc::filename_too_long,
    std::errc::function_not_supported,
    std::errc::host_unreachable,
    std::errc::identifier_removed,
    std::errc::illegal_byte_sequence,
    std::errc::inappropriate_io_control_operation,
    std::errc::interrupted,
    std::errc::invalid_argument,
    std::errc::invalid_seek,
    std::errc::io_error,
    std::errc::is_a_directory,
    std::errc::message_size,
    std::errc::network_down,
    std::errc::network_reset,
    std::errc::network_unreachable,
    std::errc::no_buffer_space,
    std::errc::no_child_process,
    std::errc::no_link,
    std::errc::no_lock_available,
    std::errc::no_message_available,
    std::errc::no_message,
    std::errc::no_protocol_option,
    std::errc::no_space_on_device,
    std::errc::no_stream_resources,
    std::errc::no_such_device_or_address,
    std::errc::no_such_device,
    std::errc::no_such_file_or_directory,
    std::errc::no_such_process,
    std::errc::not_a_directory,
    std::errc::not_a_socket,
    std::errc::not_a_stream,
    std::errc::not_connected,
    std::errc::not_enough_memory,
    std::errc::not_supported,
    std::errc::operation_canceled,
    std::errc::operation_in_progress,
    std::errc::operation_not_permitted,
    std::errc::operation_not_supported,
    std::errc::operation_would_block,
    std::errc::owner_dead,
    std::errc::permission_denied,
    std::errc::protocol_error,
    std::errc::protocol_not_supported,
    std::errc::read_only_file_system,
    std::errc::resource_deadlock_would_occur,
    std::errc::resource_unavailable_try_again,
    std::errc::result_out_of_range,
    std::errc::state_not_recoverable,
    std::errc::stream_timeout,
    std::errc::text_file_busy,
    std::errc::timed_out,
    std::errc::too_many_files_open_in_system,
    std::errc::too_many_files_open,
    std::errc::too_many_links,
    std::errc::too_many_symbolic_link_levels,
    std::errc::value_too_large,
    std::errc::wrong_protocol_type,
};
static_assert(kConditions.size() == 78);

// The runtime's system category maps no Winsock error to a portable condition.
struct WinsockCondition {
  int error;
  std::errc condition;
};
constexpr WinsockCondition kWinsockConditions[] = {
    {WSAEINTR, std::errc::interrupted},
    {WSAEBADF, std::errc::bad_file_descriptor},
    {WSAEACCES, std::errc::permission_denied},
    {WSAEFAULT, std::errc::bad_address},
    {WSAEINVAL, std::errc::invalid_argument},
    {WSAEMFILE, std::errc::too_many_files_open},
    {WSAEWOULDBLOCK, std::errc::operation_would_block},
    {WSAEINPROGRESS, std::errc::operation_in_progress},
    {WSAEALREADY, std::errc::connection_already_in_progress},
    {WSAENOTSOCK, std::errc::not_a_socket},
    {WSAEDESTADDRREQ, std::errc::destination_address_required},
    {WSAEMSGSIZE, std::errc::message_size},
    {WSAEPROTOTYPE, std::errc::wrong_protocol_type},
    {WSAENOPROTOOPT, std::errc::no_protocol_option},
    {WSAEPROTONOSUPPORT, std::errc::protocol_not_supported},
    {WSAEOPNOTSUPP, std::errc::operation_not_supported},
    {WSAEAFNOSUPPORT, std::errc::address_family_not_supported},
    {WSAEADDRINUSE, std::errc::address_in_use},
    {WSAEADDRNOTAVAIL, std::errc::address_not_available},
    {WSAENETDOWN, std::errc::network_down},
    {WSAENETUNREACH, std::errc::network_unreachable},
    {WSAENETRESET, std::errc::network_reset},
    {WSAECONNABORTED, std::errc::connection_aborted},
    {WSAECONNRESET, std::errc::connection_reset},
    {WSAENOBUFS, std::errc::no_buffer_space},
    {WSAEISCONN, std::errc::already_connected},
    {WSAENOTCONN, std::errc::not_connected},
    {WSAETIMEDOUT, std::errc::timed_out},
    {WSAECONNREFUSED, std::errc::connection_refused},
    {WSAELOOP, std::errc::too_many_symbolic_link_levels},
    {WSAENAMETOOLONG, std::errc::filename_too_long},
    {WSAEHOSTUNREACH, std::errc::host_unreachable},
    {WSAENOTEMPTY, std::errc::directory_not_empty},
};

std::error_condition ConditionOf(const std::error_code& error) {
  if (error.category() == std::system_category()) {
    for (const auto& [winsock, condition] : kWinsockConditions) {
      if (error.value() == winsock) return condition;
    }
  }
  return error.default_error_condition();
}

// The system's text, without its final line break; empty when the system has none.
std::wstring SystemText(HRESULT hr) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      static_cast<DWORD>(hr), MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  const std::unique_ptr<wchar_t, decltype(&LocalFree)> owned(text, &LocalFree);
  std::wstring result(text ? text : L"", text ? length : 0);
  if (result.ends_with(L'\n')) {
    result.pop_back();
    if (result.ends_with(L'\r')) result.pop_back();
  }
  return result;
}

std::wstring FallbackText(HRESULT hr) {
  const auto bits = static_cast<uint32_t>(hr);
  wchar_t text[64];
  if (bits >= 0x80040201 && bits <= 0x8004FFFF && (bits & 0xFFFF) != 0x0200) {
    std::swprintf(text, std::size(text), L"IDispatch error #%d", static_cast<int>(bits - 0x80040200));
  } else {
    std::swprintf(text, std::size(text), L"Unknown error 0x%lX", static_cast<unsigned long>(bits));
  }
  return text;
}

}  // namespace

std::wstring ServerTextSuffix(const std::wstring& text) { return L" " + text; }

bool ExpandEnvironmentInPlace(std::wstring& text) {
  std::wstring expanded;
  if (!ExpandEnvironment(text, expanded)) return false;
  text = std::move(expanded);
  return true;
}

std::wstring DescribeError(HRESULT hr, const std::wstring& text) {
  const std::wstring suffix = text.empty() ? std::wstring() : ServerTextSuffix(text);
  const bool is_ours = (static_cast<uint32_t>(hr) & 0x1FFF0000) == 0x00040000;
  if (const wchar_t* message = is_ours ? FindErrorMessage(hr) : nullptr) {
    std::wstring description = message;
    ExpandEnvironmentInPlace(description);
    return description + suffix;
  }
  std::wstring description = SystemText(hr);
  if (description.empty()) description = FallbackText(hr);
  return description + suffix;
}

HRESULT ReportErrorWithText(HRESULT hr, const std::wstring& text) {
  if (SUCCEEDED(hr)) return hr;
  try {
    com::Ptr<ICreateErrorInfo> created;
    if (FAILED(CreateErrorInfo(created.GetAddressOf()))) return hr;
    const com::Bstr description(DescribeError(hr, text));
    created->SetDescription(description.get());
    created->SetGUID(GUID_NULL);
    // The source is whatever the system registers for this GUID as a class; normally nothing.
    LPOLESTR source = nullptr;
    if (SUCCEEDED(ProgIDFromCLSID(IID_IUnknown, &source))) {
      const std::unique_ptr<OLECHAR, decltype(&CoTaskMemFree)> owned(source, &CoTaskMemFree);
      created->SetSource(source);
    }
    com::Ptr<IErrorInfo> info;
    if (SUCCEEDED(created.As(&info))) SetErrorInfo(0, info.Get());
  } catch (...) {
    // Out of memory for the description: the code still reaches the caller.
  }
  return hr;
}

HRESULT ReportError(HRESULT hr) { return ReportErrorWithText(hr, {}); }

HRESULT ReportResponseError(HRESULT hr, const CResponse& response) {
  return ReportErrorWithText(hr, response.ErrorText);
}

HRESULT SystemErrorToHResult(const std::error_code& error, HRESULT default_code) {
  const std::error_condition condition = ConditionOf(error);
  for (size_t i = 0; i < kConditions.size(); ++i) {
    if (condition == kConditions[i]) return kFirstSystemErrno + static_cast<HRESULT>(i);
  }
  return default_code;
}

}  // namespace qv
