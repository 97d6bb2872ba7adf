#include "boundary/host_paths.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "boundary/error_info.h"
#include "boundary/method.h"
#include "com/bstr.h"
#include "com/error.h"
#include "idl/error_codes.h"
#include "link/host_address.h"
#include "link/text.h"

namespace qv {
namespace {

constexpr unsigned int kExpansionRounds = 32;
constexpr std::wstring_view kHostPrefix = L"/host/";
constexpr std::wstring_view kLongShare = L"\\\\?\\UNC\\";
// A kernel string holds at most 32767 units, so no longer path names a file. Such paths are not searched for: they
// cannot be found, and each search would read the whole path.
constexpr size_t kLongestSearchablePath = 32766;

// The length of the parent when `path` has one, as SplitLastPathComponent decides.
std::optional<size_t> ParentLength(std::wstring_view path) {
  if ((path.size() == 6 || path.size() == 7) && path[5] == L':') return std::nullopt;
  if (path.starts_with(kLongShare) && std::count(path.begin(), path.end(), L'\\') == 5) return std::nullopt;
  const size_t separator = path.find_last_of(L"\\/");
  if (separator == std::wstring_view::npos) return std::nullopt;
  return separator;
}

struct SearchCloser {
  void operator()(HANDLE search) const { FindClose(search); }
};
using Search = std::unique_ptr<void, SearchCloser>;

// The name of the first entry that a directory search for `pattern` finds.
std::optional<std::wstring> FirstMatch(const wchar_t* pattern) {
  WIN32_FIND_DATAW entry;
  const HANDLE found = FindFirstFileW(pattern, &entry);
  if (found == INVALID_HANDLE_VALUE) return std::nullopt;
  const Search search(found);
  return std::wstring(entry.cFileName);
}

}  // namespace

std::wstring MapHostPath(std::wstring path) {
  std::wstring expanded = path;
  if (ExpandEnvironmentUntilStable(expanded, kExpansionRounds)) path = std::move(expanded);
  return std::wstring(kHostPrefix) + NormalizeHostPath(path);
}

std::wstring MapOptionalHostPath(const std::wstring& path) { return path.empty() ? path : MapHostPath(path); }

std::wstring DevicePathPrefix(eDevice device) {
  return device == DEVICE_RAW ? std::wstring() : std::wstring(kHostPrefix);
}

bool ExpandEnvironmentUntilStable(std::wstring& text, unsigned int max_rounds) {
  std::wstring working = std::move(text);
  text.clear();
  for (unsigned int round = 1;; ++round) {
    if (!ExpandEnvironment(working, text)) return false;
    std::swap(working, text);
    if (working == text || round >= max_rounds) return true;
  }
}

// Walks from the leaf to the root, so that the depth of a client's path costs no stack.
std::wstring NormalizeHostPath(const std::wstring& path) {
  // Each look-up ends the path at its component by a NUL written in place, so no prefix is copied.
  std::wstring pattern = path;
  std::vector<std::wstring> components;  // From the leaf up.
  size_t end = path.size();
  while (const std::optional<size_t> parent = ParentLength(std::wstring_view(path).substr(0, end))) {
    const std::wstring_view leaf = std::wstring_view(path).substr(*parent + 1, end - *parent - 1);
    std::optional<std::wstring> spelled;
    if (leaf != L"." && leaf != L".." && end <= kLongestSearchablePath) {
      const wchar_t kept = pattern[end];
      pattern[end] = L'\0';
      spelled = FirstMatch(pattern.c_str());
      pattern[end] = kept;
    }
    components.push_back(spelled ? std::move(*spelled) : std::wstring(leaf));
    end = *parent;
  }
  std::wstring normalized = path.substr(0, end);
  for (auto component = components.rbegin(); component != components.rend(); ++component) {
    normalized += L'\\';
    normalized += *component;
  }
  return normalized;
}

bool SplitLastPathComponent(const std::wstring& path, std::wstring& parent, std::wstring& leaf) {
  const std::optional<size_t> length = ParentLength(path);
  if (!length) return false;
  leaf = path.substr(*length + 1);
  parent = path.substr(0, *length);
  return true;
}

std::wstring_view LastPathElement(std::wstring_view path) {
  const size_t separator = path.find_last_of(L"\\/");
  return separator == std::wstring_view::npos ? path : path.substr(separator + 1);
}

HRESULT GetTargetIPv4Address(ITarget* target, sockaddr_in* address) {
  if (!target || !address) return E_POINTER;
  return com::Catch([&] {
    com::Bstr name;
    if (const HRESULT hr = target->get_HostName(name.Receive()); FAILED(hr)) return hr;
    std::error_code error;
    if (!ResolveHostAddress(Text(name.get()), 0, *address, error)) {
      return SystemErrorToHResult(error, HXAPI_SYSTEM_ERRNO_UNKNOWN);
    }
    return S_OK;
  });
}

}  // namespace qv
