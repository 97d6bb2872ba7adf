// The error information that every COM method of the library leaves when it fails.
#pragma once

#include <windows.h>

#include <string>
#include <system_error>

namespace qv {

class CResponse;

// Each sets the calling thread's error information for a failure and returns `hr` unchanged; a success sets nothing.
// The description is the catalogue's message for one of the library's codes, otherwise the system's text for `hr`,
// followed by a blank and `text` when there is one. When no error object can be made, nothing is set.
HRESULT ReportErrorWithText(HRESULT hr, const std::wstring& text);
HRESULT ReportError(HRESULT hr);
// With the server's text of the response.
HRESULT ReportResponseError(HRESULT hr, const CResponse& response);

// The description that ReportErrorWithText gives for a failure.
std::wstring DescribeError(HRESULT hr, const std::wstring& text = {});

// A blank followed by the text.
std::wstring ServerTextSuffix(const std::wstring& text);

// Replaces environment references in `text`; false, with the text as it was, when that fails.
bool ExpandEnvironmentInPlace(std::wstring& text);

// The HXAPI_SYSTEM_ERRNO_ code of the portable condition that `error` stands for, or `default_code` for none.
HRESULT SystemErrorToHResult(const std::error_code& error, HRESULT default_code);

}  // namespace qv
