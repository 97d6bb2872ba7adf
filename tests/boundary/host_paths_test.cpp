#include "boundary/host_paths.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <utility>

#include "api/target.h"
#include "boundary/error_info.h"
#include "com/handle.h"
#include "com/object.h"
#include "idl/error_codes.h"
#include "link/host_address.h"
#include "support/library.h"

namespace {

// A folder of the host with names in mixed case, and variables that lead to it in lower case:
//   <temp>HostPaths-<pid>\Work\           (empty)
//   <temp>HostPaths-<pid>\Pkg\Data.PKG
class HostPathsTest : public testing::Test {
 protected:
  HostPathsTest() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    base = std::wstring(temp) + L"HostPaths-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(base.c_str(), nullptr);
    CreateDirectoryW((base + L"\\Work").c_str(), nullptr);
    CreateDirectoryW((base + L"\\Pkg").c_str(), nullptr);
    const com::Handle data(
        CreateFileW((base + L"\\Pkg\\Data.PKG").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    SetEnvironmentVariableW(L"HV_PKG", (base + L"\\pkg").c_str());
    SetEnvironmentVariableW(L"HV_OUTER", L"%HV_PKG%");
    SetEnvironmentVariableW(L"HV_SELF", L"%HV_SELF%a");
  }
  ~HostPathsTest() override {
    DeleteFileW((base + L"\\Pkg\\Data.PKG").c_str());
    RemoveDirectoryW((base + L"\\Pkg").c_str());
    RemoveDirectoryW((base + L"\\Work").c_str());
    RemoveDirectoryW(base.c_str());
  }

  std::wstring base;
};

TEST_F(HostPathsTest, MappedPathsAreExpandedAndSpelledAsOnDisk) {
  const std::pair<std::wstring, std::wstring> kCases[] = {
      {L"%HV_PKG%\\data.pkg", base + L"\\Pkg\\Data.PKG"},
      {L"%HV_OUTER%/data.pkg", base + L"\\Pkg\\Data.PKG"},
      // The parent of ".." is looked up as written, and the component after it through it.
      {base + L"/work/../pkg/data.pkg", base + L"\\Work\\..\\Pkg\\Data.PKG"},
      {base + L"\\.\\PKG", base + L"\\.\\Pkg"},
      {base + L"\\work\\missing\\new.pkg", base + L"\\Work\\missing\\new.pkg"},
      {base + L"\\pk*", base + L"\\Pkg"},
      {base + L"\\work/", base + L"\\Work\\"},
      {L"%HV_UNSET%\\x.pkg", L"%HV_UNSET%\\x.pkg"},
      {L"file.pkg", L"file.pkg"},
      {L"", L""},
  };
  for (const auto& [path, normalized] : kCases) EXPECT_EQ(L"/host/" + normalized, qv::MapHostPath(path)) << path;
}

TEST_F(HostPathsTest, ExpansionStopsWhenStableOrAfterItsRounds) {
  std::wstring text = L"%HV_OUTER%";
  EXPECT_TRUE(qv::ExpandEnvironmentUntilStable(text, 32));
  EXPECT_EQ(base + L"\\pkg", text);

  // Each round adds an "a"; the result is the input of the last of the 32.
  text = L"%HV_SELF%";
  EXPECT_TRUE(qv::ExpandEnvironmentUntilStable(text, 32));
  EXPECT_EQ(L"%HV_SELF%" + std::wstring(31, L'a'), text);
}

TEST_F(HostPathsTest, RootsAreKeptAndOnlyTheComponentsBelowThemLookedUp) {
  const std::pair<std::wstring, std::wstring> kCases[] = {
      {L"\\\\?\\UNC\\server\\share", L"\\\\?\\UNC\\server\\share"},
      {L"\\\\?\\UNC\\server\\share\\a/b", L"\\\\?\\UNC\\server\\share\\a\\b"},
      {L"\\\\?\\C:", L"\\\\?\\C:"},
      {L"\\\\?\\C:\\", L"\\\\?\\C:\\"},
      {L"/top", L"\\top"},
      {L"C:", L"C:"},
  };
  for (const auto& [path, normalized] : kCases) EXPECT_EQ(normalized, qv::NormalizeHostPath(path)) << path;
}

TEST_F(HostPathsTest, ADeepPathCostsNoStack) {
  // Every separator becomes a backslash, also with nothing between them.
  std::wstring deep = base + std::wstring(10000, L'/');
  EXPECT_EQ(base + std::wstring(10000, L'\\'), qv::NormalizeHostPath(deep));
  // Beyond the longest path that names a file there is no search, which would have to read the whole path each time.
  const std::wstring name(40000, L'a');
  EXPECT_EQ(L"C:\\" + name + std::wstring(100000, L'\\'),
            qv::NormalizeHostPath(L"C:/" + name + std::wstring(100000, L'/')));
}

TEST(SplitLastPathComponentTest, SplitsAtTheLastSeparatorOfEitherKind) {
  struct Case {
    std::wstring path;
    bool split;
    std::wstring parent, leaf;
  };
  const Case kCases[] = {
      {L"C:\\dir/file", true, L"C:\\dir", L"file"},
      {L"C:/dir\\file", true, L"C:/dir", L"file"},
      {L"dir\\", true, L"dir", L""},
      {L"\\\\?\\C:\\dir", true, L"\\\\?\\C:", L"dir"},
      {L"\\\\?\\UNC\\server\\share\\dir", true, L"\\\\?\\UNC\\server\\share", L"dir"},
      {L"\\\\?\\UNC\\server", true, L"\\\\?\\UNC", L"server"},
      {L"\\\\?\\C:", false, L"", L""},
      {L"\\\\?\\C:\\", false, L"", L""},
      {L"\\\\?\\UNC\\server\\share", false, L"", L""},
      {L"name", false, L"", L""},
      {L"", false, L"", L""},
  };
  for (const auto& [path, split, parent, leaf] : kCases) {
    std::wstring got_parent = L"untouched", got_leaf = L"untouched";
    EXPECT_EQ(split, qv::SplitLastPathComponent(path, got_parent, got_leaf)) << path;
    EXPECT_EQ(split ? parent : L"untouched", got_parent) << path;
    EXPECT_EQ(split ? leaf : L"untouched", got_leaf) << path;
  }
}

TEST(PathElementAndPrefixTest, LastElementEndsAtEitherSeparator) {
  EXPECT_EQ(L"x.pkg", qv::LastPathElement(L"C:\\dir/sub\\x.pkg"));
  EXPECT_EQ(L"x.pkg", qv::LastPathElement(L"C:\\dir\\sub/x.pkg"));
  EXPECT_EQ(L"x.pkg", qv::LastPathElement(L"x.pkg"));
  EXPECT_EQ(L"", qv::LastPathElement(L"C:\\dir\\"));
}

TEST(PathElementAndPrefixTest, OnlyTheRawDeviceHasNoPrefix) {
  EXPECT_EQ(L"", qv::DevicePathPrefix(DEVICE_RAW));
  EXPECT_EQ(L"/host/", qv::DevicePathPrefix(DEVICE_HOST));
  EXPECT_EQ(L"/host/", qv::DevicePathPrefix(static_cast<eDevice>(5)));
}

// A target whose host name is given, or whose getter fails.
class NamedTarget : public CHXZVTarget {
 public:
  NamedTarget(std::wstring name, HRESULT failure)
      : CHXZVTarget(7, nullptr), name_(std::move(name)), failure_(failure) {}
  STDMETHODIMP get_HostName(BSTR* pVal) override {
    if (FAILED(failure_)) return failure_;
    *pVal = SysAllocString(name_.c_str());
    return S_OK;
  }

