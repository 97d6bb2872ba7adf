#include "com/registrar.h"

#include <memory>

#include "com/this_module.h"

// In oleaut32, but not in MinGW's headers.
extern "C" {
HRESULT WINAPI RegisterTypeLibForUser(ITypeLib* library, OLECHAR* path, OLECHAR* help_directory);
HRESULT WINAPI UnRegisterTypeLibForUser(REFGUID id, WORD major, WORD minor, LCID locale, SYSKIND system);
}

namespace com {
namespace {

using Removal = RegistryKey::Removal;

struct CloseKey {
  void operator()(HKEY key) const { RegCloseKey(key); }
};
using OpenKey = std::unique_ptr<HKEY__, CloseKey>;

constexpr wchar_t kClasses[] = L"Software\\Classes";

// Named outright: a write through HKEY_CLASSES_ROOT lands in the user's classes whenever the key exists there.
HKEY HiveOf(Scope scope) { return scope == Scope::kUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE; }

std::wstring PathOf(const std::wstring& parent, const RegistryKey& key) {
  // Without a name of its own, the key would stand for its parent, and removing it would remove that.
  if (key.name.empty()) Throw(E_INVALIDARG);
  return parent + L'\\' + key.name;
}

void CheckStatus(LSTATUS status) { Check(HRESULT_FROM_WIN32(status)); }

void CheckRemoved(LSTATUS status) {
  if (status != ERROR_FILE_NOT_FOUND) CheckStatus(status);
}

// Empty when the key does not exist.
OpenKey OpenExisting(HKEY hive, const std::wstring& path, REGSAM access) {
  HKEY key = nullptr;
  CheckRemoved(RegOpenKeyExW(hive, path.c_str(), 0, access, &key));
  return OpenKey(key);
}

void Write(HKEY hive, const std::wstring& parent, const RegistryKey& key) {
  const std::wstring path = PathOf(parent, key);
  if (key.removal == Removal::kForceRemove) CheckRemoved(RegDeleteTreeW(hive, path.c_str()));
  HKEY created = nullptr;
  CheckStatus(RegCreateKeyExW(hive, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &created, nullptr));
  const OpenKey open(created);
  for (const auto& [name, text] : key.values) {
    const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    CheckStatus(RegSetValueExW(open.get(), name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), size));
  }
  for (const RegistryKey& subkey : key.subkeys) Write(hive, path, subkey);
}

void RemoveKeyItself(HKEY hive, const std::wstring& path, const RegistryKey& key) {
  if (key.removal == Removal::kForceRemove) return CheckRemoved(RegDeleteTreeW(hive, path.c_str()));
  if (key.removal == Removal::kNoRemove && key.values.empty()) return;
  const OpenKey open = OpenExisting(hive, path, KEY_QUERY_VALUE | KEY_SET_VALUE);
  if (!open) return;
  for (const auto& value : key.values) CheckRemoved(RegDeleteValueW(open.get(), value.first.c_str()));
  DWORD subkeys = 0;
  CheckStatus(RegQueryInfoKeyW(open.get(), nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr, nullptr,
                               nullptr, nullptr, nullptr));
  if (key.removal == Removal::kWhenEmpty && subkeys == 0) CheckRemoved(RegDeleteKeyW(hive, path.c_str()));
}

HRESULT Remove(HKEY hive, const std::wstring& parent, const std::vector<RegistryKey>& keys) {
  HRESULT first_failure = S_OK;
  for (const RegistryKey& key : keys) {
    const HRESULT result = Catch([&] {
      const std::wstring path = PathOf(parent, key);
      const HRESULT below = key.removal == Removal::kForceRemove ? S_OK : Remove(hive, path, key.subkeys);
      RemoveKeyItself(hive, path, key);
      return below;
    });
    if (SUCCEEDED(first_failure)) first_failure = result;
  }
  return first_failure;
}

TLIBATTR AttributesOf(ITypeLib& library) {
  TLIBATTR* attributes = nullptr;
  Check(library.GetLibAttr(&attributes));
  const TLIBATTR copy = *attributes;
  library.ReleaseTLibAttr(attributes);
  return copy;
}

}  // namespace

HRESULT RegisterKeys(const std::vector<RegistryKey>& keys, Scope scope) {
  return Catch([&] {
    for (const RegistryKey& key : keys) Write(HiveOf(scope), kClasses, key);
  });
}

HRESULT UnregisterKeys(const std::vector<RegistryKey>& keys, Scope scope) {
  return Catch([&] { return Remove(HiveOf(scope), kClasses, keys); });
}

HRESULT RegisterTypeLibrary(Scope scope) {
  return Catch([&] {
    const Ptr<ITypeLib> library = LoadEmbeddedTypeLibrary();
    std::wstring path = ThisModulePath();
    return scope == Scope::kUser ? RegisterTypeLibForUser(library.Get(), path.data(), nullptr)
                                 : RegisterTypeLib(library.Get(), path.data(), nullptr);
  });
}

HRESULT UnregisterTypeLibrary(Scope scope) {
  return Catch([&] {
    const TLIBATTR library = AttributesOf(*LoadEmbeddedTypeLibrary().Get());
    const auto unregister = scope == Scope::kUser ? UnRegisterTypeLibForUser : UnRegisterTypeLib;
    const HRESULT result =
        unregister(library.guid, library.wMajorVerNum, library.wMinorVerNum, library.lcid, library.syskind);
    // The system has no code of its own for a library that was not registered.
    const std::wstring key = std::wstring(kClasses) + L"\\TypeLib\\" + GuidText(library.guid);
    return FAILED(result) && OpenExisting(HiveOf(scope), key, KEY_QUERY_VALUE) ? result : S_OK;
  });
}

std::wstring GuidText(REFGUID guid) {
  wchar_t text[39];
  StringFromGUID2(guid, text, std::size(text));
  return text;
}

}  // namespace com
