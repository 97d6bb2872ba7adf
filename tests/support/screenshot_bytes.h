// Screenshot images as the server sends them, laid out by hand: a header, then pixels as they stand or in runs.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "support/bytes.h"

namespace screenshot {

inline constexpr uint8_t kUncompressed = 2, kRunLength = 10;
inline constexpr uint8_t kBottomUp = 8, kTopDown = 40;  // Eight bits of alpha, and the order of the rows.

struct Header {
  uint8_t type = kUncompressed;
  uint16_t width = 1;
  uint16_t height = 1;
  uint8_t descriptor = kBottomUp;
  uint8_t id_length = 0;
  uint8_t bits_per_pixel = 32;
  uint8_t colour_map_type = 0;
  uint16_t colour_map_length = 0;

  Bytes bytes() const {
    return Bytes()
        .U8(id_length)
        .U8(colour_map_type)
        .U8(type)
        .U16(0)
        .U16(colour_map_length)
        .U8(0)
        .U16(0)
        .U16(0)
        .U16(width)
        .U16(height)
        .U8(bits_per_pixel)
        .U8(descriptor);
  }
};

// Pixels in the order in which they lie in the file and come out: blue, green, red, alpha.
inline const Bytes kA = Hex("01020304"), kB = Hex("11121314"), kC = Hex("21222324"), kD = Hex("31323334");

// A run of `count` copies of one pixel, and `count` pixels as they stand.
inline Bytes Repeat(uint8_t count, const Bytes& pixel) { return Bytes().U8(0x80 | (count - 1)) + pixel; }
inline Bytes Literal(std::initializer_list<Bytes> pixels) {
  Bytes packet = Bytes().U8(static_cast<uint8_t>(pixels.size() - 1));
  for (const Bytes& pixel : pixels) packet = packet + pixel;
  return packet;
}

}  // namespace screenshot
