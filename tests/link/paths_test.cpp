/*
 * Checks ParentDirectory on plain strings and FileExists on the real file system.
 */
#include "link/paths.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <utility>

namespace {

TEST(PathsTest, ParentDirectoryKeepsRoots) {
  const std::pair<std::wstring, std::wstring> kCases[] = {
      {L"C:\\dir\\file", L"C:\\dir"},
      {L"C:\\dir/sub/file", L"C:\\dir/sub"},
      {L"C:\\file", L"C:\\"},
      {L"\\file", L"\\"},
      {L"file", L"file"},
      {L"", L""},
  };
  for (const auto& [path, parent] : kCases) EXPECT_EQ(parent, ParentDirectory(path)) << path;
}

TEST(PathsTest, FilesAndDirectoriesExist) {
  wchar_t program[MAX_PATH];
  ASSERT_NE(0u, GetModuleFileNameW(nullptr, program, MAX_PATH));
  EXPECT_TRUE(FileExists(program));
  EXPECT_TRUE(FileExists(L"."));
  EXPECT_FALSE(FileExists(L"no-such-file"));
  EXPECT_FALSE(FileExists(nullptr));
}

}  // namespace
