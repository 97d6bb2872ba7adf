#include "com/safe_array.h"

#include <climits>

#include "com/error.h"

namespace com {
namespace {

bool HasElementType(SAFEARRAY* array, VARTYPE type) {
  VARTYPE actual = VT_EMPTY;
  if (FAILED(SafeArrayGetVartype(array, &actual))) return false;
  // An array of IDispatch pointers that records their interface id reports itself as VT_UNKNOWN.
  if (actual == VT_UNKNOWN && (array->fFeatures & FADF_DISPATCH)) actual = VT_DISPATCH;
  return actual == type;
}

}  // namespace

SafeArray::SafeArray(VARTYPE type, size_t count) : SafeArray(type, count, nullptr) {}

SafeArray::SafeArray(IRecordInfo* record, size_t count) : SafeArray(VT_RECORD, count, record) {}

SafeArray::SafeArray(VARTYPE type, size_t count, IRecordInfo* record) : type_(type) {
  if (count > LONG_MAX) Throw(E_OUTOFMEMORY);
  SAFEARRAYBOUND bound = {static_cast<ULONG>(count), 0};
  array_.reset(record ? SafeArrayCreateEx(type, 1, &bound, record) : SafeArrayCreate(type, 1, &bound));
  if (!array_) Throw(E_OUTOFMEMORY);
}

ArrayView::ArrayView(const VARIANT& value, VARTYPE type) {
  if (value.vt != (VT_ARRAY | type)) Throw(E_INVALIDARG);
  SAFEARRAY* array = value.parray;
  if (!array || array->cDims != 1 || !HasElementType(array, type)) Throw(E_INVALIDARG);
  Check(SafeArrayLock(array));
  array_.reset(array);
}

const void* ArrayView::Data(size_t element_size) const {
  const bool lacks_data = !array_->pvData && array_->rgsabound[0].cElements != 0;
  if (array_->cbElements != element_size || lacks_data) Throw(E_INVALIDARG);
  return array_->pvData;
}

}  // namespace com
