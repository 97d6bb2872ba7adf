#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "com/registrar.h"

namespace com {

using Replacements = std::vector<std::pair<std::wstring, std::wstring>>;

// Reads an ASCII script of keys below the classes root. Words are separated by white space, or quoted:
//
//   key   := [NoRemove | ForceRemove] NAME [= TEXT] [{ (key | value)... }]
//   value := val NAME = TEXT
//
// %X% in a NAME or TEXT becomes the replacement X, matched without regard to case; what is put in is not read again.
// Throws DISP_E_EXCEPTION for a malformed script or an unknown replacement.
std::vector<RegistryKey> ParseRegistryScript(std::string_view script, const Replacements& replacements);

}  // namespace com
