#include "com/dual.h"

#include "com/this_module.h"

namespace com::dispatch {

HRESULT GetTypeInfoCount(UINT* count) {
  if (!count) return E_POINTER;
  *count = 1;
  return S_OK;
}

HRESULT GetTypeInfo(REFIID iid, UINT index, ITypeInfo** info) {
  if (!info) return E_POINTER;
  *info = nullptr;
  if (index != 0) return DISP_E_BADINDEX;
  return Catch([&] { *info = Ptr<ITypeInfo>(&TypeInfoOf(iid)).Detach(); });
}

HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, DISPID* ids) {
  if (!names || !ids) return E_POINTER;
  if (count == 0) return E_INVALIDARG;
  return Catch([&] { return TypeInfoOf(iid).GetIDsOfNames(names, count, ids); });
}

HRESULT Invoke(REFIID iid, IDispatch* self, DISPID member, WORD flags, DISPPARAMS* arguments, VARIANT* result,
               EXCEPINFO* exception, UINT* bad_argument) {
  if (!arguments) return E_INVALIDARG;
  return Catch([&] {
    ITypeInfo& info = TypeInfoOf(iid);
    // A member that fails without error information must not be described by an earlier call's.
    SetErrorInfo(0, nullptr);
    return info.Invoke(self, member, flags, arguments, result, exception, bad_argument);
  });
}

}  // namespace com::dispatch
