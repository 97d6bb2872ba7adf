#include "com/bstr.h"

#include <climits>

#include "com/error.h"

namespace com {

Bstr::Bstr(std::wstring_view text) {
  if (text.size() <= INT_MAX) text_ = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  if (!text_) Throw(E_OUTOFMEMORY);
}

}  // namespace com
