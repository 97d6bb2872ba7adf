#include "link/thread.h"

#include <bit>
#include <memory>

#include "com/error.h"

namespace qv {
namespace {

using ModuleReference = std::unique_ptr<HINSTANCE__, decltype(&FreeLibrary)>;

struct ThreadStart {
  ModuleReference module;
  std::function<void()> body;
};

ModuleReference ReferenceThisModule() {
  static const wchar_t kAddressInModule = 0;
  HMODULE module = nullptr;
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, &kAddressInModule, &module)) {
    com::ThrowLastError();
  }
  return {module, &FreeLibrary};
}

DWORD WINAPI RunThread(void* parameter) {
  std::unique_ptr<ThreadStart> start(static_cast<ThreadStart*>(parameter));
  start->body();
  const HMODULE module = start->module.release();
  start.reset();
  // A plain FreeLibrary could unmap the code that it has to return to.
  FreeLibraryAndExitThread(module, 0);
}

}  // namespace

CThread::CThread(std::function<void()> body) {
  auto start = std::make_unique<ThreadStart>(ReferenceThisModule(), std::move(body));
  handle_.reset(CreateThread(nullptr, 0, RunThread, start.get(), 0, &id_));
  if (!handle_) com::ThrowLastError();
  start.release();  // The thread owns it now.
}

void CThread::Join() const {
  if (handle_ && !IsCurrent()) WaitForSingleObject(handle_.get(), INFINITE);
}

bool IsProcessExiting() {
  // The function is documented, but no header declares it.
  static const auto shutdown_in_progress =
      std::bit_cast<BOOLEAN(NTAPI*)()>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlDllShutdownInProgress"));
  return shutdown_in_progress && shutdown_in_progress();
}

}  // namespace qv
