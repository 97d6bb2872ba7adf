// The objects of a decoded AddressSanitizer report: the description, which names the kind of error, and one object
// for each kind. Each holds a copy of its record from its making on; any thread may read it. Getters set no error
// information; an object-valued getter makes a new object on every call, and a call stack that the report lacks
// answers E_UNEXPECTED.
#pragma once

#include "objects/sanitizer/report_objects.h"

// What every error begins with.
template <class Record, class... Interfaces>
class CHXZVASanError : public com::Object<Interfaces...>, public qv::Snapshot<Record> {
 public:
  // The derived classes inherit this constructor, so OutError can create each of them from its
  // record alone.
  explicit CHXZVASanError(Record record) : qv::Snapshot<Record>(std::move(record)) {}

  // The score and its description are returned as one object. The cast to the common base lets a
  // single score class serve the different record types.
  STDMETHODIMP get_ScarinessScore(IASanScarinessScore** pVal) override {
    return qv::OutNew<CHXZVASanScarinessScore>(pVal, static_cast<const qv::asan::ErrorBase&>(record()));
  }
  // This is the operating-system id that the decoder found for the report's thread number, or
  // kUnknownThread when the thread table had no such entry.
  STDMETHODIMP get_ThreadId(unsigned int* pVal) override { return qv::Out(pVal, record().ThreadId); }

 protected:
  using qv::Snapshot<Record>::record;

  // For the kinds whose report holds a heap block at a fixed place, so the caller gets the heap
  // interface directly.
  static HRESULT OutHeap(IASanHeapAddress** out, const qv::asan::HeapAddress& heap) {
    return qv::OutNew<CHXZVASanHeapAddress>(out, heap);
  }
  // For the kinds whose address may be of different sorts: a plain address, shadow memory, heap,
  // stack or a global.
  static HRESULT OutDescription(IASanAddressDescription** out, const qv::asan::AddressDescription& description) {
    return qv::OutNew<CHXZVASanAddressDescription>(out, description);
  }
};

// The decoder finds this error's stack through a separate stack id, not through the Pc as it does
// for CHXZVASanGenericError.
class CHXZVASanStackOverflowError
    : public CHXZVASanError<qv::asan::StackOverflowError, IASanStackOverflowError, IASanStackOverflowError2> {
 public:
  using CHXZVASanError::CHXZVASanError;
  STDMETHODIMP get_Address(UINT64* pVal) override { return qv::Out(pVal, record().Address); }
  STDMETHODIMP get_Pc(UINT64* pVal) override { return qv::Out(pVal, record().Pc); }
  STDMETHODIMP get_Bp(UINT64* pVal) override { return qv::Out(pVal, record().Bp); }
  STDMETHODIMP get_Sp(UINT64* pVal) override { return qv::Out(pVal, record().Sp); }
  STDMETHODIMP get_Stack(IASanStackTrace** pVal) override { return qv::asan::OutCallStack(pVal, record().CallStack); }
};

// There is no stack getter, because the decoder looks up no stack for this kind; the registers are
// what locates the fault.
class CHXZVASanDeadlySignalError : public CHXZVASanError<qv::asan::DeadlySignalError, IASanDeadlySignalError> {
 public:
  using CHXZVASanError::CHXZVASanError;
  STDMETHODIMP get_Address(UINT64* pVal) override { return qv::Out(pVal, record().Address); }
  STDMETHODIMP get_Pc(UINT64* pVal) override { return qv::Out(pVal, record().Pc); }
  STDMETHODIMP get_Bp(UINT64* pVal) override { return qv::Out(pVal, record().Bp); }
  STDMETHODIMP get_Sp(UINT64* pVal) override { return qv::Out(pVal, record().Sp); }
  STDMETHODIMP get_SignalNumber(int* pVal) override { return qv::Out(pVal, record().SignalNumber); }
  // The decoder has already reduced this to 0, 1 or 2.
  STDMETHODIMP get_WriteFlag(eASanWriteFlag* pVal) override { return qv::Out(pVal, record().WriteFlag); }
  // A nonzero byte in the report counts as true.
  STDMETHODIMP get_IsMemoryAccess(VARIANT_BOOL* pVal) override { return qv::Out(pVal, record().IsMemoryAccess); }
};

