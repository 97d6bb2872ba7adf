// The templates of conversions.h.
#pragma once

namespace qv {
namespace detail {

// The elements of an array of objects in place, whatever the array's own element type, locked for the life of the
// view. Taking an element that is no object, or null, gives E_INVALIDARG.
class ObjectElements {
 public:
  explicit ObjectElements(const VARIANT& in);

  size_t size() const { return count_; }
  IDispatch* operator[](size_t index) const;

 private:
  const bool variants_;
  const com::ArrayView view_;
  const size_t count_;
};

}  // namespace detail

// One pass that queries each element where it lies: a large array is walked once, not once for each step.
template <class I>
std::vector<com::Ptr<I>> VariantToInterfaceVector(const VARIANT& in) {
  const detail::ObjectElements objects(in);
  std::vector<com::Ptr<I>> result;
  result.reserve(objects.size());
  for (size_t i = 0; i < objects.size(); ++i) result.push_back(com::Query<I>(objects[i]));
  return result;
}

}  // namespace qv
