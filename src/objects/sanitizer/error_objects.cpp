/*
 * Turns the error held in a decoded report into the COM object of the matching class, and creates
 * the description object that holds the report. The variant's index selects the class at the same
 * position in ErrorClasses, so both lists must keep the same order. The assertion compares their
 * lengths, not their order.
 */
#include "objects/sanitizer/error_objects.h"

#include <tuple>
#include <utility>

namespace {

// The class of each kind of error, in the order of qv::asan::Error.
using ErrorClasses = std::tuple<CHXZVASanStackOverflowError, CHXZVASanDeadlySignalError, CHXZVASanDoubleFreeError,
                                CHXZVASanNewDeleteSizeMismatchError, CHXZVASanFreeNotMallocedError,
                                CHXZVASanAllocTypeMismatchError, CHXZVASanMallocUsableSizeNotOwnedError,
                                CHXZVASanSanitizerGetAllocatedSizeNotOwnedError, CHXZVASanParamOverlapError,
                                CHXZVASanNegativeSizeParamError, CHXZVASanBadParamsToAnnotateContiguousContainerError,
                                CHXZVASanInvalidPointerPairError, CHXZVASanGenericError>;
static_assert(std::tuple_size_v<ErrorClasses> == std::variant_size_v<qv::asan::Error>);

// The fold stops at the first position equal to the variant's index, because the comma expression
// yields true whatever the creation returned. If no position matches, E_UNEXPECTED remains.
template <size_t... Kinds>
HRESULT OutError(VARIANT* out, const qv::asan::Error& error, std::index_sequence<Kinds...>) {
  HRESULT result = E_UNEXPECTED;
  (void)((error.index() == Kinds &&
          (result = qv::asan::OutUnknown<std::tuple_element_t<Kinds, ErrorClasses>>(out, std::get<Kinds>(error)),
           true)) ||
         ...);
  return result;
}

}  // namespace

STDMETHODIMP CHXZVASanErrorDescription::get_Description(VARIANT* pVal) {
  return OutError(pVal, record().Details, std::make_index_sequence<std::tuple_size_v<ErrorClasses>>());
}

namespace qv::asan {

HRESULT CreateASanErrorDescription(IASanErrorDescription** out, Report report) {
  return OutNew<CHXZVASanErrorDescription>(out, std::move(report));
}

}  // namespace qv::asan
