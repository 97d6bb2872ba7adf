#pragma once

#include <ole2.h>

#include <cstdint>
#include <utility>

#include "com/bstr.h"
#include "com/ptr.h"
#include "com/safe_array.h"

namespace com {

// Owns a VARIANT. The constructor's argument decides its type.
class Variant {
 public:
  Variant() = default;
  explicit Variant(int32_t number) : Variant(VT_I4) { value_.lVal = number; }
  explicit Variant(uint32_t number) : Variant(VT_UI4) { value_.ulVal = number; }
  explicit Variant(int64_t number) : Variant(VT_I8) { value_.llVal = number; }
  explicit Variant(uint64_t number) : Variant(VT_UI8) { value_.ullVal = number; }
  explicit Variant(double number) : Variant(VT_R8) { value_.dblVal = number; }
  explicit Variant(std::same_as<bool> auto flag) : Variant(VT_BOOL) {
    value_.boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
  }
  explicit Variant(Bstr text) : Variant(VT_BSTR) { value_.bstrVal = text.Detach(); }
  explicit Variant(Ptr<IDispatch> object) : Variant(VT_DISPATCH) { value_.pdispVal = object.Detach(); }
  explicit Variant(SafeArray array) {
    value_.vt = VT_ARRAY | array.type();
    value_.parray = array.Detach();
  }

  Variant(Variant&& other) noexcept : value_(other.Detach()) {}
  Variant& operator=(Variant other) noexcept {
    std::swap(value_, other.value_);
    return *this;
  }
  ~Variant() { VariantClear(&value_); }

  // A deep copy. Throws the code of a failed copy.
  static Variant Copy(const VARIANT& value) {
    Variant copy;
    Check(VariantCopy(&copy.value_, const_cast<VARIANT*>(&value)));
    return copy;
  }

  const VARIANT& get() const { return value_; }

  // Clears the value and gives the place for an out parameter to fill.
  VARIANT* Receive() {
    *this = Variant();
    return &value_;
  }
  VARIANT Detach() { return std::exchange(value_, {}); }

 private:
  explicit Variant(VARENUM type) { value_.vt = type; }

  VARIANT value_ = {};
};

}  // namespace com
