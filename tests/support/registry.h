#pragma once

#include <windows.h>

#include <optional>
#include <string>

// Both take a path below the hive's Software\Classes.
bool ClassesKeyExists(HKEY hive, const std::wstring& path);
std::optional<std::wstring> ClassesValue(HKEY hive, const std::wstring& path, const wchar_t* name = L"");
