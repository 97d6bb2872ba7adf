// A DLL for the link's tests of what happens when a module is unloaded.

#include "link/thread.h"

namespace {

void (*at_detach)() = nullptr;

}  // namespace

extern "C" {

__declspec(dllexport) void CallAtDetach(void (*callback)()) { at_detach = callback; }

// Starts a thread that nobody owns, and that ends when the event is set.
__declspec(dllexport) void RunThreadUntil(HANDLE event) {
  qv::CThread([event] { WaitForSingleObject(event, INFINITE); });
}

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
  if (reason == DLL_PROCESS_DETACH && at_detach) at_detach();
  return TRUE;
}
}
