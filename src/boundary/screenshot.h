// Screenshots, which the server sends as targa images.
#pragma once

#include <cstdint>
#include <span>

#include "com/safe_array.h"

namespace qv {

// A decoded screenshot: its size, and a VT_UI1 array of its pixels, row by row from the top and each row from the left,
// each pixel as the bytes blue, green, red, alpha (so that it reads as the little-endian value 0xAARRGGBB).
struct Screenshot {
  uint16_t width;
  uint16_t height;
  com::SafeArray pixels;
};

// Takes only a true-colour image of 32 bits per pixel without a colour map, uncompressed or run-length encoded, whose
// rows are stored from the bottom up or, with bit 5 of its descriptor, from the top down. Every image is checked whole
// before it is decoded: a header that is short or describes anything else, an id field of more than 237 bytes, data
// that ends before the image does, a packet that reaches past the image or the data, and an image of more than
// 2^31 - 1 bytes all throw com::Error(E_UNEXPECTED), as does every failure of the decoding itself, memory included.
Screenshot DecodeScreenshot(std::span<const uint8_t> targa);

}  // namespace qv
