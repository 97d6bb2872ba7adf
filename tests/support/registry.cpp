#include "support/registry.h"

namespace {

std::wstring InClasses(const std::wstring& path) { return L"Software\\Classes\\" + path; }

}  // namespace

bool ClassesKeyExists(HKEY hive, const std::wstring& path) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(hive, InClasses(path).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

std::optional<std::wstring> ClassesValue(HKEY hive, const std::wstring& path, const wchar_t* name) {
  wchar_t text[1024];
  DWORD size = sizeof text;
  if (RegGetValueW(hive, InClasses(path).c_str(), name, RRF_RT_REG_SZ, nullptr, text, &size)) return std::nullopt;
  return text;
}
