#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string>

#include "com/handle.h"
#include "com/sync.h"
#include "support/bytes.h"

namespace stand_in {

// A body with its frame header in front.
Bytes Frame(const Bytes& body);

// The server's end of one instance of a named pipe. One thread reads; any thread may write or close.
class ServerPipe {
 public:
  // `name` has no "\\.\pipe\" prefix. `owner` is a SID in SDDL form, or empty for default security. Throws
  // com::Error.
  explicit ServerPipe(const std::wstring& name, const std::wstring& owner = L"");

  // Each of these waits, and fails once either end is closed.
  bool Accept(DWORD timeout_ms = INFINITE);
  bool Read(std::span<uint8_t> bytes);
  bool Write(std::span<const uint8_t> bytes);

  // The body of the next frame. A header that is not exactly as the protocol has it counts as the end of the pipe.
  std::optional<Bytes> ReadFrame();

  // Returns when the handle is closed. What was written before can still be read by the client.
  void Close();

  // True while a client has this end's other end open: not before it has come, nor once either end has closed it,
  // however much of what it wrote is still to be read.
  bool IsConnected();

  // For questions about the client, while nobody closes the pipe.
  HANDLE handle() const { return pipe_.get(); }

 private:
  // The bytes moved by an operation whose start returned `completed`, or nothing on failure.
  std::optional<DWORD> Finish(BOOL completed, OVERLAPPED& operation, DWORD timeout_ms = INFINITE);

  const com::Handle close_event_;
  const com::Handle read_event_;
  const com::Handle write_event_;
  com::Mutex read_mutex_;  // Either one keeps pipe_ from being closed.
  com::Mutex write_mutex_;
  com::Handle pipe_;
};

}  // namespace stand_in
