// Bytes spelled out by hand. Nothing here uses the library's codec, so that a test cannot agree with it by accident.

#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A byte vector that is built by chaining, little-endian: Bytes().U32(5).WString(L"kit") + Hex("00ff").
class Bytes : public std::vector<uint8_t> {
 public:
  Bytes() = default;
  explicit Bytes(std::span<const uint8_t> bytes) : vector(bytes.begin(), bytes.end()) {}

  Bytes& U8(uint8_t value) { return Image(value); }
  Bytes& U16(uint16_t value) { return Image(value); }
  Bytes& U32(uint32_t value) { return Image(value); }
  Bytes& U64(uint64_t value) { return Image(value); }
  Bytes& I32(int32_t value) { return Image(value); }
  Bytes& I64(int64_t value) { return Image(value); }
  Bytes& F32(float value) { return Image(value); }
  Bytes& Bool32(bool value) { return U32(value); }

  // A count that includes the terminator, the text, the terminator.
  Bytes& String(std::string_view text);
  Bytes& WString(std::wstring_view text);

  // A count, then the bytes.
  Bytes& Blob(std::span<const uint8_t> bytes) { return U32(static_cast<uint32_t>(bytes.size())).Raw(bytes); }

  // These add no count.
  Bytes& Raw(std::span<const uint8_t> bytes);
  Bytes& Zeros(size_t count);

  // For looking into bytes that were received. They throw std::out_of_range.
  uint32_t U32At(size_t offset) const;
  uint64_t U64At(size_t offset) const { return U32At(offset) | uint64_t{U32At(offset + 4)} << 32; }
  Bytes From(size_t offset) const;

  friend Bytes operator+(Bytes left, const Bytes& right) {
    left.Raw(right);
    return left;
  }

 private:
  template <typename T>
  Bytes& Image(T value) {
    return Raw({reinterpret_cast<const uint8_t*>(&value), sizeof value});
  }
};

// Two hex digits for each byte; blanks between bytes are ignored. Throws std::invalid_argument.
Bytes Hex(std::string_view digits);

// Hex digits in groups of four bytes, cut short when there are very many.
std::ostream& operator<<(std::ostream& stream, const Bytes& bytes);

// Without this GoogleTest would print a container of characters.
inline void PrintTo(const Bytes& bytes, std::ostream* stream) { *stream << bytes; }
