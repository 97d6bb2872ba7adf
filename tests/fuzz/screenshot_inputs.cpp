/*
 * Supplies small images in the uncompressed and the run-length form, with rows stored in either
 * direction, and a reader that reports com::Error as a refusal. Any other exception reaches the
 * test.
 */
#include "boundary/screenshot.h"
#include "com/error.h"
#include "fuzz/input_kinds.h"
#include "support/bytes.h"
#include "support/screenshot_bytes.h"

namespace fuzz {

std::vector<Input> Screenshots() {
  using namespace screenshot;
  // Each is the image A A B above C D D.
  const Bytes top = kA + kA + kB, bottom = kC + kD + kD;
  // The second image has 3 bytes of id before its pixels and 4 stray bytes after them. In the
  // fourth, the literal packet B C runs across the end of a row.
  return {
      Header{.type = kUncompressed, .width = 3, .height = 2, .descriptor = kBottomUp}.bytes() + bottom + top,
      Header{.type = kUncompressed, .width = 3, .height = 2, .descriptor = kTopDown, .id_length = 3}.bytes() +
          Hex("AABBCC") + top + bottom + Hex("DEADBEEF"),
      Header{.type = kRunLength, .width = 3, .height = 2, .descriptor = kBottomUp}.bytes() + Literal({kC}) +
          Repeat(2, kD) + Repeat(2, kA) + Literal({kB}),
      Header{.type = kRunLength, .width = 3, .height = 2, .descriptor = kTopDown}.bytes() + Repeat(2, kA) +
          Literal({kB, kC}) + Repeat(2, kD),
      // One packet that stands for many pixels.
      Header{.type = kRunLength, .width = 128, .height = 1, .descriptor = kTopDown}.bytes() + Repeat(128, kA),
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
