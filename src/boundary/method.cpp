#include "boundary/method.h"

#include <cwchar>

#include "link/text.h"

namespace qv {

void RequireText(BSTR text) {
  RequirePointer(text);
  if (SysStringLen(text) == 0) com::Throw(E_INVALIDARG);
}

std::wstring Text(BSTR text) { return text ? std::wstring(text, wcsnlen(text, SysStringLen(text))) : std::wstring(); }

std::string Utf8Text(BSTR text) {
  const std::wstring wide = Text(text);
  std::string utf8;
  if (!WideToMultiByte(wide.c_str(), static_cast<uint32_t>(wide.size()), CP_UTF8, utf8)) com::Throw(E_INVALIDARG);
  return utf8;
}

}  // namespace qv
