#include "link/paths.h"

#include <windows.h>

std::wstring ParentDirectory(const std::wstring& path) {
  const size_t separator = path.find_last_of(L"\\/");
  if (separator == std::wstring::npos) return path;

  std::wstring parent = path.substr(0, separator == 0 ? 1 : separator);
  // A bare "C:" would mean that drive's current directory, not its root.
  if (parent.size() > 1 && parent.back() == L':') parent += L'\\';
  return parent;
}

bool FileExists(const wchar_t* path) { return path && GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }
