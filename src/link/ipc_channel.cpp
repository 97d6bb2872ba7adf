#include "link/ipc_channel.h"

#include <algorithm>
#include <boost/numeric/conversion/cast.hpp>
#include <cstring>
#include <mutex>
#include <new>

#include "link/logger.h"

namespace qv {
namespace {

// An announced length is believed up to this size, and beyond it up to a multiple of what has really arrived.
constexpr size_t kTrustedLength = 256 * 1024;
constexpr size_t kTrustFactor = 16;

// The size that a body of `length` bytes grows to next. The steps are counted down from the length, so that the last
// one is exact and copies only a small part of the body.
size_t NextBodySize(size_t length, size_t received, size_t capacity) {
  const size_t limit = std::max({kTrustedLength, capacity, received * kTrustFactor});
  size_t size = length;
  while (size > limit) size = (size + kTrustFactor - 1) / kTrustFactor;
  return size;
}

}  // namespace

bool CIPCChannel::Open(const std::wstring& name, std::chrono::milliseconds timeout, HANDLE close_event) {
  open_ = pipe_.Open(name, timeout, close_event);
  return open_;
}

void CIPCChannel::Abort() {
  open_ = false;
  aborted_ = true;
  pipe_.CancelWaits();
}

void CIPCChannel::Close() {
  Abort();
  std::lock_guard lock(write_mutex_);
  pipe_.Close();
}

bool CIPCChannel::BeginWrite() {
  std::unique_lock lock(write_mutex_);
  if (aborted_) return false;
  send_buffer_.Clear();
  too_large_ = false;
  lock.release();
  return true;
}

bool CIPCChannel::EndWrite(Deadline deadline) {
  std::lock_guard lock(write_mutex_, std::adopt_lock);
  if (too_large_ || !open_) return false;
  if (WriteFrame(deadline)) return true;
  open_ = false;
  pipe_.CancelWaits();
  return false;
}

void CIPCChannel::CancelWrite() { write_mutex_.unlock(); }

// Header and body are two writes: to a server that reads its end in message mode, one write would be one message.
bool CIPCChannel::WriteFrame(Deadline deadline) {
  const FrameHeader header{.BodyLength = boost::numeric_cast<uint32_t>(send_buffer_.Available())};
  if (!pipe_.Write(&header, sizeof header, deadline)) {
    Log(kLogPipeFailure, L"Failed to write IPC message header");
    return false;
  }
  if (!pipe_.Write(send_buffer_.Data(), header.BodyLength, deadline)) {
    Log(kLogPipeFailure, L"Failed to write IPC message body");
    return false;
  }
  return true;
}

bool CIPCChannel::BeginRead(Deadline deadline) {
  receive_buffer_.Clear();
  FrameHeader header;
  return !aborted_ && pipe_.Read(&header, sizeof header, deadline) && header.Marker == 0 &&
         ReadBody(header.BodyLength, deadline);
}

bool CIPCChannel::HasWholeFrame() const {
  const std::span<const uint8_t> ahead = pipe_.ReadAhead();
  FrameHeader header;
  if (ahead.size() < sizeof header) return false;
  std::memcpy(&header, ahead.data(), sizeof header);
  return ahead.size() - sizeof header >= header.BodyLength;
}

bool CIPCChannel::ReadBody(size_t length, Deadline deadline) {
  try {
    while (receive_buffer_.Size() < length) {
      const size_t received = receive_buffer_.Size();
      const size_t count = NextBodySize(length, received, receive_buffer_.Capacity()) - received;
      if (!pipe_.Read(receive_buffer_.Extend(count), count, deadline)) return false;
    }
    return true;
  } catch (const std::bad_alloc&) {
    Log(kLogFailure, L"Out of memory for an IPC message of ", length, L" bytes");
    return false;
  }
}

void CIPCChannel::LoadBody(std::span<const uint8_t> body) {
  receive_buffer_.Clear();
  receive_buffer_.Append(body.data(), body.size());
}

}  // namespace qv
