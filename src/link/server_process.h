// Finding and starting the Hexvane server of the current user.

#pragma once

#include <windows.h>

#include <chrono>
#include <string>

namespace qv {

// Without the "\\.\pipe\" prefix. The user's name keeps its case.
std::wstring GetServerPipeName();

// Without the "Global\" prefix. The user's name is in lower case.
std::string GetServerRunEventName();

const wchar_t* GetServerExecutableName();

// False at once when the server's ready event does not exist; otherwise waits up to `timeout` for it to be signalled,
// or until `close_event` is.
bool IsServerRunning(std::chrono::milliseconds timeout, HANDLE close_event);

// The full path of the server, or nothing. Tries the host program's folder, the system's folders, PATH and, only then,
// the current directory, which anybody may have been able to write to.
std::wstring FindServerExecutable();

// Starts the server in its own folder, without a window. It neither waits for the process nor ever ends it.
bool StartServer();

}  // namespace qv
