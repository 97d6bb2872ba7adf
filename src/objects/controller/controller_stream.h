// The byte form of one controller state, as recordings store it and playback sends it back. Stored recordings depend on
// it, so it must stay exactly as it is.
//
// A state is a u64 time stamp followed by a state block that holds controller data, a synchronisation point or a change
// of connectivity. Integers are little-endian and have no alignment of their own. A block begins with its u32 size:
// the bytes from its first byte to the end of its content, which lets a reader step over whatever it did not read. A
// list of blocks ends with a u32 0 where the next block's size would stand.
#pragma once

#include <array>
#include <cstdint>
#include <list>
#include <optional>
#include <stack>
#include <vector>

#include "link/byte_buffer.h"

namespace qv {

// The records keep every field of their blocks, sizes and reserved bytes included, as a reader found them. A writer
// ignores the sizes, which it computes, and writes the reserved bytes as 0.

struct TouchPointRecord {
  uint32_t Size = 0;
  uint8_t Id = 0;
  std::array<uint8_t, 3> Reserved{};
  uint16_t X = 0;
  uint16_t Y = 0;
};

struct TouchDataRecord {
  uint32_t Size = 0;
  uint32_t Timestamp = 0;
  std::list<TouchPointRecord> TouchPoints;
};

struct ControllerDataRecord {
  uint32_t Size = 0;
  uint32_t ControllerNumber = 0;
  uint32_t Buttons = 0;
  uint8_t LX = 0;
  uint8_t LY = 0;
  uint8_t RX = 0;
  uint8_t RY = 0;
  uint8_t L2Analog = 0;
  uint8_t R2Analog = 0;
  uint16_t Reserved = 0;
  std::list<TouchDataRecord> TouchData;
};

struct SyncPointRecord {
  uint32_t Size = 0;
  uint64_t Id = 0;
};

struct ControllerConnectivityRecord {
  uint32_t Size = 0;
  uint32_t ControllerNumber = 0;
  uint32_t Flags = 0;
};

// What a state block holds. Any other kind is a block without an inner record.
enum ControllerStateKind : uint32_t {
  kControllerDataState = 0,
  kSyncPointState = 1,
  kConnectivityState = 2,
};

// Only the inner record that the kind names has a meaning.
struct ControllerStateRecord {
  uint32_t Size = 0;
  uint32_t Kind = 0;
  ControllerDataRecord Data;
  SyncPointRecord SyncPoint;
  ControllerConnectivityRecord Connectivity;
};

// A stream of blocks and 4-byte aligned groups over a buffer that it does not own. Each Begin is matched by one End of
// its kind, innermost first.
class CTelvoStream {
 public:
  explicit CTelvoStream(CByteBuffer& buffer) : buffer_(buffer) {}
  CTelvoStream(const CTelvoStream&) = delete;
  CTelvoStream& operator=(const CTelvoStream&) = delete;
  virtual ~CTelvoStream() = default;

  virtual void BeginBlock() = 0;
  virtual bool EndBlock() = 0;
  virtual void BeginAlignedGroup() = 0;
  virtual bool EndAlignedGroup() = 0;

 protected:
  CByteBuffer& buffer_;
};

// Reads without ever throwing. Every shortfall sets a sticky error flag, after which no read changes its field.
class CTelvoIStream : public CTelvoStream {
 public:
  using CTelvoStream::CTelvoStream;

  // Opens a block at the read position; its size field stays unread.
  void BeginBlock() override;
  // Moves to the end that the block's size announced. Having read past it is an error. An end beyond the data is not:
  // the position stays and the result is false.
  bool EndBlock() override;
  void BeginAlignedGroup() override;
  // Skips to the next multiple of 4 bytes from the group's start.
  bool EndAlignedGroup() override;

  // Fields of 1, 2, 4 or 8 bytes.
  template <class T>
  CTelvoIStream& Read(T& field) {
    if (!error_ && !buffer_.Read(&field, sizeof field)) error_ = true;
    return *this;
  }

  // The next u32, unread; false when fewer than 4 bytes are left.
  bool Peek(uint32_t& value) const { return buffer_.Peek(&value, sizeof value); }
  // Skips bytes; when too few are left, sets the error flag.
  void Skip(size_t count) {
    if (!buffer_.Skip(count)) error_ = true;
  }

  bool failed() const { return error_; }
  size_t Available() const { return buffer_.Available(); }

 private:
  bool error_ = false;
  std::stack<uint64_t> block_ends_;
  std::stack<uint64_t> group_starts_;
};

// Writes; fails only when memory runs out, with std::bad_alloc.
class CTelvoOStream : public CTelvoStream {
 public:
  using CTelvoStream::CTelvoStream;

  // The block's first field must be a u32, which EndBlock overwrites with the block's size.
  void BeginBlock() override;
  // Writes the size and pads the block to a multiple of 4 bytes.
  bool EndBlock() override;
  void BeginAlignedGroup() override;
  // Pads with zeros to a multiple of 4 bytes from the group's start.
  bool EndAlignedGroup() override;

  template <class T>
  CTelvoOStream& Write(T value) {
    buffer_.Append(&value, sizeof value);
    return *this;
  }

 private:
  void Pad(uint64_t start);

  std::stack<uint64_t> block_starts_;
  std::stack<uint64_t> group_starts_;
};

CTelvoOStream& WriteControllerStateRecord(CTelvoOStream& stream, const ControllerStateRecord& record);
CTelvoOStream& WriteControllerDataRecord(CTelvoOStream& stream, const ControllerDataRecord& record);
CTelvoOStream& WriteTouchDataList(CTelvoOStream& stream, const std::list<TouchDataRecord>& list);
CTelvoOStream& WriteTouchPointRecord(CTelvoOStream& stream, const TouchPointRecord& record);

CTelvoIStream& ReadControllerStateRecord(CTelvoIStream& stream, ControllerStateRecord& record);
CTelvoIStream& ReadControllerDataRecord(CTelvoIStream& stream, ControllerDataRecord& record);
CTelvoIStream& ReadTouchDataList(CTelvoIStream& stream, std::list<TouchDataRecord>& list);
CTelvoIStream& ReadTouchPointList(CTelvoIStream& stream, std::list<TouchPointRecord>& list);
CTelvoIStream& ReadTouchPointRecord(CTelvoIStream& stream, TouchPointRecord& record);
CTelvoIStream& ReadTouchPointReserved(CTelvoIStream& stream, TouchPointRecord& record);
CTelvoIStream& ReadSyncPointRecord(CTelvoIStream& stream, SyncPointRecord& record);
CTelvoIStream& ReadControllerConnectivityRecord(CTelvoIStream& stream, ControllerConnectivityRecord& record);

struct DecodedControllerState {
  // Present once its 8 bytes could be read, also when the rest is malformed.
  std::optional<uint64_t> Timestamp;
  // Absent when the state is malformed. An unknown kind is not malformed.
  std::optional<ControllerStateRecord> Record;
  // Bytes followed the state block.
  bool ExtraData = false;
};

// Lenient where stored recordings may need it: it accepts an unknown kind, a block whose size points beyond the data,
// and bytes after the state. Throws nothing but std::bad_alloc.
DecodedControllerState DecodeControllerState(const std::vector<uint8_t>& bytes);

// The state's bytes, with every size computed. Throws std::bad_alloc.
std::vector<uint8_t> EncodeControllerState(uint64_t timestamp, const ControllerStateRecord& record);

}  // namespace qv
