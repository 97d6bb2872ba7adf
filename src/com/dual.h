#pragma once

#include <ole2.h>

namespace com {

// IDispatch over the embedded type library's description of the interface `iid`.
namespace dispatch {

HRESULT GetTypeInfoCount(UINT* count);
HRESULT GetTypeInfo(REFIID iid, UINT index, ITypeInfo** info);
HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, DISPID* ids);
HRESULT Invoke(REFIID iid, IDispatch* self, DISPID member, WORD flags, DISPPARAMS* arguments, VARIANT* result,
               EXCEPINFO* exception, UINT* bad_argument);

}  // namespace dispatch

// The IDispatch half of the dual interface I. Every interface of an object has its own, because DISPIDs repeat between
// interfaces.
template <class I>
class Dual : public I {
 public:
  STDMETHODIMP GetTypeInfoCount(UINT* count) override { return dispatch::GetTypeInfoCount(count); }
  STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
    return dispatch::GetTypeInfo(__uuidof(I), index, info);
  }
  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
    return dispatch::GetIDsOfNames(__uuidof(I), names, count, ids);
  }
  STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                      EXCEPINFO* exception, UINT* bad_argument) override {
    return dispatch::Invoke(__uuidof(I), this, member, flags, arguments, result, exception, bad_argument);
  }
};

}  // namespace com
