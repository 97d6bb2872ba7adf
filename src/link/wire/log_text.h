// The log text of messages and records: "{ Key:value Key:value }", on one line, with every number in base 10.
// Each `Format...` function appends to `out`.
#pragma once

#include "link/wire/fields.h"

namespace qv {

void FormatField(std::wstring& out, bool value);
void FormatField(std::wstring& out, uint8_t character);
void FormatField(std::wstring& out, uint16_t value);
void FormatField(std::wstring& out, uint32_t value);
void FormatField(std::wstring& out, int32_t value);
void FormatField(std::wstring& out, uint64_t value);
void FormatField(std::wstring& out, int64_t value);
void FormatField(std::wstring& out, float value);
void FormatField(std::wstring& out, ByteFlag flag);
// Text that is not valid UTF-8 gives nothing.
void FormatField(std::wstring& out, const std::string& utf8);
void FormatField(std::wstring& out, const std::wstring& text);
// The same mask for every value, so that not even the length shows.
void FormatField(std::wstring& out, const Secret& secret);
void FormatField(std::wstring& out, const SettingValue& value);

template <class Enum>
requires std::is_enum_v<Enum>
void FormatField(std::wstring& out, Enum value) { FormatField(out, static_cast<int32_t>(value)); }

// Narrow text of a fixed width, which ends at its first NUL if it has one.
template <size_t Size>
void FormatField(std::wstring& out, const std::array<char, Size>& text) {
  FormatField(out, std::string(std::string(text.data(), Size).c_str()));
}

template <wire::Record T>
void FormatField(std::wstring& out, const T& record);
template <class T>
void FormatField(std::wstring& out, const std::vector<T>& values);

template <class T>
void FormatField(std::wstring& out, const std::optional<T>& value) {
  if (value) {
    FormatField(out, *value);
  } else {
    out += L"<none>";
  }
}

// The count and the first eight elements: "3{ 5 6 7 }". Bytes are shown as numbers.
template <class T>
void FormatVector(std::wstring& out, const std::vector<T>& values) {
  constexpr size_t kMostShown = 8;
  FormatField(out, uint64_t{values.size()});
  out += L"{ ";
  for (size_t i = 0; i < values.size() && i < kMostShown; ++i) {
    if constexpr (std::is_same_v<T, uint8_t>) {
      FormatField(out, uint32_t{values[i]});
    } else {
      FormatField(out, values[i]);
    }
    out += L' ';
  }
  out += values.size() > kMostShown ? L" ...}" : L"}";
}

namespace wire {

struct FieldPrinter {
  std::wstring& out;
  template <class T>
  bool operator()(const wchar_t* name, const T& field) const {
    out += name;
    out += L':';
    FormatField(out, field);
    out += L' ';
    return true;
  }
  template <size_t Size>
  bool operator()(const wchar_t*, const Padding<Size>&) const {
    return true;
  }
};

}  // namespace wire

template <wire::Record T>
void FormatField(std::wstring& out, const T& record) {
  out += L"{ ";
  T::VisitFields(record, wire::FieldPrinter{out});
  out += L'}';
}

template <class T>
void FormatField(std::wstring& out, const std::vector<T>& values) {
  FormatVector(out, values);
}

// "id:=0x463e6016", for a message that is known by its id alone.
std::wstring TypeIdText(uint32_t id);

}  // namespace qv
