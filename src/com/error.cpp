#include "com/error.h"

#include <new>

namespace com {

void Throw(HRESULT code) { throw Error(code); }

void ThrowLastError() {
  const DWORD error = GetLastError();
  Throw(error == ERROR_SUCCESS ? E_FAIL : HRESULT_FROM_WIN32(error));
}

HRESULT CurrentExceptionCode() noexcept {
  try {
    throw;
  } catch (const Error& error) {
    return error.code();
  } catch (const std::bad_alloc&) {
    return E_OUTOFMEMORY;
  } catch (...) {
    return E_FAIL;
  }
}

}  // namespace com
