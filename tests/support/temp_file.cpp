#include "support/temp_file.h"

#include <windows.h>

#include <atomic>
#include <stdexcept>

#include "com/handle.h"

TempFile::TempFile(const std::string& text) {
  static std::atomic<unsigned> count = 0;
  wchar_t folder[MAX_PATH + 1] = {};
  if (!GetTempPathW(MAX_PATH + 1, folder)) throw std::runtime_error("no folder for temporary files");
  path_ = std::wstring(folder) + L"hexvane-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
          std::to_wstring(count++) + L".yaml";
  const com::Handle file(
      CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  DWORD written = 0;
  if (!file || !WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ||
      written != text.size()) {
    throw std::runtime_error("cannot write a temporary file");
  }
}

TempFile::~TempFile() { DeleteFileW(path_.c_str()); }
