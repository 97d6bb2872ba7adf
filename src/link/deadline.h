#pragma once

#include <windows.h>

#include <algorithm>
#include <chrono>

namespace qv {

using Deadline = std::chrono::steady_clock::time_point;

inline constexpr Deadline kNoDeadline = Deadline::max();

inline Deadline DeadlineAfter(std::chrono::milliseconds wait) { return std::chrono::steady_clock::now() + wait; }

// The time-out for a Win32 wait that is to end at `deadline`: 0 once it has passed, INFINITE for kNoDeadline.
inline DWORD MillisecondsUntil(Deadline deadline) {
  if (deadline == kNoDeadline) return INFINITE;
  const Deadline now = std::chrono::steady_clock::now();
  if (deadline <= now) return 0;
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
  return static_cast<DWORD>(std::min<long long>(left.count(), INFINITE - 1));
}

}  // namespace qv
