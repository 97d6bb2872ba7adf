#include "boundary/screenshot.h"

#include <boost/gil/extension/io/targa/read.hpp>
#include <boost/gil/image.hpp>
#include <boost/gil/typedefs.hpp>
#include <climits>
#include <istream>
#include <streambuf>

#include "com/error.h"

namespace qv {
namespace {

constexpr size_t kHeaderSize = 18;
constexpr uint8_t kUncompressed = 2;
constexpr uint8_t kRunLength = 10;
constexpr uint64_t kPixelSize = 4;

// Reads the image where it lies. The reader seeks, so the buffer must.
class MemoryBuffer : public std::streambuf {
 public:
  explicit MemoryBuffer(std::span<const uint8_t> bytes) {
    // The get area is only ever read.
    char* begin = const_cast<char*>(reinterpret_cast<const char*>(bytes.data()));
    setg(begin, begin, begin + bytes.size());
  }

 protected:
  pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode which) override {
    const off_type size = egptr() - eback();
    const off_type base = from == std::ios_base::beg ? 0 : from == std::ios_base::cur ? gptr() - eback() : size;
    if (!(which & std::ios_base::in) || offset < -base || offset > size - base) return pos_type(off_type(-1));
    setg(eback(), eback() + base + offset, egptr());
    return pos_type(base + offset);
  }

  pos_type seekpos(pos_type position, std::ios_base::openmode which) override {
    return seekoff(off_type(position), std::ios_base::beg, which);
  }
};

[[noreturn]] void Refuse() { com::Throw(E_UNEXPECTED); }

uint16_t U16At(std::span<const uint8_t> bytes, size_t offset) {
  return static_cast<uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

// The reader trusts its input: it reads past the end of the data as if more followed, and stores run-length packets
// past the end of its buffer. So nothing reaches it that is not whole.
void CheckImage(std::span<const uint8_t> targa) {
  if (targa.size() < kHeaderSize) Refuse();
  const uint8_t id_length = targa[0], colour_map_type = targa[1], image_type = targa[2];
  const uint16_t colour_map_length = U16At(targa, 5), width = U16At(targa, 12), height = U16At(targa, 14);
  const uint8_t bits_per_pixel = targa[16], descriptor = targa[17];
  // Eight bits of alpha in every pixel, rows from the left; only the order of the rows may vary.
  const bool accepted_descriptor = (descriptor & ~0x20) == 8;
  if (colour_map_type != 0 || colour_map_length != 0 || (image_type != kUncompressed && image_type != kRunLength) ||
      bits_per_pixel != 32 || !accepted_descriptor || width == 0 || height == 0) {
    Refuse();
  }
  const uint64_t pixels = uint64_t{width} * height;
  // The reader sizes its buffer in an int, and an array holds no more elements either.
  if (pixels * kPixelSize > INT_MAX) Refuse();

  // The reader keeps the offset of the pixels in a byte, so it would read a longer id field as pixels.
  const size_t offset = kHeaderSize + id_length;
  if (offset > UINT8_MAX || offset > targa.size()) Refuse();
  std::span<const uint8_t> data = targa.subspan(offset);
  if (image_type == kUncompressed) {
    if (data.size() < pixels * kPixelSize) Refuse();
    return;
  }
  // Each packet is a byte of 1 + its low seven bits as the count of pixels, followed by one pixel to repeat when its
  // high bit is set, and by the pixels themselves when it is not. The packets must end where the image does.
  for (uint64_t done = 0; done < pixels;) {
    if (data.empty()) Refuse();
    const uint8_t packet = data[0];
    const uint64_t count = (packet & 0x7Fu) + 1;
    const uint64_t size = 1 + ((packet & 0x80u) ? 1 : count) * kPixelSize;
    if (count > pixels - done || size > data.size()) Refuse();
    done += count;
    data = data.subspan(size);
  }
}

}  // namespace

Screenshot DecodeScreenshot(std::span<const uint8_t> targa) {
  namespace gil = boost::gil;
  try {
    CheckImage(targa);
    MemoryBuffer buffer(targa);
    std::istream stream(&buffer);
    gil::argb8_image_t image;
    gil::read_image(stream, image, gil::targa_tag());

    const gil::argb8c_view_t view = gil::const_view(image);
    Screenshot shot{static_cast<uint16_t>(view.width()), static_cast<uint16_t>(view.height()),
                    com::SafeArray(VT_UI1, view.size() * kPixelSize)};
    uint8_t* out = shot.pixels.elements<uint8_t>().data();
    for (std::ptrdiff_t y = 0; y < view.height(); ++y) {
      for (auto pixel = view.row_begin(y); pixel != view.row_end(y); ++pixel) {
        *out++ = gil::get_color(*pixel, gil::blue_t());
        *out++ = gil::get_color(*pixel, gil::green_t());
        *out++ = gil::get_color(*pixel, gil::red_t());
        *out++ = gil::get_color(*pixel, gil::alpha_t());
      }
    }
    return shot;
  } catch (...) {
    Refuse();
  }
}

}  // namespace qv
