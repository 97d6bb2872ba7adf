#include "objects/sanitizer/report_objects.h"

namespace qv::asan {

namespace {

template <class T, class I, class Share>
HRESULT OutShareAs(I** out, const Share& share) {
  if (!share) {
    if (out) *out = nullptr;
    return S_FALSE;
  }
  return OutNew<T>(out, share);
}

}  // namespace

HRESULT OutShare(IASanStackTrace** out, const Stack& stack) { return OutShareAs<CHXZVASanStackTrace>(out, stack); }

HRESULT OutShare(IASanThreadInfo** out, const Thread& thread) { return OutShareAs<CHXZVASanThreadInfo>(out, thread); }

HRESULT OutCallStack(IASanStackTrace** out, const Stack& stack) {
  if (!stack) return E_UNEXPECTED;
  return OutNew<CHXZVASanStackTrace>(out, stack);
}

}  // namespace qv::asan

STDMETHODIMP CHXZVASanStackTrace::get_Count(UINT64* pVal) {
  if (!record()) return E_UNEXPECTED;
  return qv::Out(pVal, record()->Frames.size());
}

STDMETHODIMP CHXZVASanStackTrace::get_Item(UINT64 uIndex, UINT64* pVal) {
  if (!record()) return E_UNEXPECTED;
  if (uIndex >= record()->Frames.size()) return E_FAIL;
  return qv::Out(pVal, record()->Frames[static_cast<size_t>(uIndex)]);
}

STDMETHODIMP CHXZVASanThreadInfo::get_Id(unsigned int* pVal) {
  if (!record()) return E_UNEXPECTED;
  return qv::Out(pVal, record()->OsId);
}

STDMETHODIMP CHXZVASanThreadInfo::get_Name(BSTR* pVal) {
  if (!record()) return E_UNEXPECTED;
  return qv::Out(pVal, record()->Name ? std::wstring_view(*record()->Name) : std::wstring_view());
}

STDMETHODIMP CHXZVASanThreadInfo::get_Stack(IASanStackTrace** pVal) {
  if (!record()) return E_UNEXPECTED;
  return qv::asan::OutShare(pVal, record()->Stack);
}

STDMETHODIMP CHXZVASanThreadInfo::get_Parent(IASanThreadInfo** pVal) {
  if (!record()) return E_UNEXPECTED;
  return qv::asan::OutShare(pVal, record()->Parent);
}

STDMETHODIMP CHXZVASanAddressDescription::get_Description(VARIANT* pVal) {
  return std::visit(
      [&](const auto& address) -> HRESULT {
        using T = std::decay_t<decltype(address)>;
        if constexpr (std::is_same_v<T, uint64_t>) {
          if (!pVal) return E_POINTER;
          return com::Catch([&] { qv::MoveToOut(com::Variant(address), pVal); });
        } else if constexpr (std::is_same_v<T, qv::asan::ShadowAddress>) {
          return qv::asan::OutUnknown<CHXZVASanShadowAddress>(pVal, address);
        } else if constexpr (std::is_same_v<T, qv::asan::HeapAddress>) {
          return qv::asan::OutUnknown<CHXZVASanHeapAddress>(pVal, address);
        } else if constexpr (std::is_same_v<T, qv::asan::StackAddress>) {
          return qv::asan::OutUnknown<CHXZVASanStackAddress>(pVal, address);
        } else {
          return qv::asan::OutUnknown<CHXZVASanGlobalAddress>(pVal, address);
        }
      },
      record());
}
