#include "link/text.h"

#include <windows.h>

#include <algorithm>
#include <climits>
#include <utility>

#include "com/error.h"

namespace {

// `convert(length, buffer, capacity)` is one of the two system conversions, which measure when given no buffer.
template <class String, class Conversion>
bool Convert(const void* text, uint32_t length, String& out, Conversion convert) {
  if (!text) return false;
  out.clear();
  if (length == 0) return true;

  const bool terminated = length == kNulTerminated;
  if (!terminated && length > INT_MAX) return false;
  const int source_length = terminated ? -1 : static_cast<int>(length);
  const int needed = convert(source_length, nullptr, 0);
  if (needed <= 0) return false;

  // The system converts a terminator along with the text, so the buffer must have room for it.
  out.resize(needed);
  if (convert(source_length, out.data(), needed) != needed) {
    out.clear();
    return false;
  }
  if (terminated) out.pop_back();
  return true;
}

}  // namespace

bool MultiByteToWide(const char* text, uint32_t length, uint32_t code_page, std::wstring& out) {
  return Convert(text, length, out, [&](int source_length, wchar_t* buffer, int capacity) {
    return MultiByteToWideChar(code_page, 0, text, source_length, buffer, capacity);
  });
}

bool WideToMultiByte(const wchar_t* text, uint32_t length, uint32_t code_page, std::string& out) {
  return Convert(text, length, out, [&](int source_length, char* buffer, int capacity) {
    return WideCharToMultiByte(code_page, 0, text, source_length, buffer, capacity, nullptr, nullptr);
  });
}

std::wstring Utf8ToWide(const std::string& text) {
  std::wstring wide;
  if (text.size() <= INT_MAX) MultiByteToWide(text.data(), static_cast<uint32_t>(text.size()), CP_UTF8, wide);
  return wide;
}

std::wstring Utf8ToWide(const char* text) {
  std::wstring wide;
  MultiByteToWide(text, kNulTerminated, CP_UTF8, wide);
  return wide;
}

bool ExpandEnvironment(const std::wstring& in, std::wstring& out) {
  std::wstring buffer;
  DWORD needed = 128;  // Always counts the terminator.
  // Another thread may lengthen a variable between two calls, so a second try is not always enough.
  while (needed > buffer.size()) {
    buffer.resize(needed);
    needed = ExpandEnvironmentStringsW(in.c_str(), buffer.data(), needed);
  }
  const bool expanded = needed != 0;
  buffer.resize(expanded ? needed - 1 : 0);
  out = std::move(buffer);
  return expanded;
}

namespace qv {

std::string Base64Encode(const std::vector<uint8_t>& bytes) {
  constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  constexpr size_t kSizeLimit = size_t{1} << 29;
  if (bytes.size() >= kSizeLimit) com::Throw(E_FAIL);

  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t start = 0; start < bytes.size(); start += 3) {
    const size_t count = std::min<size_t>(3, bytes.size() - start);
    uint32_t group = 0;
    for (size_t i = 0; i < count; ++i) group |= uint32_t{bytes[start + i]} << (16 - 8 * i);
    for (size_t i = 0; i <= count; ++i) text += kAlphabet[(group >> (18 - 6 * i)) & 0x3F];
    text.append(3 - count, '=');
  }
  return text;
}

}  // namespace qv
