#include "objects/controller/controller_stream.h"

namespace qv {

namespace {

// The zero bytes that bring `length` to a multiple of 4.
uint32_t PaddingOf(uint64_t length) {
  const auto n = static_cast<uint32_t>(length);
  return ((n + 3) & ~3u) - n;
}

constexpr uint32_t kPlaceholder = 0;
constexpr uint32_t kListEnd = 0;

}  // namespace

void CTelvoIStream::BeginBlock() {
  uint32_t size = 0;
  if (!error_ && Peek(size)) {
    block_ends_.push(buffer_.ReadOffset() + size);
  } else {
    block_ends_.push(buffer_.ReadOffset());
    error_ = true;
  }
}

bool CTelvoIStream::EndBlock() {
  const uint64_t end = block_ends_.top();
  block_ends_.pop();
  if (end < buffer_.ReadOffset()) {
    error_ = true;
    return false;
  }
  return buffer_.Skip(end - buffer_.ReadOffset());
}

void CTelvoIStream::BeginAlignedGroup() { group_starts_.push(buffer_.ReadOffset()); }

bool CTelvoIStream::EndAlignedGroup() {
  const uint64_t start = group_starts_.top();
  group_starts_.pop();
  return buffer_.Skip(PaddingOf(buffer_.ReadOffset() - start));
}

void CTelvoOStream::BeginBlock() { block_starts_.push(buffer_.Size()); }

bool CTelvoOStream::EndBlock() {
  const uint64_t start = block_starts_.top();
  block_starts_.pop();
  const auto size = static_cast<uint32_t>(buffer_.Size() - start);
  buffer_.WriteAt(start, &size, sizeof size);
  Pad(start);
  return true;
}

void CTelvoOStream::BeginAlignedGroup() { group_starts_.push(buffer_.Size()); }

bool CTelvoOStream::EndAlignedGroup() {
  const uint64_t start = group_starts_.top();
  group_starts_.pop();
  Pad(start);
  return true;
}

void CTelvoOStream::Pad(uint64_t start) {
  for (uint32_t n = PaddingOf(buffer_.Size() - start); n != 0; --n) Write(uint8_t{0});
}

CTelvoOStream& WriteControllerStateRecord(CTelvoOStream& stream, const ControllerStateRecord& record) {
  stream.BeginBlock();
  stream.Write(kPlaceholder).Write(record.Kind);
  switch (record.Kind) {
    case kControllerDataState:
      WriteControllerDataRecord(stream, record.Data);
      break;
    case kSyncPointState:
      stream.BeginBlock();
      stream.Write(kPlaceholder).Write(record.SyncPoint.Id);
      stream.EndBlock();
      break;
    case kConnectivityState:
      stream.BeginBlock();
      stream.Write(kPlaceholder).Write(record.Connectivity.ControllerNumber).Write(record.Connectivity.Flags);
      stream.EndBlock();
      break;
    default:
      break;
  }
  stream.EndBlock();
  return stream;
}

CTelvoOStream& WriteControllerDataRecord(CTelvoOStream& stream, const ControllerDataRecord& record) {
  stream.BeginBlock();
  stream.Write(kPlaceholder).Write(record.ControllerNumber).Write(record.Buttons);
  stream.Write(record.LX).Write(record.LY).Write(record.RX).Write(record.RY);
  stream.Write(record.L2Analog).Write(record.R2Analog).Write(uint16_t{0});
  WriteTouchDataList(stream, record.TouchData);
  stream.EndBlock();
  return stream;
}

CTelvoOStream& WriteTouchDataList(CTelvoOStream& stream, const std::list<TouchDataRecord>& list) {
  stream.BeginAlignedGroup();
  for (const TouchDataRecord& touch : list) {
    stream.BeginBlock();
    stream.Write(kPlaceholder).Write(touch.Timestamp);
    stream.BeginAlignedGroup();
    for (const TouchPointRecord& point : touch.TouchPoints) WriteTouchPointRecord(stream, point);
    stream.EndAlignedGroup();
    stream.Write(kListEnd);
    stream.EndBlock();
  }
  stream.EndAlignedGroup();
  stream.Write(kListEnd);
  return stream;
}

CTelvoOStream& WriteTouchPointRecord(CTelvoOStream& stream, const TouchPointRecord& record) {
  stream.BeginBlock();
  stream.Write(kPlaceholder).Write(record.Id);
  stream.Write(uint8_t{0}).Write(uint8_t{0}).Write(uint8_t{0});
  stream.Write(record.X).Write(record.Y);
  stream.EndBlock();
  return stream;
}

CTelvoIStream& ReadControllerStateRecord(CTelvoIStream& stream, ControllerStateRecord& record) {
  stream.BeginBlock();
  stream.Read(record.Size).Read(record.Kind);
  switch (record.Kind) {
    case kControllerDataState:
      ReadControllerDataRecord(stream, record.Data);
      break;
    case kSyncPointState:
      ReadSyncPointRecord(stream, record.SyncPoint);
      break;
    case kConnectivityState:
      ReadControllerConnectivityRecord(stream, record.Connectivity);
      break;
    default:
      break;
  }
  stream.EndBlock();
  return stream;
}

CTelvoIStream& ReadControllerDataRecord(CTelvoIStream& stream, ControllerDataRecord& record) {
  stream.BeginBlock();
  const size_t start = stream.Available();
  stream.Read(record.Size).Read(record.ControllerNumber).Read(record.Buttons);
  stream.Read(record.LX).Read(record.LY).Read(record.RX).Read(record.RY);
  stream.Read(record.L2Analog).Read(record.R2Analog).Read(record.Reserved);
  // A block that ends with its fixed fields has no touch list, not even its terminator.
  if (start - stream.Available() != record.Size) ReadTouchDataList(stream, record.TouchData);
  stream.EndBlock();
  return stream;
}

CTelvoIStream& ReadTouchDataList(CTelvoIStream& stream, std::list<TouchDataRecord>& list) {
  list.clear();
  while (!stream.failed()) {
    uint32_t size = 0;
    if (!stream.Peek(size) || size == kListEnd) {
      stream.Skip(sizeof kListEnd);
      break;
    }
    TouchDataRecord& touch = list.emplace_back();
    stream.BeginBlock();
    stream.Read(touch.Size).Read(touch.Timestamp);
    ReadTouchPointList(stream, touch.TouchPoints);
    stream.EndBlock();
  }
  return stream;
}

CTelvoIStream& ReadTouchPointList(CTelvoIStream& stream, std::list<TouchPointRecord>& list) {
  list.clear();
  while (!stream.failed()) {
    uint32_t size = 0;
    if (!stream.Peek(size) || size == kListEnd) break;
    ReadTouchPointRecord(stream, list.emplace_back());
  }
  if (!stream.failed()) stream.Skip(sizeof kListEnd);
  return stream;
}

CTelvoIStream& ReadTouchPointRecord(CTelvoIStream& stream, TouchPointRecord& record) {
  stream.BeginBlock();
  stream.Read(record.Size).Read(record.Id);
  ReadTouchPointReserved(stream, record);
  stream.Read(record.X).Read(record.Y);
  stream.EndBlock();
  return stream;
}

CTelvoIStream& ReadTouchPointReserved(CTelvoIStream& stream, TouchPointRecord& record) {
  for (uint8_t& byte : record.Reserved) stream.Read(byte);
  return stream;
}

CTelvoIStream& ReadSyncPointRecord(CTelvoIStream& stream, SyncPointRecord& record) {
  stream.BeginBlock();
  stream.Read(record.Size).Read(record.Id);
  stream.EndBlock();
  return stream;
}

CTelvoIStream& ReadControllerConnectivityRecord(CTelvoIStream& stream, ControllerConnectivityRecord& record) {
  stream.BeginBlock();
  stream.Read(record.Size).Read(record.ControllerNumber).Read(record.Flags);
  stream.EndBlock();
  return stream;
}

DecodedControllerState DecodeControllerState(const std::vector<uint8_t>& bytes) {
  CByteBuffer buffer(bytes);
  CTelvoIStream stream(buffer);
  DecodedControllerState decoded;

  uint64_t timestamp = 0;
  stream.Read(timestamp);
  if (!stream.failed()) decoded.Timestamp = timestamp;

  // A kind that cannot be read must match no kind.
  ControllerStateRecord record;
  record.Kind = 0xFFFFFFFF;
  ReadControllerStateRecord(stream, record);
  if (stream.failed()) return decoded;
  decoded.Record = std::move(record);
  decoded.ExtraData = stream.Available() != 0;
  return decoded;
}

std::vector<uint8_t> EncodeControllerState(uint64_t timestamp, const ControllerStateRecord& record) {
  CByteBuffer buffer;
  CTelvoOStream stream(buffer);
  stream.Write(timestamp);
  WriteControllerStateRecord(stream, record);
  return std::vector<uint8_t>(buffer.Data(), buffer.Data() + buffer.Available());
}

}  // namespace qv
