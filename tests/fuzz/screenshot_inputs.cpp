#include "boundary/screenshot.h"
#include "com/error.h"
#include "fuzz/input_kinds.h"
#include "support/bytes.h"

namespace fuzz {
namespace {

constexpr uint8_t kUncompressed = 2, kRunLength = 10;
constexpr uint8_t kBottomUp = 8, kTopDown = 40;  // Eight bits of alpha, and the order of the rows.

Bytes Header(uint8_t type, uint16_t width, uint16_t height, uint8_t descriptor, uint8_t id_length = 0) {
  return Bytes()
      .U8(id_length)
      .U8(0)  // No colour map.
      .U8(type)
      .U16(0)
      .U16(0)
      .U8(0)
      .U16(0)
      .U16(0)
      .U16(width)
      .U16(height)
      .U8(32)
      .U8(descriptor);
}

const Bytes kA = Hex("01020304"), kB = Hex("11121314"), kC = Hex("21222324"), kD = Hex("31323334");

Bytes Repeat(uint8_t count, const Bytes& pixel) { return Bytes().U8(0x80 | (count - 1)) + pixel; }
Bytes Literal(std::initializer_list<Bytes> pixels) {
  Bytes packet = Bytes().U8(static_cast<uint8_t>(pixels.size() - 1));
  for (const Bytes& pixel : pixels) packet = packet + pixel;
  return packet;
}

}  // namespace

std::vector<Input> Screenshots() {
  // Each is the image A A B above C D D.
  const Bytes top = kA + kA + kB, bottom = kC + kD + kD;
  return {
      Header(kUncompressed, 3, 2, kBottomUp) + bottom + top,
      Header(kUncompressed, 3, 2, kTopDown, 3) + Hex("AABBCC") + top + bottom + Hex("DEADBEEF"),
      Header(kRunLength, 3, 2, kBottomUp) + Literal({kC}) + Repeat(2, kD) + Repeat(2, kA) + Literal({kB}),
      Header(kRunLength, 3, 2, kTopDown) + Repeat(2, kA) + Literal({kB, kC}) + Repeat(2, kD),
      // One packet that stands for many pixels.
      Header(kRunLength, 128, 1, kTopDown) + Repeat(128, kA),
  };
}

bool ReadScreenshot(std::span<const uint8_t> bytes) {
  try {
    qv::DecodeScreenshot(bytes);
    return true;
  } catch (const com::Error&) {
    return false;
  }
}

}  // namespace fuzz
