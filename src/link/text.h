// Text conversions. All are stateless and may be called from any thread.

#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The length that asks a conversion to read up to the text's NUL.
inline constexpr uint32_t kNulTerminated = 0xFFFFFFFF;

// Convert `length` units of `text`, embedded NULs included, between `code_page` and UTF-16. Invalid sequences are
// replaced, not refused. A null `text` gives false and leaves `out` alone; any other failure leaves it empty.
bool MultiByteToWide(const char* text, uint32_t length, uint32_t code_page, std::wstring& out);
bool WideToMultiByte(const wchar_t* text, uint32_t length, uint32_t code_page, std::string& out);

// Empty when the conversion fails. The std::string form keeps embedded NULs.
std::wstring Utf8ToWide(const std::string& text);
std::wstring Utf8ToWide(const char* text);

// Replaces each %NAME% in `in` by the variable's value, once; an unknown name stays as written. A failure leaves `out`
// empty. `in` and `out` may be the same string.
bool ExpandEnvironment(const std::wstring& in, std::wstring& out);

namespace qv {

// RFC 4648 Base64 with padding, on one line. Throws a com::Error of E_FAIL for 2^29 bytes or more.
std::string Base64Encode(const std::vector<uint8_t>& bytes);

}  // namespace qv
