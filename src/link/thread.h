#pragma once

#include <windows.h>

#include <functional>

#include "com/handle.h"

namespace qv {

// A thread that keeps this module loaded until its last instruction, so that it may outlive its owner. Destroying the
// object does not wait for the thread.
class CThread {
 public:
  CThread() = default;

  // `body` must not throw. Throws com::Error when the thread cannot be started.
  explicit CThread(std::function<void()> body);

  bool IsCurrent() const { return id_ == GetCurrentThreadId(); }

  // Waits for the end of the thread; any number of threads may. Does nothing on the thread itself, or without one.
  void Join() const;

 private:
  com::Handle handle_;
  DWORD id_ = 0;
};

// True once the system has ended every other thread of the process, wherever it stood: nothing will answer any more,
// and a lock may stay taken for good.
bool IsProcessExiting();

}  // namespace qv
