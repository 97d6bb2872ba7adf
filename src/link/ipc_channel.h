#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>

#include "com/sync.h"
#include "link/byte_buffer.h"
#include "link/deadline.h"
#include "link/named_pipe.h"

namespace qv {

// In front of every message body on the pipe, in both directions.
struct FrameHeader {
  uint32_t Marker = 0;
  uint32_t BodyLength = 0;
  uint64_t Reserved = 0;
};
static_assert(sizeof(FrameHeader) == 16);

// Carries whole messages over one pipe, opened once, and is the stream that messages read from and write to. Any
// number of threads may write; one thread reads.
//
// A channel that is never opened costs no kernel object and is a codec over memory: see LoadBody and BuiltBody.
class CIPCChannel {
 public:
  static constexpr size_t kLargestBody = UINT32_MAX;

  // As CNamedPipe::Open. Call it before other threads get at the channel.
  bool Open(const std::wstring& name, std::chrono::milliseconds timeout, HANDLE close_event = nullptr);

  // Makes every present and future BeginRead, BeginWrite and EndWrite fail. For any thread; it does not wait.
  void Abort();

  // Aborts, waits for a writer to let go and closes the pipe. For the reading thread.
  void Close();

  // False once the channel was aborted or a write to the pipe has failed.
  bool IsOpen() const { return open_; }

  // Takes the write lock and starts an empty body; false, without the lock, when the channel was aborted. The lock is
  // held until EndWrite or CancelWrite.
  bool BeginWrite();

  // False when the body would be too large to frame; EndWrite then sends nothing.
  bool WriteBytes(const void* source, size_t count) {
    if (count > kLargestBody - send_buffer_.Size()) {
      too_large_ = true;
      return false;
    }
    send_buffer_.Append(source, count);
    return true;
  }

  // Sends the body as one frame. When the pipe fails, a part of the frame may have gone out: nothing more is written,
  // and the reader fails once it has taken what had already arrived.
  bool EndWrite(Deadline deadline = kNoDeadline);

  // Sends nothing.
  void CancelWrite();

  // Waits for one whole frame and makes its body the current one. After a failure the channel is of no more use.
  bool BeginRead(Deadline deadline = kNoDeadline);

  // True when the next frame has arrived whole, so that BeginRead will not wait. For the reading thread.
  bool HasWholeFrame() const;

  // False, with nothing taken, when fewer than `count` bytes of the current body are left.
  bool ReadBytes(void* destination, size_t count) { return receive_buffer_.Read(destination, count); }
  uint32_t BytesLeft() const { return static_cast<uint32_t>(receive_buffer_.Available()); }

  // Goes back to the first byte of the current body.
  void RestartRead() { receive_buffer_.Rewind(); }

  // Discards what is left of the current body.
  void EndRead() { receive_buffer_.Clear(); }

  // Makes `body` the current body, as if it had been received.
  void LoadBody(std::span<const uint8_t> body);

  // What WriteBytes has gathered since construction or BeginWrite.
  std::span<const uint8_t> BuiltBody() const { return {send_buffer_.Data(), send_buffer_.Available()}; }

 private:
  bool WriteFrame(Deadline deadline);
  bool ReadBody(size_t length, Deadline deadline);

  CNamedPipe pipe_;
  std::atomic<bool> open_ = false;
  std::atomic<bool> aborted_ = false;

  com::Mutex write_mutex_;  // Guards the two members below and the writing side of the pipe.
  CByteBuffer send_buffer_;
  bool too_large_ = false;

  CByteBuffer receive_buffer_;
};

}  // namespace qv
