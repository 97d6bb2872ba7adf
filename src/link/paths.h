// Paths on the host.

#pragma once

#include <string>

// The text before the last separator, which may be a slash or a backslash. A root stays a root: "C:\file" gives "C:\"
// and "\file" gives "\". A path without a separator comes back unchanged.
std::wstring ParentDirectory(const std::wstring& path);

// True for directories too; false for a null path.
bool FileExists(const wchar_t* path);
