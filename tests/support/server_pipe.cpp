#include "support/server_pipe.h"

#include <sddl.h>
#include <winternl.h>

#include <memory>
#include <mutex>

#include "link/event.h"

namespace stand_in {
namespace {

constexpr DWORD kPipeBufferSize = 64 * 1024;

com::Handle CreateInstance(const std::wstring& name, const std::wstring& owner) {
  SECURITY_ATTRIBUTES security{sizeof security, nullptr, FALSE};
  const bool described =
      owner.empty() || ConvertStringSecurityDescriptorToSecurityDescriptorW((L"O:" + owner).c_str(), SDDL_REVISION_1,
                                                                            &security.lpSecurityDescriptor, nullptr);
  const std::unique_ptr<void, decltype(&LocalFree)> descriptor(security.lpSecurityDescriptor, &LocalFree);
  com::Handle pipe;
  if (described) {
    pipe.reset(CreateNamedPipeW((LR"(\\.\pipe\)" + name).c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED,
                                PIPE_TYPE_BYTE, PIPE_UNLIMITED_INSTANCES, kPipeBufferSize, kPipeBufferSize, 0,
                                &security));
  }
  if (!pipe) com::ThrowLastError();
  return pipe;
}

OVERLAPPED OperationOn(const com::Handle& event) {
  OVERLAPPED operation{};
  operation.hEvent = event.get();
  return operation;
}

}  // namespace

Bytes Frame(const Bytes& body) {
  Bytes frame;
  frame.U32(0).U32(static_cast<uint32_t>(body.size())).U64(0).Raw(body);
  return frame;
}

ServerPipe::ServerPipe(const std::wstring& name, const std::wstring& owner)
    : close_event_(qv::CreateManualResetEvent()),
      read_event_(qv::CreateManualResetEvent()),
      write_event_(qv::CreateManualResetEvent()),
      pipe_(CreateInstance(name, owner)) {}

bool ServerPipe::Accept(DWORD timeout_ms) {
  std::lock_guard lock(read_mutex_);
  if (!pipe_) return false;
  OVERLAPPED operation = OperationOn(read_event_);
  const BOOL completed = ConnectNamedPipe(pipe_.get(), &operation);
  // The client may have come, and even gone again, before this call.
  if (!completed && (GetLastError() == ERROR_PIPE_CONNECTED || GetLastError() == ERROR_NO_DATA)) return true;
  return Finish(completed, operation, timeout_ms).has_value();
}

bool ServerPipe::Read(std::span<uint8_t> bytes) {
  std::lock_guard lock(read_mutex_);
  while (pipe_ && !bytes.empty()) {
    OVERLAPPED operation = OperationOn(read_event_);
    const auto size = static_cast<DWORD>(bytes.size());
    const auto moved = Finish(ReadFile(pipe_.get(), bytes.data(), size, nullptr, &operation), operation);
    if (!moved) return false;
    bytes = bytes.subspan(*moved);
  }
  return bytes.empty();
}

bool ServerPipe::Write(std::span<const uint8_t> bytes) {
  std::lock_guard lock(write_mutex_);
  OVERLAPPED operation = OperationOn(write_event_);
  const auto size = static_cast<DWORD>(bytes.size());
  return pipe_ && Finish(WriteFile(pipe_.get(), bytes.data(), size, nullptr, &operation), operation) == size;
}

std::optional<Bytes> ServerPipe::ReadFrame() {
  Bytes header, body;
  if (!Read(header.Zeros(16)) || header.U32At(0) != 0 || header.U64At(8) != 0) return std::nullopt;
  if (!Read(body.Zeros(header.U32At(4)))) return std::nullopt;
  return body;
}

void ServerPipe::Close() {
  SetEvent(close_event_.get());
  std::lock_guard read_lock(read_mutex_);
  std::lock_guard write_lock(write_mutex_);
  pipe_.reset();
}

bool ServerPipe::IsConnected() {
  // The pipe's own state, not what the thread that reads it has noticed so far.
  constexpr ULONG kConnectedState = 3;
  std::lock_guard lock(write_mutex_);
  FILE_PIPE_LOCAL_INFORMATION information{};
  IO_STATUS_BLOCK status{};
  return pipe_ &&
         NtQueryInformationFile(pipe_.get(), &status, &information, sizeof information, FilePipeLocalInformation) ==
             0 &&
         information.NamedPipeState == kConnectedState;
}

std::optional<DWORD> ServerPipe::Finish(BOOL completed, OVERLAPPED& operation, DWORD timeout_ms) {
  if (!completed) {
    if (GetLastError() != ERROR_IO_PENDING) return std::nullopt;
    const HANDLE events[] = {operation.hEvent, close_event_.get()};
    if (WaitForMultipleObjects(2, events, FALSE, timeout_ms) != WAIT_OBJECT_0) CancelIoEx(pipe_.get(), &operation);
  }
  DWORD moved = 0;
  if (!GetOverlappedResult(pipe_.get(), &operation, &moved, TRUE)) return std::nullopt;
  return moved;
}

}  // namespace stand_in
