#pragma once

#include <windows.h>

#include <system_error>

#include "com/handle.h"

namespace qv {

// An unnamed manual-reset event that is not signalled. Throws std::system_error.
inline com::Handle CreateManualResetEvent() {
  com::Handle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  if (!event) throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "CreateEvent");
  return event;
}

inline bool IsSignalled(HANDLE object) { return WaitForSingleObject(object, 0) == WAIT_OBJECT_0; }

}  // namespace qv
