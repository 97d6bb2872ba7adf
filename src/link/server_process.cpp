#include "link/server_process.h"

#include <lmcons.h>

#include <locale>
#include <ranges>
#include <vector>

#include "com/handle.h"
#include "link/logger.h"
#include "link/paths.h"

namespace qv {
namespace {

// Calls a Win32 function that fills (buffer, size) and returns the length, or at least `size` when the text does not
// fit. Gives nothing on failure.
template <typename Query>
std::wstring QueryText(Query query) {
  std::wstring text(MAX_PATH, L'\0');
  for (;;) {
    const size_t length = query(text.data(), static_cast<DWORD>(text.size()));
    const bool fits = length < text.size();
    text.resize(fits ? length : length * 2);
    if (fits) return text;
  }
}

std::vector<std::wstring> SearchDirectories() {
  const std::wstring program = QueryText([](wchar_t* to, DWORD size) { return GetModuleFileNameW(nullptr, to, size); });
  const std::wstring windows = QueryText(GetWindowsDirectoryW);
  std::vector<std::wstring> directories{ParentDirectory(program), QueryText(GetSystemDirectoryW), windows + L"\\System",
                                        windows};

  const std::wstring path =
      QueryText([](wchar_t* to, DWORD size) { return GetEnvironmentVariableW(L"PATH", to, size); });
  for (const auto entry : std::views::split(path, L';')) {
    std::erase(directories.emplace_back(entry.begin(), entry.end()), L'"');
  }
  std::erase(directories, L"");

  directories.push_back(L".");
  return directories;
}

// The form of a full path that the system accepts at any length.
std::wstring UsablePath(const std::wstring& path) {
  if (path.size() < MAX_PATH || path.starts_with(LR"(\\?\)")) return path;
  return path.starts_with(LR"(\\)") ? LR"(\\?\UNC\)" + path.substr(2) : LR"(\\?\)" + path;
}

struct Launch {
  std::wstring application;
  std::wstring directory;  // Empty for the caller's own.
};

// A process cannot start in a directory with a long path, and under Wine not from one either. The directory's short
// form stands in, where the volume has one.
Launch LaunchFor(const std::wstring& executable) {
  if (executable.size() < MAX_PATH) return {executable, ParentDirectory(executable)};

  const std::wstring long_form = ParentDirectory(UsablePath(executable));
  std::wstring directory =
      QueryText([&](wchar_t* to, DWORD size) { return GetShortPathNameW(long_form.c_str(), to, size); });
  if (directory.empty()) directory = long_form;
  const std::wstring application = directory + L'\\' + GetServerExecutableName();

  if (directory.starts_with(LR"(\\?\UNC\)")) directory.replace(0, 8, LR"(\\)");
  if (directory.starts_with(LR"(\\?\)")) directory.erase(0, 4);
  // The system adds a backslash and the terminator.
  if (directory.size() + 2 > MAX_PATH) directory.clear();
  return {application, directory};
}

}  // namespace

std::wstring GetServerPipeName() {
  wchar_t user[UNLEN + 1] = {};
  DWORD size = UNLEN + 1;
  GetUserNameW(user, &size);
  return std::wstring(L"qv_zv_svr_") + user;
}

std::string GetServerRunEventName() {
  char user[UNLEN + 1] = {};
  DWORD size = UNLEN + 1;
  GetUserNameA(user, &size);
  for (char& letter : user) letter = std::tolower(letter, std::locale::classic());
  return std::string("qv_zv_run_svr") + user;
}

const wchar_t* GetServerExecutableName() { return L"zorvan-hx.exe"; }

bool IsServerRunning(std::chrono::milliseconds timeout, HANDLE close_event) {
  const com::Handle ready(OpenEventA(EVENT_ALL_ACCESS, FALSE, ("Global\\" + GetServerRunEventName()).c_str()));
  if (!ready) return false;
  const HANDLE events[] = {ready.get(), close_event};
  return WaitForMultipleObjects(2, events, FALSE, static_cast<DWORD>(timeout.count())) == WAIT_OBJECT_0;
}

std::wstring FindServerExecutable() {
  for (const std::wstring& directory : SearchDirectories()) {
    const std::wstring candidate = directory + (directory.ends_with(L'\\') ? L"" : L"\\") + GetServerExecutableName();
    const std::wstring path =
        QueryText([&](wchar_t* to, DWORD size) { return GetFullPathNameW(candidate.c_str(), size, to, nullptr); });
    if (FileExists(UsablePath(path).c_str())) return path;
  }
  return {};
}

bool StartServer() {
  const std::wstring executable = FindServerExecutable();
  if (executable.empty()) {
    Log(kLogFailure, L"Failed to find service on path : ", GetServerExecutableName());
    return false;
  }

  const auto [application, directory] = LaunchFor(executable);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(application.c_str(), nullptr, nullptr, nullptr, FALSE, CREATE_NO_WINDOW | NORMAL_PRIORITY_CLASS,
                      nullptr, directory.empty() ? nullptr : directory.c_str(), &startup, &started)) {
    Log(kLogFailure, L"Failed to create server process");
    return false;
  }
  const com::Handle process(started.hProcess);
  const com::Handle thread(started.hThread);
  return true;
}

}  // namespace qv
