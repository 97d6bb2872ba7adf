#include "link/server_process.h"

#include <filesystem>
#include <fstream>

#include "com/registrar.h"
#include "com/this_module.h"
#include "link_fixture.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

GUID NewGuid() {
  GUID guid{};
  com::Check(CoCreateGuid(&guid));
  return guid;
}

// Runs with an empty PATH, in an empty current directory.
class ServerProcessTest : public testing::Test {
 protected:
  ServerProcessTest() {
    fs::create_directory(folder);
    fs::current_path(folder);
    SetPath(L"");
  }
  ~ServerProcessTest() override {
    SetPath(original_path);
    fs::current_path(original_directory);
    RemoveFolder();
  }

  // With the prefix that lets paths of 260 characters and more be removed.
  void RemoveFolder() const {
    std::error_code ignored;
    fs::remove_all(L"\\\\?\\" + folder.wstring(), ignored);
  }

  static void SetPath(const std::wstring& path) { SetEnvironmentVariableW(L"PATH", path.c_str()); }

  static std::wstring PutServerIn(const fs::path& directory) {
    fs::create_directories(directory);
    const fs::path executable = directory / L"zorvan-hx.exe";
    fs::copy_file(fs::path(com::ThisModulePath()).parent_path() / L"stand_in" / L"zorvan-hx.exe", executable);
    return executable;
  }

  // Has the link start the server, talks to it, and sees it end by itself.
  static void ExpectServerStarts() {
    LinkTimings timings = kNoPauses;
    timings.server_start = std::chrono::seconds(2);
    auto link = std::make_shared<TestLink>(timings);
    ASSERT_THAT(link->Call(5), testing::Not(Is(HXAPI_NOT_CONNECTED)));

    const std::wstring pipe_path = LR"(\\.\pipe\)" + GetServerPipeName();
    com::Handle pipe(CreateFileW(pipe_path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ULONG process_id = 0;
    ASSERT_TRUE(GetNamedPipeServerProcessId(pipe.get(), &process_id));
    const com::Handle process(OpenProcess(SYNCHRONIZE, FALSE, process_id));
    link.reset();
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process.get(), INFINITE));
  }

  const std::wstring original_path = _wgetenv(L"PATH");
  const fs::path original_directory = fs::current_path();
  // Unique, because an earlier run may have been stopped before it could clean up, and Wine gives out process ids
  // again.
  const fs::path folder = fs::temp_directory_path() / (L"hexvane_link_" + com::GuidText(NewGuid()));
};

TEST_F(ServerProcessTest, TheCurrentDirectoryIsSearchedLast) {
  EXPECT_EQ(L"", FindServerExecutable());
  const std::wstring here = PutServerIn(folder);
  EXPECT_EQ(here, FindServerExecutable());

  const std::wstring installed = PutServerIn(folder / L"in stalled");
  SetPath(L";C:\\nowhere;;\"" + (folder / L"in stalled").wstring() + L"\\\"");
  EXPECT_EQ(installed, FindServerExecutable());
}

TEST_F(ServerProcessTest, AServerThatIsNotRunningIsStarted) {
  PutServerIn(folder / L"bin");
  SetPath(folder / L"bin");
  ExpectServerStarts();
}

TEST_F(ServerProcessTest, AServerWithAVeryLongPathIsStarted) {
  const fs::path deep = folder / std::wstring(150, L'a') / std::wstring(150, L'b');
  const std::wstring executable = PutServerIn(deep);
  SetPath(deep);
  EXPECT_EQ(executable, FindServerExecutable());
  ExpectServerStarts();
}

TEST_F(ServerProcessTest, EachWayOfNotStartingHasItsOutcome) {
  const auto connect = [] { return TransportStatusToHResult(std::make_shared<TestLink>()->Connect()); };
  EXPECT_THAT(connect(), Is(HXAPI_SERVER_INITIALIZATION_FAILURE)) << "not found";

  std::ofstream(folder / L"zorvan-hx.exe") << "not a program";
  EXPECT_THAT(connect(), Is(HXAPI_SERVER_INITIALIZATION_FAILURE));

  fs::remove(folder / L"zorvan-hx.exe");
  fs::copy_file(fs::path(_wgetenv(L"SystemRoot")) / L"System32" / L"hostname.exe", folder / L"zorvan-hx.exe");
  EXPECT_THAT(connect(), Is(HXAPI_SERVER_INITIALIZATION_CHECK_FAILED)) << "a program that never gets ready";
}

}  // namespace
}  // namespace qv