 private:
  std::wstring name_;
  HRESULT failure_;
};

TEST(TargetAddressTest, AnAddressLiteralNeedsNoNameServer) {
  Apartment apartment;
  sockaddr_in address{};
  address.sin_port = 0xFFFF;
  EXPECT_EQ(S_OK, qv::GetTargetIPv4Address(com::Make<NamedTarget>(L"10.1.2.3", S_OK).Get(), &address));
  EXPECT_EQ(AF_INET, address.sin_family);
  EXPECT_EQ(0, address.sin_port);
  const auto* bytes = reinterpret_cast<const uint8_t*>(&address.sin_addr);
  EXPECT_EQ((std::vector<uint8_t>{10, 1, 2, 3}), std::vector<uint8_t>(bytes, bytes + 4));
}

TEST(TargetAddressTest, FailuresAreReturnedWithoutErrorInformation) {
  Apartment apartment;
  sockaddr_in address{};
  const auto failing = com::Make<NamedTarget>(L"", static_cast<HRESULT>(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(static_cast<HRESULT>(HXAPI_SERVER_INVALID_TARGET), qv::GetTargetIPv4Address(failing.Get(), &address));

  // An IPv6 literal has no IPv4 address, which needs no name server to find out.
  std::error_code error;
  ASSERT_FALSE(qv::ResolveHostAddress(L"2001:db8::1", 0, address, error));
  EXPECT_EQ(qv::SystemErrorToHResult(error, HXAPI_SYSTEM_ERRNO_UNKNOWN),
            qv::GetTargetIPv4Address(com::Make<NamedTarget>(L"2001:db8::1", S_OK).Get(), &address));
  EXPECT_EQ(L"", TakeErrorText());
}

}  // namespace