class CHXZVASanDoubleFreeError : public CHXZVASanError<qv::asan::DoubleFreeError, IASanDoubleFreeError> {
 public:
  using CHXZVASanError::CHXZVASanError;
  // The stack of the free that failed. The stack of the first free belongs to the heap address, as
  // its FreeStack.
  STDMETHODIMP get_SecondFreeStack(IASanStackTrace** pVal) override {
    return qv::asan::OutCallStack(pVal, record().SecondFreeStack);
  }
  STDMETHODIMP get_AddressDescription(IASanHeapAddress** pVal) override { return OutHeap(pVal, record().Heap); }
};

// The conflict is between two sizes: DeleteSize is what the delete was told, and the size that was
// allocated is the ChunkSize within the heap address.
class CHXZVASanNewDeleteSizeMismatchError
    : public CHXZVASanError<qv::asan::NewDeleteSizeMismatchError, IASanNewDeleteSizeMismatchError> {
 public:
  using CHXZVASanError::CHXZVASanError;
  STDMETHODIMP get_FreeStack(IASanStackTrace** pVal) override {
    return qv::asan::OutCallStack(pVal, record().FreeStack);
  }
  STDMETHODIMP get_AddressDescription(IASanHeapAddress** pVal) override { return OutHeap(pVal, record().Heap); }
  STDMETHODIMP get_DeleteSize(UINT64* pVal) override { return qv::Out(pVal, record().DeleteSize); }
};

// A pointer that did not come from the allocator may point anywhere, so the address is a general
// description and not a heap address.
class CHXZVASanFreeNotMallocedError : public CHXZVASanError<qv::asan::FreeNotMallocedError, IASanFreeNotMallocedError> {
 public:
  using CHXZVASanError::CHXZVASanError;
  STDMETHODIMP get_FreeStack(IASanStackTrace** pVal) override {
    return qv::asan::OutCallStack(pVal, record().FreeStack);
  }
  STDMETHODIMP get_AddressDescription(IASanAddressDescription** pVal) override {
    return OutDescription(pVal, record().Description);
  }
};

// Tells how the memory was obtained and how it was released. Both values have passed through
// AllocTypeOf: memory from new[] given to free arrives as 3 and 1 and is reported as 2 and 0.
class CHXZVASanAllocTypeMismatchError
    : public CHXZVASanError<qv::asan::AllocTypeMismatchError, IASanAllocTypeMismatchError> {
 public:
  using CHXZVASanError::CHXZVASanError;
  STDMETHODIMP get_FreeStack(IASanStackTrace** pVal) override {
    return qv::asan::OutCallStack(pVal, record().FreeStack);
  }
  STDMETHODIMP get_AddressDescription(IASanHeapAddress** pVal) override { return OutHeap(pVal, record().Heap); }
  STDMETHODIMP get_AllocType(eASanAllocType* pVal) override { return qv::Out(pVal, record().AllocType); }
  STDMETHODIMP get_DeallocType(eASanAllocType* pVal) override { return qv::Out(pVal, record().DeallocType); }
};

// Shares its record layout with the class after it, a stack and a general address description, but
// answers through its own interface, since callers tell the kinds apart by it.
class CHXZVASanMallocUsableSizeNotOwnedError
    : public CHXZVASanError<qv::asan::MallocUsableSizeNotOwnedError, IASanMallocUsableSizeNotOwnedError> {
 public:
  using CHXZVASanError::CHXZVASanError;
  STDMETHODIMP get_Stack(IASanStackTrace** pVal) override { return qv::asan::OutCallStack(pVal, record().CallStack); }
  STDMETHODIMP get_AddressDescription(IASanAddressDescription** pVal) override {
    return OutDescription(pVal, record().Description);
  }
};

