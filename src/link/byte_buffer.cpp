/*
 * Holds the checked patching and the growth of the buffer. Growing moves the unread bytes to the
 * front of a new block, so earlier pointers and offsets into the buffer go stale.
 */
#include "link/byte_buffer.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace qv {
namespace {

constexpr size_t kGrowthStep = 4096;
constexpr size_t kGeometricGrowthFrom = 64 * 1024;
constexpr size_t kLargestBlock = PTRDIFF_MAX / 2;

}  // namespace

void CByteBuffer::WriteAt(size_t offset, const void* source, size_t count) {
  // Subtracting first cannot wrap, because offset is at most end_ by then; offset + count could
  // wrap.
  if (offset > end_ || count > end_ - offset) throw std::out_of_range("patch outside the written bytes");
  if (count != 0) std::memcpy(storage_.get() + offset, source, count);
}

void CByteBuffer::Grow(size_t count) {
  if (count > kLargestBlock - end_) throw std::bad_alloc();
  size_t capacity = end_ + count;
  // Fixed steps alone would copy a large message once for every 4096 bytes of it.
  if (capacity_ >= kGeometricGrowthFrom) capacity = std::max(capacity, capacity_ + capacity_ / 2);
  // Rounds up to whole steps: 5000 bytes become 8192.
  capacity = (capacity + kGrowthStep - 1) / kGrowthStep * kGrowthStep;

  // Allocated before any member changes, so a throw leaves the buffer as it was. The old block
  // must live until Peek has copied from it.
  auto storage = std::make_unique_for_overwrite<uint8_t[]>(capacity);
  const size_t unread = Available();
  Peek(storage.get(), unread);
  storage_ = std::move(storage);
  capacity_ = capacity;
  position_ = 0;
  end_ = unread;
}

}  // namespace qv
