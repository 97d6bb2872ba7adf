// Core-file user data, written out byte by byte: MessagePack maps with the keys 0 (kind), 2 (name) and 3 (value).
#pragma once

#include <string_view>

#include "support/bytes.h"

// A short MessagePack string.
inline Bytes PackedText(std::string_view text) {
  return Bytes()
      .U8(static_cast<uint8_t>(0xA0 | text.size()))
      .Raw({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

inline Bytes BeginRecord() { return Hex("81 00 00"); }
inline Bytes EndRecord() { return Hex("81 00 01"); }

// {0: 2, 2: name, 3: value}, with the name and the value already packed.
inline Bytes NamedRecord(const Bytes& name, const Bytes& value) {
  return Hex("83 00 02 02") + name + Hex("03") + value;
}
inline Bytes NamedRecord(std::string_view name, const Bytes& value) { return NamedRecord(PackedText(name), value); }
