// The DLL or program that this code is linked into. Every function but ThisModule throws when it fails.
#pragma once

#include <ole2.h>

#include <string>
#include <string_view>

#include "com/ptr.h"

namespace com {

HMODULE ThisModule();

std::wstring ThisModulePath();

// The bytes of a resource; valid while the module is loaded.
std::string_view ResourceBytes(const wchar_t* type, int id);

// The type library embedded in the module, whether or not it is registered.
Ptr<ITypeLib> LoadEmbeddedTypeLibrary();

// The embedded library's description of an interface or record; loaded once and kept until the module is unloaded.
ITypeInfo& TypeInfoOf(REFGUID id);

}  // namespace com
