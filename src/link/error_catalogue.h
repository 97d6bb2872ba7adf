// The English message of each eErrorCode.

#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "idl/error_codes.h"

namespace qv {

// The static message of `code`, without allocating. Null for HXAPI_ERROR_LAST and for every value that is not an
// eErrorCode, the standard COM codes included.
const wchar_t* FindErrorMessage(HRESULT code) noexcept;

// A copy of that message, if there is one.
std::optional<std::wstring> GetErrorDescription(HRESULT code);

}  // namespace qv
