// The templates of conversions.h.
#pragma once

namespace qv {
namespace detail {

// The elements of an array of objects, each an AddRef'd IDispatch or null, whatever the array's own element type.
std::vector<com::Ptr<IDispatch>> ObjectsOf(const VARIANT& in);

}  // namespace detail

template <class I>
std::vector<com::Ptr<I>> VariantToInterfaceVector(const VARIANT& in) {
  std::vector<com::Ptr<I>> result;
  for (const com::Ptr<IDispatch>& object : detail::ObjectsOf(in)) result.push_back(com::Query<I>(object.Get()));
  return result;
}

}  // namespace qv
