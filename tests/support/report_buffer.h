// AddressSanitizer report buffers laid out by hand, field by field, the way the target writes them.
#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "support/bytes.h"

namespace report {

inline constexpr uint64_t kShadowOffset = 0x0000100000000000;
inline constexpr uint64_t kShadowGranularity = 8;

// Zeros, with values put at offsets.
class Block {
 public:
  explicit Block(size_t size) { bytes_.Zeros(size); }

  template <class T>
  requires std::is_arithmetic_v<T> Block& Put(size_t offset, T value) {
    if (offset + sizeof value > bytes_.size()) throw std::out_of_range("value past the end of the block");
    std::memcpy(bytes_.data() + offset, &value, sizeof value);
    return *this;
  }
  Block& Put(size_t offset, const Block& inner) {
    if (offset + inner.bytes_.size() > bytes_.size()) throw std::out_of_range("block past the end of the block");
    std::memcpy(bytes_.data() + offset, inner.bytes_.data(), inner.bytes_.size());
    return *this;
  }
  Block& Text(size_t offset, std::string_view text) {
    if (offset + text.size() > bytes_.size()) throw std::out_of_range("text past the end of the block");
    std::memcpy(bytes_.data() + offset, text.data(), text.size());
    return *this;
  }

  const Bytes& bytes() const { return bytes_; }

 private:
  Bytes bytes_;
};

// The fixed part of a body: score, description and report thread, then the kind's fields.
inline Block Body(size_t fixed_size, int32_t score = -3, std::string_view description = "bad", uint32_t thread = 7) {
  return std::move(Block(fixed_size).Put(0, score).Text(4, description).Put(1028, thread));
}

// A 64-byte heap-address block.
struct Heap {
  uint64_t address = 0;
  uint32_t alloc_thread = 0, free_thread = 0, alloc_stack = 0, free_stack = 0;
  uint64_t bad_address = 0;
  int64_t offset = 0;
  uint64_t chunk_begin = 0, chunk_size = 0;
  uint8_t access_type = 0, alloc_type = 0;

  Block Build() const {
    return std::move(Block(64)
                         .Put(0, address)
                         .Put(8, alloc_thread)
                         .Put(12, free_thread)
                         .Put(16, alloc_stack)
                         .Put(20, free_stack)
                         .Put(24, bad_address)
                         .Put(32, offset)
                         .Put(40, chunk_begin)
                         .Put(48, chunk_size)
                         .Put(56, access_type)
                         .Put(57, alloc_type));
  }
};

// 368-byte address-description blocks.
inline Block Description(uint32_t type) { return std::move(Block(368).Put(0, type)); }
inline Block Wild(uint64_t address) { return std::move(Description(0).Put(8, address)); }
inline Block Shadow(uint64_t address, uint8_t kind, uint8_t shadow_byte) {
  return std::move(Description(1).Put(8, address).Put(16, kind).Put(17, shadow_byte));
}
inline Block OnHeap(const Heap& heap) { return std::move(Description(2).Put(8, heap.Build())); }
inline Block OnStack(uint64_t address, uint32_t thread, uint64_t offset, uint64_t frame_pc, uint64_t access_size,
                     uint64_t frame_description) {
  return std::move(Description(3)
                       .Put(8, address)
                       .Put(16, thread)
                       .Put(24, offset)
                       .Put(32, frame_pc)
                       .Put(40, access_size)
                       .Put(48, frame_description));
}

// An 80-byte global-variable block.
struct Global {
  uint64_t begin = 0, size = 0, size_with_redzone = 0, name = 0, module_name = 0, has_dynamic_init = 0;
  uint64_t source_file = 0;
  int32_t line = 0, column = 0;
  uint8_t has_source_location = 0;
  uint64_t extra = 0;

  Block Build() const {
    return std::move(Block(80)
                         .Put(0, begin)
                         .Put(8, size)
                         .Put(16, size_with_redzone)
                         .Put(24, name)
                         .Put(32, module_name)
                         .Put(40, has_dynamic_init)
                         .Put(48, source_file)
                         .Put(56, line)
                         .Put(60, column)
                         .Put(64, has_source_location)
                         .Put(72, extra));
  }
};

// Up to four globals are written; `count` is the number that the block claims.
inline Block Globals(uint64_t address, uint64_t access_size, const std::vector<Global>& globals,
                     const std::vector<uint32_t>& sites, uint8_t count) {
  Block block = std::move(Description(4).Put(8, address).Put(352, access_size).Put(360, count));
  for (size_t i = 0; i < globals.size() && i < 4; ++i) block.Put(16 + i * 80, globals[i].Build());
  for (size_t i = 0; i < sites.size() && i < 4; ++i) block.Put(336 + i * 4, sites[i]);
  return block;
}

struct ThreadRow {
  uint32_t id, parent, os_id, stack;
  uint64_t name;
};
struct StackRow {
  uint64_t id;
  std::vector<uint64_t> frames;
};
struct StringRow {
  uint64_t id;
  std::string text;  // Written with one NUL after it.
};

// A whole buffer: header, body and the tables, in that order.
class Buffer {
 public:
  // `extra` bytes of 0xEE follow the fixed part inside the body.
  Buffer(uint32_t kind, const Block& body, size_t extra = 0) {
    bytes_.U32(1).U32(0xDDDDDDDD).U64(kShadowOffset).U64(kShadowGranularity).U32(kind).U32(0xDDDDDDDD);
    bytes_.U64(body.bytes().size() + extra).Raw(body.bytes());
    bytes_.insert(bytes_.end(), extra, 0xEE);
  }

  Buffer& Threads(const std::vector<ThreadRow>& rows) {
    bytes_.U64(8 + 24 * rows.size());
    for (const ThreadRow& row : rows) bytes_.U32(row.id).U32(row.parent).U32(row.os_id).U32(row.stack).U64(row.name);
    return *this;
  }
  Buffer& Stacks(const std::vector<StackRow>& rows) {
    size_t length = 8;
    for (const StackRow& row : rows) length += 16 + 8 * row.frames.size();
    bytes_.U64(length);
    for (const StackRow& row : rows) {
      bytes_.U64(row.id).U32(static_cast<uint32_t>(row.frames.size())).U32(0xDDDDDDDD);
      for (uint64_t frame : row.frames) bytes_.U64(frame);
    }
    return *this;
  }
  Buffer& Strings(const std::vector<StringRow>& rows) {
    bytes_.U64(0xDDDDDDDDDDDDDDDD);
    for (const StringRow& row : rows) {
      bytes_.U64(row.id).U64(row.text.size() + 1);
      bytes_.Raw({reinterpret_cast<const uint8_t*>(row.text.data()), row.text.size()}).U8(0);
      Align();
    }
    return *this;
  }
  Buffer& Raw(const Bytes& bytes) {
    bytes_.Raw(bytes);
    return *this;
  }
  // Zeros up to the next multiple of 8 from the start of the buffer.
  Buffer& Align() {
    bytes_.Zeros((8 - bytes_.size() % 8) % 8);
    return *this;
  }

  const Bytes& bytes() const { return bytes_; }

 private:
  Bytes bytes_;
};

}  // namespace report
