#pragma once

#include <windows.h>

#include "com/error.h"
#include "com/handle.h"

namespace qv {

// An unnamed manual-reset event that is not signalled. Throws com::Error.
inline com::Handle CreateManualResetEvent() {
  com::Handle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  if (!event) com::ThrowLastError();
  return event;
}

inline bool IsSignalled(HANDLE object) { return WaitForSingleObject(object, 0) == WAIT_OBJECT_0; }

}  // namespace qv
