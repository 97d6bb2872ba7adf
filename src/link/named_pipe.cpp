#include "link/named_pipe.h"

#include <algorithm>
#include <cstring>
#include <iomanip>

#include "link/event.h"
#include "link/logger.h"
#include "link/pipe_owner.h"

namespace qv {
namespace {

// Each pipe operation is a call to whatever keeps the pipe, which a loaded machine makes wait: a stream is read in
// pieces as large as a pipe's usual buffer.
constexpr size_t kReadAheadSize = 64 * 1024;
constexpr size_t kLargestOperation = 1 << 30;

// WaitNamedPipe cannot be interrupted, so it is called for this long at a time.
constexpr DWORD kWaitSliceMs = 100;

com::Handle OpenFreeInstance(const std::wstring& path, Deadline deadline, HANDLE close_event) {
  const auto may_wait = [&] { return MillisecondsUntil(deadline) != 0 && !(close_event && IsSignalled(close_event)); };
  for (;;) {
    // A time-out of 0 would mean the server's default.
    if (!WaitNamedPipeW(path.c_str(), std::clamp<DWORD>(MillisecondsUntil(deadline), 1, kWaitSliceMs))) {
      const DWORD error = GetLastError();
      if (error == ERROR_SEM_TIMEOUT && may_wait()) continue;
      Log(kLogPipeFailure, L"Failed to wait for read pipe ", path, error);
      return {};
    }
    // At identification level the other end can learn who we are, but cannot act as us.
    com::Handle pipe(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                 FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr));
    if (pipe) return pipe;
    const DWORD error = GetLastError();
    if (error == ERROR_PIPE_BUSY && may_wait()) continue;  // Another client took the instance first.
    Log(kLogPipeFailure, L"Failed to create read pipe ", path, error);
    return {};
  }
}

}  // namespace

bool CNamedPipe::Open(const std::wstring& name, std::chrono::milliseconds timeout, HANDLE close_event) {
  const std::wstring path = LR"(\\.\pipe\)" + name;
  com::Handle pipe = OpenFreeInstance(path, DeadlineAfter(timeout), close_event);
  if (!pipe) return false;
  if (!HasTrustedOwner(pipe.get())) {
    Log(kLogFailure, L"Refused a pipe of another user ", path);
    return false;
  }
  write_event_ = CreateManualResetEvent();
  read_event_ = CreateManualResetEvent();
  cancel_event_ = CreateManualResetEvent();
  close_event_ = close_event;
  read_ahead_.resize(kReadAheadSize);
  pipe_ = std::move(pipe);
  return true;
}

void CNamedPipe::Close() {
  if (!pipe_) return;
  const auto handle = reinterpret_cast<uintptr_t>(pipe_.get());
  pipe_.reset();
  Log(kLogTraffic, L"Close pipe, Handle ", std::hex, std::uppercase, std::setfill(L'0'), std::setw(16), handle);
}

void CNamedPipe::CancelWaits() {
  if (cancel_event_) SetEvent(cancel_event_.get());
}

bool CNamedPipe::Read(void* destination, size_t count, Deadline deadline) {
  std::span wanted(static_cast<uint8_t*>(destination), count);
  while (!wanted.empty()) {
    size_t moved = 0;
    if (unread_.empty() && wanted.size() >= read_ahead_.size()) {
      moved = ReadSome(wanted.data(), wanted.size(), deadline);
    } else {
      if (unread_.empty()) unread_ = {read_ahead_.data(), ReadSome(read_ahead_.data(), read_ahead_.size(), deadline)};
      moved = std::min(wanted.size(), unread_.size());
      std::memcpy(wanted.data(), unread_.data(), moved);
      unread_ = unread_.subspan(moved);
    }
    if (moved == 0) return false;
    wanted = wanted.subspan(moved);
  }
  return true;
}

bool CNamedPipe::Write(const void* source, size_t count, Deadline deadline) {
  std::span left(static_cast<const uint8_t*>(source), count);
  while (!left.empty()) {
    const size_t moved = WriteSome(left.data(), left.size(), deadline);
    if (moved == 0) return false;
    left = left.subspan(moved);
  }
  return true;
}

size_t CNamedPipe::ReadSome(uint8_t* destination, size_t limit, Deadline deadline) {
  const auto count = static_cast<DWORD>(std::min(limit, kLargestOperation));
  DWORD moved = 0;
  // A read can succeed with nothing when the other end wrote nothing.
  while (moved == 0) {
    OVERLAPPED operation{};
    operation.hEvent = read_event_.get();
    const BOOL completed = ReadFile(pipe_.get(), destination, count, &moved, &operation);
    const DWORD error = Finish(completed, operation, moved, deadline, L"read");
    if (error == ERROR_SUCCESS) continue;
    if (error != ERROR_OPERATION_ABORTED) {
      Log(error == ERROR_BROKEN_PIPE ? kLogTraffic : kLogPipeFailure, L"Failed to read IPC data ", error);
    }
    return 0;
  }
  return moved;
}

size_t CNamedPipe::WriteSome(const uint8_t* source, size_t limit, Deadline deadline) {
  const auto count = static_cast<DWORD>(std::min(limit, kLargestOperation));
  DWORD moved = 0;
  OVERLAPPED operation{};
  operation.hEvent = write_event_.get();
  const BOOL completed = WriteFile(pipe_.get(), source, count, &moved, &operation);
  const DWORD error = Finish(completed, operation, moved, deadline, L"write");
  if (error == ERROR_SUCCESS) return moved;
  if (error != ERROR_OPERATION_ABORTED) Log(kLogPipeFailure, L"Failed to write IPC data ", error);
  return 0;
}

DWORD CNamedPipe::Finish(BOOL completed, OVERLAPPED& operation, DWORD& moved, Deadline deadline,
                         const wchar_t* direction) {
  if (completed) return ERROR_SUCCESS;
  if (const DWORD error = GetLastError(); error != ERROR_IO_PENDING) return error;

  const HANDLE events[] = {operation.hEvent, cancel_event_.get(), close_event_};
  const DWORD woken = WaitForMultipleObjects(close_event_ ? 3 : 2, events, FALSE, MillisecondsUntil(deadline));
  if (woken == WAIT_FAILED) Log(kLogFailure, L"Failed waiting for ", direction, L" to complete ", GetLastError());
  if (woken != WAIT_OBJECT_0) CancelIoEx(pipe_.get(), &operation);
  // Waits even when there was nothing left to cancel: the buffer is the kernel's until the result is in.
  return GetOverlappedResult(pipe_.get(), &operation, &moved, TRUE) ? ERROR_SUCCESS : GetLastError();
}

}  // namespace qv
