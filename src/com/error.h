// Inside a COM method a failure is an exception; at its boundary it becomes an HRESULT again.
#pragma once

#include <windows.h>

#include <exception>
#include <string>
#include <type_traits>

namespace com {

class Error : public std::exception {
 public:
  explicit Error(HRESULT code, std::wstring detail = {}) : code_(code), detail_(std::move(detail)) {}

  HRESULT code() const { return code_; }
  // What is known beyond the code; may be empty.
  const std::wstring& detail() const { return detail_; }
  const char* what() const noexcept override { return "COM operation failed"; }

 private:
  HRESULT code_;
  std::wstring detail_;
};

[[noreturn]] void Throw(HRESULT code);

// Throws the calling thread's last Win32 error.
[[noreturn]] void ThrowLastError();

inline void Check(HRESULT result) {
  if (FAILED(result)) Throw(result);
}

// The code of the exception being handled: an Error's own, E_OUTOFMEMORY for a failed allocation, otherwise E_FAIL.
HRESULT CurrentExceptionCode() noexcept;

// Runs work that returns an HRESULT or nothing (S_OK), and turns an exception into its code.
template <class Work>
HRESULT Catch(Work&& work) noexcept {
  try {
    if constexpr (std::is_void_v<decltype(work())>) {
      work();
      return S_OK;
    } else {
      return work();
    }
  } catch (...) {
    return CurrentExceptionCode();
  }
}

}  // namespace com
