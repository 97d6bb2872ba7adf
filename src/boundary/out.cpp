#include "boundary/out.h"

#include "link/text.h"

namespace qv {

HRESULT Out(BSTR* out, std::wstring_view text) {
  if (!out) return E_POINTER;
  return com::Catch([&] { *out = AllocBstr(text); });
}

HRESULT Out(BSTR* out, const std::string& utf8) {
  std::wstring wide;
  if (!MultiByteToWide(utf8.data(), static_cast<uint32_t>(utf8.size()), CP_UTF8, wide)) return E_FAIL;
  return Out(out, wide);
}

}  // namespace qv
