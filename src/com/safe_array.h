#pragma once

#include <ole2.h>

#include <memory>
#include <span>

namespace com {

// Owns a new one-dimensional SAFEARRAY with lower bound 0, and whatever is stored into its zeroed elements.
class SafeArray {
 public:
  // Both throw E_OUTOFMEMORY.
  SafeArray(VARTYPE type, size_t count);
  SafeArray(IRecordInfo* record, size_t count);

  VARTYPE type() const { return type_; }

  // T must be the element type.
  template <class T>
  std::span<T> elements() {
    return {static_cast<T*>(array_->pvData), array_->rgsabound[0].cElements};
  }

  SAFEARRAY* Detach() { return array_.release(); }

 private:
  struct Destroy {
    void operator()(SAFEARRAY* array) const { SafeArrayDestroy(array); }
  };

  SafeArray(VARTYPE type, size_t count, IRecordInfo* record);

  VARTYPE type_;
  std::unique_ptr<SAFEARRAY, Destroy> array_;
};

// Reads the array in someone else's VARIANT in place, keeping it locked against resizing and destruction meanwhile.
class ArrayView {
 public:
  // Throws E_INVALIDARG unless the VARIANT is tagged VT_ARRAY|type and really holds a one-dimensional array of that
  // type. Any lower bound is accepted.
  ArrayView(const VARIANT& value, VARTYPE type);

  // Throws E_INVALIDARG unless the elements have the size of a T.
  template <class T>
  std::span<const T> elements() const {
    return {static_cast<const T*>(Data(sizeof(T))), array_->rgsabound[0].cElements};
  }

 private:
  struct Unlock {
    void operator()(SAFEARRAY* array) const { SafeArrayUnlock(array); }
  };

  const void* Data(size_t element_size) const;

  std::unique_ptr<SAFEARRAY, Unlock> array_;
};

}  // namespace com
