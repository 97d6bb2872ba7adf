#pragma once

#include <windows.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "com/handle.h"
#include "link/deadline.h"

namespace qv {

// The client end of a byte pipe, opened once. One thread may read while another writes. No operation returns while
// the kernel still owns its buffer.
class CNamedPipe {
 public:
  // Waits up to `timeout` for a free instance of the pipe (`name` has no "\\.\pipe\" prefix), and refuses one whose
  // owner is not trusted. `close_event` is borrowed and may be null: while it is set, nothing here waits.
  bool Open(const std::wstring& name, std::chrono::milliseconds timeout, HANDLE close_event);

  // No Read or Write may be in progress.
  void Close();

  bool IsOpen() const { return static_cast<bool>(pipe_); }

  // From now on, a Read or Write that has to wait fails, the ones in progress included. For any thread.
  void CancelWaits();

  // True when exactly `count` bytes were moved. After a failure the position in the stream is unknown.
  bool Read(void* destination, size_t count, Deadline deadline);
  bool Write(const void* source, size_t count, Deadline deadline);

  // What has been read ahead and not yet taken by Read: the next bytes of the stream. For the reading thread.
  std::span<const uint8_t> ReadAhead() const { return unread_; }

 private:
  // One pipe operation each. They return the bytes moved, which is 0 only on failure.
  size_t ReadSome(uint8_t* destination, size_t limit, Deadline deadline);
  size_t WriteSome(const uint8_t* source, size_t limit, Deadline deadline);

  // Sees through an operation whose start returned `completed`. Returns its Win32 error.
  DWORD Finish(BOOL completed, OVERLAPPED& operation, DWORD& moved, Deadline deadline, const wchar_t* direction);

  com::Handle pipe_;
  com::Handle write_event_;
  com::Handle read_event_;
  com::Handle cancel_event_;
  HANDLE close_event_ = nullptr;

  // Small reads are served from here, so that a burst of frames costs one pipe operation and not two for each.
  std::vector<uint8_t> read_ahead_;
  std::span<const uint8_t> unread_;
};

}  // namespace qv
