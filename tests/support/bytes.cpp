#include "support/bytes.h"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <stdexcept>

Bytes& Bytes::String(std::string_view text) {
  U32(static_cast<uint32_t>(text.size() + 1));
  for (const char unit : text) U8(unit);
  return U8(0);
}

Bytes& Bytes::WString(std::wstring_view text) {
  U32(static_cast<uint32_t>(text.size() + 1));
  for (const wchar_t unit : text) U16(unit);
  return U16(0);
}

Bytes& Bytes::Raw(std::span<const uint8_t> bytes) {
  insert(end(), bytes.begin(), bytes.end());
  return *this;
}

Bytes& Bytes::Zeros(size_t count) {
  resize(size() + count);
  return *this;
}

uint32_t Bytes::U32At(size_t offset) const {
  return at(offset) | at(offset + 1) << 8 | at(offset + 2) << 16 | uint32_t{at(offset + 3)} << 24;
}

Bytes Bytes::From(size_t offset) const {
  if (offset > size()) throw std::out_of_range("offset past the end of the bytes");
  return Bytes(std::span(*this).subspan(offset));
}

Bytes Hex(std::string_view digits) {
  std::string packed(digits);
  std::erase(packed, ' ');
  Bytes bytes;
  for (size_t i = 0; i < packed.size(); i += 2) {
    // The terminator stands in for a missing second digit, and is refused.
    const char* pair = packed.c_str() + i;
    uint8_t value = 0;
    if (std::from_chars(pair, pair + 2, value, 16).ptr != pair + 2) throw std::invalid_argument("not hex: " + packed);
    bytes.U8(value);
  }
  return bytes;
}

std::ostream& operator<<(std::ostream& stream, const Bytes& bytes) {
  constexpr size_t kMostPrinted = 1024;
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (size_t i = 0; i < std::min(bytes.size(), kMostPrinted); ++i) {
    if (i != 0 && i % 4 == 0) text += ' ';
    text += {kDigits[bytes[i] >> 4], kDigits[bytes[i] & 15]};
  }
  if (bytes.size() > kMostPrinted) text += " ... " + std::to_string(bytes.size()) + " bytes in all";
  return stream << '[' << text << ']';
}
