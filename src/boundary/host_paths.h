// Host files as a target reads them, and targets as the network knows them. Nothing here keeps state or talks to the
// server, so any thread may call it.
#pragma once

#include <winsock2.h>

#include <string>
#include <string_view>

#include "idl/enums_process.h"
#include "idl/target.h"

namespace qv {

// The target path of a host file: "/host/" followed by the path with its environment references expanded and each
// existing component spelled as on disk, for example X:/Dir/file.pkg gives /host/X:\Dir\file.pkg. Never fails: a
// reference that cannot be expanded, or a component that does not exist, stays as the client wrote it.
std::wstring MapHostPath(std::wstring path);

// MapHostPath of a path that may be absent: the empty text stays empty.
std::wstring MapOptionalHostPath(const std::wstring& path);

// What a path on `device` starts with: empty for DEVICE_RAW, the target's own file system; "/host/" for any other
// value.
std::wstring DevicePathPrefix(eDevice device);

// Expands `text` until an expansion changes nothing, at most `max_rounds` times; after that it holds the input of the
// last round. False, with `text` empty, when an expansion fails.
bool ExpandEnvironmentUntilStable(std::wstring& text, unsigned int max_rounds);

// Every separator becomes a backslash and each component the first entry of a directory search for the path up to it,
// wildcards included. "." and ".." stay as written and are not looked up; nor is the root (a drive, a long-path drive,
// a long-path share or the empty text), which is kept as given. One search for each component below the root, except
// where the path up to it is too long to name any file.
std::wstring NormalizeHostPath(const std::wstring& path);

// Splits at the last slash or backslash: `leaf` is what follows it, possibly empty. False for a root, which has no
// parent: the empty text, a text without separator, a long-path drive root (\\?\C: or \\?\C:\) and a long-path share
// (\\?\UNC\server\share). `parent` and `leaf` are written only when it returns true.
bool SplitLastPathComponent(const std::wstring& path, std::wstring& parent, std::wstring& leaf);

// The last element of a path: what follows its last slash or backslash, or the whole path without one.
std::wstring_view LastPathElement(std::wstring_view path);

// The first IPv4 address of the target's host name, with port 0. A failure to read the name is returned as the target
// reported it; a failure to resolve it as an HXAPI_SYSTEM_ERRNO_ code. Neither sets error information. May block on the
// network.
HRESULT GetTargetIPv4Address(ITarget* target, sockaddr_in* address);

}  // namespace qv