// Kept as a class of its own because ErrorClasses needs one entry for each alternative of the
// error variant.
class CHXZVASanSanitizerGetAllocatedSizeNotOwnedError
    : public CHXZVASanError<qv::asan::SanitizerGetAllocatedSizeNotOwnedError,
                            IASanSanitizerGetAllocatedSizeNotOwnedError> {
 public:
  using CHXZVASanError::CHXZVASanError;
  STDMETHODIMP get_Stack(IASanStackTrace** pVal) override { return qv::asan::OutCallStack(pVal, record().CallStack); }
  STDMETHODIMP get_AddressDescription(IASanAddressDescription** pVal) override {
    return OutDescription(pVal, record().Description);
  }
};

// Describes two memory ranges. Length1 goes with the first address description and Length2 with
// the second, so the numbered getters must be read in pairs.
class CHXZVASanParamOverlapError : public CHXZVASanError<qv::asan::ParamOverlapError, IASanParamOverlapError> {
 public:
  using CHXZVASanError::CHXZVASanError;
  STDMETHODIMP get_Stack(IASanStackTrace** pVal) override { return qv::asan::OutCallStack(pVal, record().CallStack); }
  STDMETHODIMP get_Length1(UINT64* pVal) override { return qv::Out(pVal, record().Length1); }
  STDMETHODIMP get_Length2(UINT64* pVal) override { return qv::Out(pVal, record().Length2); }
  STDMETHODIMP get_AddressDescription1(IASanAddressDescription** pVal) override {
    return OutDescription(pVal, record().Description1);
  }
  STDMETHODIMP get_AddressDescription2(IASanAddressDescription** pVal) override {
    return OutDescription(pVal, record().Description2);
  }
  // When the string table lacks the name, this is the decoder's placeholder text and not an error.
  STDMETHODIMP get_Function(BSTR* pVal) override { return qv::Out(pVal, record().Function); }
};

class CHXZVASanNegativeSizeParamError
    : public CHXZVASanError<qv::asan::NegativeSizeParamError, IASanNegativeSizeParamError> {
 public:
  using CHXZVASanError::CHXZVASanError;
  STDMETHODIMP get_Stack(IASanStackTrace** pVal) override { return qv::asan::OutCallStack(pVal, record().CallStack); }
  STDMETHODIMP get_AddressDescription(IASanAddressDescription** pVal) override {
    return OutDescription(pVal, record().Description);
  }
  // The negative size appears as an unsigned number: -1 is returned as 18446744073709551615. A
  // caller that wants the sign must convert the value to a signed 64-bit integer.
  STDMETHODIMP get_Size(UINT64* pVal) override { return qv::Out(pVal, record().Size); }
};

// Carries four bare addresses and no address description. The decoder does not check their order,
// so a caller must not assume that Begin lies below End or that the middles lie between them.
class CHXZVASanBadParamsToAnnotateContiguousContainerError
    : public CHXZVASanError<qv::asan::BadParamsToAnnotateContiguousContainerError,
                            IASanBadParamsToAnnotateContiguousContainerError> {
 public:
  using CHXZVASanError::CHXZVASanError;
  STDMETHODIMP get_Stack(IASanStackTrace** pVal) override { return qv::asan::OutCallStack(pVal, record().CallStack); }
  STDMETHODIMP get_Begin(UINT64* pVal) override { return qv::Out(pVal, record().Begin); }
  STDMETHODIMP get_End(UINT64* pVal) override { return qv::Out(pVal, record().End); }
  STDMETHODIMP get_OldMid(UINT64* pVal) override { return qv::Out(pVal, record().OldMid); }
  STDMETHODIMP get_NewMid(UINT64* pVal) override { return qv::Out(pVal, record().NewMid); }
};

