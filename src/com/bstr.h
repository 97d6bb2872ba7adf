#pragma once

#include <ole2.h>

#include <string_view>
#include <utility>

namespace com {

// Owns a BSTR, which may be null.
class Bstr {
 public:
  Bstr() = default;
  // Copies the whole text, NULs included. Throws E_OUTOFMEMORY.
  explicit Bstr(std::wstring_view text);
  Bstr(Bstr&& other) noexcept : text_(other.Detach()) {}
  Bstr& operator=(Bstr other) noexcept {
    std::swap(text_, other.text_);
    return *this;
  }
  ~Bstr() { SysFreeString(text_); }

  BSTR get() const { return text_; }
  std::wstring_view view() const { return {text_, SysStringLen(text_)}; }

  // Frees the text and gives the place for an out parameter to fill.
  BSTR* Receive() {
    *this = Bstr();
    return &text_;
  }
  BSTR Detach() { return std::exchange(text_, nullptr); }

 private:
  BSTR text_ = nullptr;
};

}  // namespace com
