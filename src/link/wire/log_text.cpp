#include "link/wire/log_text.h"

#include <windows.h>

#include <locale>
#include <sstream>

namespace qv {
namespace {

// The host's global locale must not group digits or change the decimal point.
std::wostringstream PlainStream() {
  std::wostringstream stream;
  stream.imbue(std::locale::classic());
  return stream;
}

}  // namespace

void FormatField(std::wstring& out, bool value) { out += value ? L'1' : L'0'; }

void FormatField(std::wstring& out, uint8_t character) { out += static_cast<wchar_t>(character); }

void FormatField(std::wstring& out, uint16_t value) { out += std::to_wstring(value); }

void FormatField(std::wstring& out, uint32_t value) { out += std::to_wstring(value); }

void FormatField(std::wstring& out, int32_t value) { out += std::to_wstring(value); }

void FormatField(std::wstring& out, uint64_t value) { out += std::to_wstring(value); }

void FormatField(std::wstring& out, int64_t value) { out += std::to_wstring(value); }

void FormatField(std::wstring& out, float value) { out += (PlainStream() << value).str(); }

void FormatField(std::wstring& out, ByteFlag flag) { FormatField(out, static_cast<bool>(flag)); }

void FormatField(std::wstring& out, const std::string& utf8) {
  if (!std::in_range<int>(utf8.size())) return;
  // UTF-8 never has fewer bytes than its text has UTF-16 units.
  const int size = static_cast<int>(utf8.size());
  std::wstring text(utf8.size(), L'\0');
  out.append(text, 0, MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, text.data(), size));
}

void FormatField(std::wstring& out, const std::wstring& text) { out += text; }

void FormatField(std::wstring& out, const Secret&) { out += L"********"; }

void FormatField(std::wstring& out, const SettingValue& value) {
  std::visit([&](const auto& held) { FormatField(out, held); }, value);
}

std::wstring TypeIdText(uint32_t id) { return (PlainStream() << L"id:=0x" << std::hex << id).str(); }

}  // namespace qv
