// What the process holds of the system: memory, threads and handles.
#pragma once

#include <cstddef>
#include <iosfwd>

struct Footprint {
  size_t private_bytes = 0;  // GetProcessMemoryInfo
  size_t threads = 0;        // A Toolhelp snapshot
  // The system's list of handles (NtQuerySystemInformation). Wine's GetProcessHandleCount always gives 0.
  size_t handles = 0;
};

// The threads of this process, from a Toolhelp snapshot.
size_t ThreadCount();

Footprint MeasureFootprint();

// Measures until threads and handles are no more than in `before`, or a while has passed: the threads of a connection,
// and the handles they hold, may end a moment after the connection does. So `before` itself may still count one that
// was ending; a leak shows as more, never as fewer.
Footprint SettledFootprint(const Footprint& before);

std::ostream& operator<<(std::ostream& stream, const Footprint& footprint);
