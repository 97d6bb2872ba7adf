#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace qv {

// A growable block with a read position and a write end. It is not synchronised. An operation that fails, or whose
// allocation throws, changes nothing.
class CByteBuffer {
 public:
  CByteBuffer() = default;
  explicit CByteBuffer(const std::vector<uint8_t>& bytes) { Append(bytes.data(), bytes.size()); }
  CByteBuffer(const CByteBuffer&) = delete;
  CByteBuffer& operator=(const CByteBuffer&) = delete;

  // The bytes not yet read.
  size_t Available() const { return end_ - position_; }
  const uint8_t* Data() const { return storage_.get() + position_; }

  // The bytes written, consumed ones included.
  size_t Size() const { return end_; }
  size_t ReadOffset() const { return position_; }

  // Always a multiple of 4096.
  size_t Capacity() const { return capacity_; }

  // Each is false when fewer than `count` bytes are unread.
  bool Peek(void* destination, size_t count) const {
    if (count > Available()) return false;
    if (count != 0) std::memcpy(destination, Data(), count);
    return true;
  }
  bool Skip(size_t count) {
    if (count > Available()) return false;
    position_ += count;
    return true;
  }
  bool Read(void* destination, size_t count) { return Peek(destination, count) && Skip(count); }

  // Makes the consumed bytes unread again.
  void Rewind() { position_ = 0; }

  // Empties the buffer and keeps its block.
  void Clear() { position_ = end_ = 0; }

  // Makes room for `count` more bytes. Growing drops the consumed bytes and moves the others.
  void Reserve(size_t count) {
    if (count > capacity_ - end_) Grow(count);
  }

  // Adds `count` uninitialised bytes for the caller to fill.
  uint8_t* Extend(size_t count) {
    Reserve(count);
    end_ += count;
    return storage_.get() + end_ - count;
  }

  void Append(const void* source, size_t count) {
    if (count != 0) std::memcpy(Extend(count), source, count);
  }

  // Patches bytes written earlier; `offset` is an earlier Size() of a buffer that was not read since. Throws
  // std::out_of_range for a range that was never written.
  void WriteAt(size_t offset, const void* source, size_t count);

 private:
  void Grow(size_t count);

  std::unique_ptr<uint8_t[]> storage_;
  size_t capacity_ = 0;
  size_t position_ = 0;
  size_t end_ = 0;
};

}  // namespace qv
