// Writes and removes what a COM server keeps in the registry.
#pragma once

#include <ole2.h>

#include <string>
#include <utility>
#include <vector>

namespace com {

enum class Scope { kMachine, kUser };

// A key below the classes root, with its string values and its subkeys.
struct RegistryKey {
  enum class Removal {
    kWhenEmpty,    // Unregistering removes it, unless it has subkeys that are someone else's.
    kNoRemove,     // Shared with other servers: never removed.
    kForceRemove,  // Removed with everything below it, also before it is written.
  };

  std::wstring name;
  Removal removal = Removal::kWhenEmpty;
  std::vector<std::pair<std::wstring, std::wstring>> values = {};  // The default value has the empty name.
  std::vector<RegistryKey> subkeys = {};
};

// Stops at the first failure.
HRESULT RegisterKeys(const std::vector<RegistryKey>& keys, Scope scope);

// Goes on after a failure and returns the first. A key that is already gone is no failure.
HRESULT UnregisterKeys(const std::vector<RegistryKey>& keys, Scope scope);

// The same for the module's embedded type library.
HRESULT RegisterTypeLibrary(Scope scope);
HRESULT UnregisterTypeLibrary(Scope scope);

// The form in braces that the registry uses.
std::wstring GuidText(REFGUID guid);

}  // namespace com
