#include "com/registry_script.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "com/error.h"

namespace com {
namespace {

class Parser {
 public:
  Parser(std::string_view script, const Replacements& replacements) : replacements_(replacements) {
    std::wistringstream stream(std::wstring(script.begin(), script.end()));
    for (std::wstring word; stream >> std::quoted(word, L'\'', L'\0');) words_.push_back(word);
  }

  std::vector<RegistryKey> Keys() {
    std::vector<RegistryKey> keys;
    while (next_ < words_.size()) keys.push_back(Key());
    return keys;
  }

 private:
  [[noreturn]] static void Malformed() { Throw(DISP_E_EXCEPTION); }

  RegistryKey Key() {
    RegistryKey key;
    if (Accept(L"NoRemove")) key.removal = RegistryKey::Removal::kNoRemove;
    if (Accept(L"ForceRemove")) key.removal = RegistryKey::Removal::kForceRemove;
    key.name = Text();
    if (Accept(L"=")) key.values.emplace_back(L"", Text());
    if (!Accept(L"{")) return key;
    while (!Accept(L"}")) {
      if (Accept(L"val")) {
        const std::wstring name = Text();
        if (!Accept(L"=")) Malformed();
        key.values.emplace_back(name, Text());
      } else {
        key.subkeys.push_back(Key());
      }
    }
    return key;
  }

  bool Accept(std::wstring_view word) {
    if (next_ == words_.size() || words_[next_] != word) return false;
    ++next_;
    return true;
  }

  std::wstring Text() {
    if (next_ == words_.size()) Malformed();
    std::wstring text = words_[next_++];
    for (size_t start = text.find(L'%'); start != text.npos; start = text.find(L'%', start)) {
      const size_t end = text.find(L'%', start + 1);
      if (end == text.npos) Malformed();
      const std::wstring& replacement = Replacement(text.substr(start + 1, end - start - 1));
      text.replace(start, end - start + 1, replacement);
      start += replacement.size();
    }
    return text;
  }

  const std::wstring& Replacement(const std::wstring& name) const {
    const auto found = std::ranges::find_if(
        replacements_, [&](const auto& entry) { return _wcsicmp(entry.first.c_str(), name.c_str()) == 0; });
    if (found == replacements_.end()) Malformed();
    return found->second;
  }

  const Replacements& replacements_;
  std::vector<std::wstring> words_;
  size_t next_ = 0;
};

}  // namespace

std::vector<RegistryKey> ParseRegistryScript(std::string_view script, const Replacements& replacements) {
  return Parser(script, replacements).Keys();
}

}  // namespace com