// Both pointers get a full description of their own, because they may belong to different kinds of
// memory.
class CHXZVASanInvalidPointerPairError
    : public CHXZVASanError<qv::asan::InvalidPointerPairError, IASanInvalidPointerPairError,
                            IASanInvalidPointerPairError2> {
 public:
  using CHXZVASanError::CHXZVASanError;
  STDMETHODIMP get_Pc(UINT64* pVal) override { return qv::Out(pVal, record().Pc); }
  STDMETHODIMP get_Bp(UINT64* pVal) override { return qv::Out(pVal, record().Bp); }
  STDMETHODIMP get_Sp(UINT64* pVal) override { return qv::Out(pVal, record().Sp); }
  STDMETHODIMP get_AddressDescription1(IASanAddressDescription** pVal) override {
    return OutDescription(pVal, record().Description1);
  }
  STDMETHODIMP get_AddressDescription2(IASanAddressDescription** pVal) override {
    return OutDescription(pVal, record().Description2);
  }
  // Found under the Pc, so it is missing when the stack table has no entry for exactly that value.
  STDMETHODIMP get_Stack(IASanStackTrace** pVal) override { return qv::asan::OutCallStack(pVal, record().CallStack); }
};

// The kind for bad memory accesses that have no class of their own; the bug description tells them
// apart.
class CHXZVASanGenericError : public CHXZVASanError<qv::asan::GenericError, IASanGenericError, IASanGenericError2> {
 public:
  using CHXZVASanError::CHXZVASanError;
  STDMETHODIMP get_AddressDescription(IASanAddressDescription** pVal) override {
    return OutDescription(pVal, record().Description);
  }
  STDMETHODIMP get_Pc(UINT64* pVal) override { return qv::Out(pVal, record().Pc); }
  STDMETHODIMP get_Bp(UINT64* pVal) override { return qv::Out(pVal, record().Bp); }
  STDMETHODIMP get_Sp(UINT64* pVal) override { return qv::Out(pVal, record().Sp); }
  STDMETHODIMP get_AccessSize(UINT64* pVal) override { return qv::Out(pVal, record().AccessSize); }
  // A description that the string table lacks is replaced by placeholder text, so this should be
  // shown to people and not relied on as a fixed code.
  STDMETHODIMP get_BugDescription(BSTR* pVal) override { return qv::Out(pVal, record().BugDescription); }
  STDMETHODIMP get_IsWrite(VARIANT_BOOL* pVal) override { return qv::Out(pVal, record().IsWrite); }
  // The byte is passed on as the report holds it, without interpretation.
  STDMETHODIMP get_ShadowByteValue(unsigned char* pVal) override { return qv::Out(pVal, record().ShadowByteValue); }
  // Depends on the Pc as the key, as for CHXZVASanInvalidPointerPairError.
  STDMETHODIMP get_Stack(IASanStackTrace** pVal) override { return qv::asan::OutCallStack(pVal, record().CallStack); }
};

// The report as a whole: its kind, its shadow memory and the object of its error.
class CHXZVASanErrorDescription : public com::Object<IASanErrorDescription>, public qv::Snapshot<qv::asan::Report> {
 public:
  using Snapshot::Snapshot;
  // Lets a caller learn the kind first and then ask the object from get_Description for the
  // matching interface.
  STDMETHODIMP get_ErrorType(eASanErrorType* pVal) override { return qv::Out(pVal, record().Kind()); }
  // The error's object, of the class of its kind, as VT_UNKNOWN.
  STDMETHODIMP get_Description(VARIANT* pVal) override;
  // Together with the granularity this maps an address to its shadow byte: address / granularity +
  // offset. With a granularity of 8, the shadow of address 0x1000 lies 0x200 bytes past the
  // offset. Both values come from the report's header and do not depend on the kind of error.
  STDMETHODIMP get_ShadowOffset(UINT64* pVal) override { return qv::Out(pVal, record().ShadowOffset); }
  STDMETHODIMP get_ShadowGranularity(UINT64* pVal) override { return qv::Out(pVal, record().ShadowGranularity); }
};

namespace qv::asan {

// A new description of the report. Sets no error information.
HRESULT CreateASanErrorDescription(IASanErrorDescription** out, Report report);

}  // namespace qv::asan
