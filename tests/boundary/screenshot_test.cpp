// Screenshot images as the server sends them, written by hand: the sound ones decode, and no other reaches the reader.

#include "boundary/screenshot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "com/error.h"
#include "support/bytes.h"
#include "support/screenshot_bytes.h"

namespace qv {
namespace {

using namespace screenshot;

TEST(ScreenshotTest, EveryStorageOfOneImageGivesItsPixelsFromTheTopRowDown) {
  // The image is 3 x 2: A A B above C D D.
  const Bytes top = kA + kA + kB, bottom = kC + kD + kD;
  const Header bottom_up{.type = kUncompressed, .width = 3, .height = 2};
  const Header top_down{.type = kUncompressed, .width = 3, .height = 2, .descriptor = kTopDown};
  const Header rle_bottom_up{.type = kRunLength, .width = 3, .height = 2};
  const Header rle_top_down{.type = kRunLength, .width = 3, .height = 2, .descriptor = kTopDown};
  const Header with_id{.type = kUncompressed, .width = 3, .height = 2, .id_length = 3};
  const std::pair<const char*, Bytes> kImages[] = {
      {"bottom up", bottom_up.bytes() + bottom + top},
      {"top down", top_down.bytes() + top + bottom},
      {"run-length, bottom up", rle_bottom_up.bytes() + Literal({kC}) + Repeat(2, kD) + Repeat(2, kA) + Literal({kB})},
      // Packets may cross the end of a row.
      {"run-length, top down", rle_top_down.bytes() + Repeat(2, kA) + Literal({kB, kC}) + Repeat(2, kD)},
      // An id field comes before the pixels, and whatever follows them is not read.
      {"with an id field and a footer", with_id.bytes() + Hex("AABBCC") + bottom + top + Hex("DEADBEEF")},
  };
  for (const auto& [name, image] : kImages) {
    SCOPED_TRACE(name);
    Screenshot shot = DecodeScreenshot(image);
    EXPECT_EQ(3, shot.width);
    EXPECT_EQ(2, shot.height);
    EXPECT_EQ(top + bottom, Bytes(shot.pixels.elements<uint8_t>()));
  }
}

TEST(ScreenshotTest, HostileAndUnsupportedImagesAreRefusedBeforeTheReaderSeesThem) {
  const auto header = [](Header fields) { return fields.bytes(); };
  const std::pair<const char*, Bytes> kImages[] = {
      {"empty", {}},
      {"a header cut short", header({}).From(1)},
      // 23 bytes: a run of 128 pixels in an image of one.
      {"a run past the end of the image", header({.type = kRunLength}) + Repeat(128, kA)},
      {"raw pixels past the end of the image", header({.type = kRunLength}) + Literal({kA, kB})},
      {"raw pixels past the end of the data", header({.type = kRunLength, .width = 2}) + Hex("01") + kA},
      {"a run without its pixel", header({.type = kRunLength}) + Hex("80 0102")},
      {"packets that end before the image", header({.type = kRunLength, .width = 3}) + Repeat(2, kA)},
      {"no packets at all", header({.type = kRunLength})},
      {"uncompressed rows cut short", header({.width = 2, .height = 2}) + kA + kB + kC},
      {"an id field past the end", header({.id_length = 200}) + kA},
      {"an id field that leaves no pixels", header({.id_length = 4}) + kA},
      // The reader would take the image's first byte for a packet of 111 pixels.
      {"an id field of 238 bytes", header({.type = kRunLength, .id_length = 238}) + Bytes().Zeros(238) + Repeat(1, kA)},
      // The byte count of these does not fit an int; in 32 bits the first would even be 0.
      {"32768 x 32768", header({.type = kRunLength, .width = 32768, .height = 32768}) + Repeat(128, kA)},
      {"65535 x 65535", header({.type = kRunLength, .width = 65535, .height = 65535}) + Repeat(128, kA)},
      {"32768 x 16384", header({.type = kRunLength, .width = 32768, .height = 16384}) + Repeat(128, kA)},
      {"no width", header({.width = 0}) + kA},
      {"no height", header({.height = 0}) + kA},
      {"24 bits per pixel", header({.descriptor = 0, .bits_per_pixel = 24}) + Hex("010203")},
      {"a colour map", header({.colour_map_type = 1}) + kA},
      {"a colour map length without a map", header({.colour_map_length = 1}) + kA},
      {"indexed", header({.type = 1}) + kA},
      {"grey", header({.type = 3}) + kA},
      {"indexed, run-length", header({.type = 9}) + Repeat(1, kA)},
      {"no alpha bits", header({.descriptor = 0}) + kA},
      {"rows from the right", header({.descriptor = kBottomUp | 0x10}) + kA},
  };
  for (const auto& [name, image] : kImages) {
    SCOPED_TRACE(name);
    try {
      DecodeScreenshot(image);
      ADD_FAILURE() << "decoded";
    } catch (const com::Error& error) {
      EXPECT_EQ(E_UNEXPECTED, error.code());
    }
  }
}

}  // namespace
}  // namespace qv
