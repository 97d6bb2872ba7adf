#include "com/this_module.h"

#include <cstring>
#include <map>

#include "com/sync.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace com {
namespace {

struct GuidLess {
  bool operator()(const GUID& a, const GUID& b) const { return std::memcmp(&a, &b, sizeof a) < 0; }
};

struct TypeInfoCache {
  Mutex lock;
  Ptr<ITypeLib> library;
  std::map<GUID, Ptr<ITypeInfo>, GuidLess> infos;
};

}  // namespace

HMODULE ThisModule() { return reinterpret_cast<HMODULE>(&__ImageBase); }

std::wstring ThisModulePath() {
  for (std::wstring path(MAX_PATH, L'\0');; path.resize(path.size() * 2)) {
    const DWORD length = GetModuleFileNameW(ThisModule(), path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) ThrowLastError();
    if (length < path.size()) return path.substr(0, length);
  }
}

std::string_view ResourceBytes(const wchar_t* type, int id) {
  const HRSRC resource = FindResourceW(ThisModule(), MAKEINTRESOURCEW(id), type);
  const HGLOBAL data = resource ? LoadResource(ThisModule(), resource) : nullptr;
  if (!data) ThrowLastError();
  return {static_cast<const char*>(LockResource(data)), SizeofResource(ThisModule(), resource)};
}

Ptr<ITypeLib> LoadEmbeddedTypeLibrary() {
  Ptr<ITypeLib> library;
  Check(LoadTypeLibEx(ThisModulePath().c_str(), REGKIND_NONE, library.GetAddressOf()));
  return library;
}

ITypeInfo& TypeInfoOf(REFGUID id) {
  static TypeInfoCache cache;
  const std::lock_guard guard(cache.lock);
  if (!cache.library) cache.library = LoadEmbeddedTypeLibrary();
  Ptr<ITypeInfo>& info = cache.infos[id];
  if (!info) Check(cache.library->GetTypeInfoOfGuid(id, info.GetAddressOf()));
  return *info.Get();
}

}  // namespace com
