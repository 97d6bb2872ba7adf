#include <span>

#include "boundary/compressed_memory.h"
#include "boundary/conversions.h"
#include "com/this_module.h"
#include "messages/responses/breakpoints.h"
#include "messages/responses/memory.h"
#include "objects/process/process.h"

namespace {

// The type library's records of scattered reads and writes.
constexpr GUID kReadMemoryRequest = {0x4e91d380, 0xed54, 0x4fd3, {0xbd, 0x4d, 0x15, 0xcf, 0x8b, 0xd5, 0xe3, 0xfd}};
constexpr GUID kReadMemoryResponse = {0xefdb7e36, 0x4535, 0x4b3a, {0x9c, 0xc0, 0xf3, 0x52, 0x80, 0x7b, 0xa0, 0xa5}};
constexpr GUID kWriteMemoryRequest = {0x8a592689, 0x981f, 0x4f49, {0xae, 0x5d, 0x3b, 0x17, 0xff, 0xa5, 0x05, 0xa3}};

com::Ptr<IRecordInfo> RecordInfoOf(REFGUID record) {
  com::Ptr<IRecordInfo> info;
  com::Check(GetRecordInfoFromTypeInfo(&com::TypeInfoOf(record), info.GetAddressOf()));
  return info;
}

// Reads a client's array of records in place, keeping it locked against resizing and destruction meanwhile.
class RecordArrayView {
 public:
  // Throws E_INVALIDARG unless the array is a one-dimensional array of the record `record`, of elements of T's size.
  template <class T>
  static RecordArrayView Of(SAFEARRAY* array, REFGUID record) {
    RecordArrayView view(array, record, sizeof(T));
    return view;
  }

  template <class T>
  std::span<const T> elements() const {
    return {static_cast<const T*>(array_->pvData), array_->rgsabound[0].cElements};
  }

 private:
  struct Unlock {
    void operator()(SAFEARRAY* array) const { SafeArrayUnlock(array); }
  };

  RecordArrayView(SAFEARRAY* array, REFGUID record, size_t element_size) {
    if (!array) com::Throw(E_INVALIDARG);
    com::Ptr<IRecordInfo> own;
    if (FAILED(SafeArrayGetRecordInfo(array, own.GetAddressOf())) || !own) com::Throw(E_INVALIDARG);
    if (!own->IsMatchingType(RecordInfoOf(record).Get())) com::Throw(E_INVALIDARG);
    if (array->cDims != 1 || array->cbElements != element_size) com::Throw(E_INVALIDARG);
    if (!array->pvData && array->rgsabound[0].cElements != 0) com::Throw(E_INVALIDARG);
    com::Check(SafeArrayLock(array));
    array_.reset(array);
  }

  std::unique_ptr<SAFEARRAY, Unlock> array_;
};

// Byte code for a breakpoint's condition: none, or the bytes of a one-dimensional VT_UI1 array.
std::vector<uint8_t> OptionalBytes(const VARIANT& value) {
  std::vector<uint8_t> bytes;
  if (value.vt != VT_EMPTY && value.vt != VT_NULL) qv::VariantToBytes(value, bytes);
  return bytes;
}

// A page's name goes to the server in UTF-8; a null or empty name is the empty name.
std::string PageName(BSTR name) { return SysStringLen(name) != 0 ? qv::Utf8Text(name) : std::string(); }

}  // namespace

STDMETHODIMP CHXZVProcess::GetMemory(UINT64 nAddress, unsigned int nByteCount, unsigned int* pBadCount,
                                     VARIANT* pBuffer) {
  return qv::Guarded([&] {
    qv::RequirePointer(pBuffer);
    const auto answer = Kit().Call(qv::CGetMemoryRequest{process_id_, nAddress, nByteCount});
    qv::BytesToVariant(answer.ReadData, pBuffer);
    if (pBadCount) *pBadCount = answer.BadBytes;
  });
}

STDMETHODIMP CHXZVProcess::GetCompressedMemory(UINT64 nAddress, unsigned int nByteCount, unsigned int nCompression,
                                               VARIANT_BOOL bDecompress, VARIANT* pBuffer) {
  return qv::Guarded([&] {
    qv::RequirePointer(pBuffer);
    return qv::ReadCompressedMemory(Kit(), process_id_, nAddress, nByteCount, nCompression, bDecompress, pBuffer);
  });
}

STDMETHODIMP CHXZVProcess::SetMemory(UINT64 nAddress, VARIANT Buffer, unsigned int* pWritten) {
  return qv::Guarded([&] {
    qv::RequirePointer(pWritten);
    const qv::Link kit = Kit();
    std::vector<uint8_t> bytes;
    qv::VariantToBytes(Buffer, bytes);
    *pWritten = kit.Call(qv::CSetMemoryRequest{process_id_, nAddress, std::move(bytes)}).Written;
  });
}

// The breakpoint's id stays written when its original bytes cannot be handed out.
STDMETHODIMP CHXZVProcess::SetSoftwareBreakpoint(unsigned int nThreadId, UINT64 nAddress,
                                                 eSoftwareBreakPtAttr eAttributes, unsigned int nHitCount,
                                                 VARIANT pScriptDIFCodes, VARIANT* pOpcode,
                                                 unsigned int* pBreakpointId) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(pBreakpointId);
    qv::RequirePointer(pOpcode);
    const auto answer = kit.Call(qv::CSetSoftwareBreakPointRequest{process_id_, nThreadId, nAddress, eAttributes,
                                                                   nHitCount, OptionalBytes(pScriptDIFCodes)});
    *pBreakpointId = answer.BreakPtId;
    qv::BytesToVariant(answer.OriginalOpcode, pOpcode);
  });
}

STDMETHODIMP CHXZVProcess::ClearSoftwareBreakpoint(unsigned int nId) {
  return Command(qv::CClearSoftwareBreakPointRequest{process_id_, nId});
}

STDMETHODIMP CHXZVProcess::SetHardwareBreakpoint(UINT64 nAddress, eHardwareBreakPtFlags eFlags,
                                                 unsigned int nRegionSize, unsigned int* pBreakpointId) {
  return Query(pBreakpointId, qv::CSetHardwareBreakPointRequest{process_id_, nAddress, eFlags, nRegionSize},
               &qv::CSetHardwareBreakPointResponse::BreakPtId);
}

STDMETHODIMP CHXZVProcess::ClearHardwareBreakpoint(unsigned int nId) {
  return Command(qv::CClearHardwareBreakPointRequest{process_id_, nId});
}

STDMETHODIMP CHXZVProcess::ScatteredReadMemory(SAFEARRAY* arrAddresses, SAFEARRAY** parrData) {
  return qv::Guarded([&] {
    if (!arrAddresses) com::Throw(E_INVALIDARG);
    const qv::Link kit = Kit();
    qv::RequirePointer(parrData);
    qv::CGetScatteredMemoryRequest request;
    request.ProcessID = process_id_;
    {
      const auto regions = RecordArrayView::Of<ReadMemoryRequest>(arrAddresses, kReadMemoryRequest);
      for (const ReadMemoryRequest& region : regions.elements<ReadMemoryRequest>()) {
        qv::ScatteredMemoryRange& range = request.Regions.emplace_back();
        range.BaseAddress = region.uAddress;
        range.Size = region.uNumBytes;
      }
    }
    const auto answer = kit.Call(request);
    // One result for each region, in their order: an answer with fewer cannot be matched to the regions.
    if (answer.Data.size() < request.Regions.size()) com::Throw(E_UNEXPECTED);
    com::SafeArray results(RecordInfoOf(kReadMemoryResponse).Get(), request.Regions.size());
    const std::span<ReadMemoryResponse> elements = results.elements<ReadMemoryResponse>();
    for (size_t i = 0; i < elements.size(); ++i) {
      elements[i].hResult = static_cast<HRESULT>(answer.Data[i].Result);
      qv::BytesToVariant(answer.Data[i].Data, &elements[i].varData);
    }
    *parrData = results.Detach();
  });
}

// Every region is decoded before anything is sent; the caller's records are only read.
STDMETHODIMP CHXZVProcess::ScatteredWriteMemory(SAFEARRAY* arrAddresses, VARIANT* parrResults) {
  return qv::Guarded([&] {
    if (!arrAddresses) com::Throw(E_INVALIDARG);
    const qv::Link kit = Kit();
    qv::RequirePointer(parrResults);
    qv::CSetScatteredMemoryRequest request;
    request.ProcessID = process_id_;
    {
      const auto regions = RecordArrayView::Of<WriteMemoryRequest>(arrAddresses, kWriteMemoryRequest);
      for (const WriteMemoryRequest& region : regions.elements<WriteMemoryRequest>()) {
        qv::ScatteredMemoryWrite& write = request.Regions.emplace_back();
        write.BaseAddress = region.uAddress;
        qv::VariantToBytes(region.varData, write.Data);
      }
    }
    qv::UInt32VectorToVariant(kit.Call(request).Results, parrResults);
  });
}

template <class Request>
HRESULT CHXZVProcess::AllocatePage(unsigned int uSize, unsigned int uFlags, BSTR bstrName, UINT64 uStartAddress,
                                   UINT64 uEndAddress, UINT64* pAddress) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(pAddress);
    *pAddress = kit.Call(Request{process_id_, uSize, static_cast<eMemoryAllocFlags>(uFlags), PageName(bstrName),
                                 uStartAddress, uEndAddress})
                    .Address;
  });
}

STDMETHODIMP CHXZVProcess::AllocateExecutablePageEx2(unsigned int uSize, unsigned int uFlags, BSTR bstrName,
                                                     UINT64 uStartAddress, UINT64 uEndAddress, UINT64* pAddress) {
  return AllocatePage<qv::CAllocateExecutablePageRequest>(uSize, uFlags, bstrName, uStartAddress, uEndAddress,
                                                          pAddress);
}

STDMETHODIMP CHXZVProcess::AllocateDataPageEx2(unsigned int uSize, unsigned int uFlags, BSTR bstrName,
                                               UINT64 uStartAddress, UINT64 uEndAddress, UINT64* pAddress) {
  return AllocatePage<qv::CAllocateDataPageRequest>(uSize, uFlags, bstrName, uStartAddress, uEndAddress, pAddress);
}

STDMETHODIMP CHXZVProcess::AllocateExecutablePageEx(unsigned int uSize, unsigned int uFlags, BSTR bstrName,
                                                    UINT64* pAddress) {
  return AllocateExecutablePageEx2(uSize, uFlags, bstrName, 0, 0, pAddress);
}

STDMETHODIMP CHXZVProcess::AllocateDataPageEx(unsigned int uSize, unsigned int uFlags, BSTR bstrName,
                                              UINT64* pAddress) {
  return AllocateDataPageEx2(uSize, uFlags, bstrName, 0, 0, pAddress);
}

STDMETHODIMP CHXZVProcess::AllocateExecutablePage(unsigned int uSize, UINT64* pAddress) {
  return AllocateExecutablePageEx2(uSize, 0, nullptr, 0, 0, pAddress);
}

STDMETHODIMP CHXZVProcess::AllocateDataPage(unsigned int uSize, UINT64* pAddress) {
  return AllocateDataPageEx2(uSize, 0, nullptr, 0, 0, pAddress);
}

STDMETHODIMP CHXZVProcess::DeallocateExecutablePageEx(UINT64 uAddress, unsigned int uFlags) {
  return Command(qv::CDeallocateExecutablePageRequest{process_id_, uAddress, uFlags});
}

STDMETHODIMP CHXZVProcess::DeallocateDataPageEx(UINT64 uAddress, unsigned int uFlags) {
  return Command(qv::CDeallocateDataPageRequest{process_id_, uAddress, uFlags});
}

STDMETHODIMP CHXZVProcess::DeallocateExecutablePage(UINT64 uAddress) { return DeallocateExecutablePageEx(uAddress, 0); }

STDMETHODIMP CHXZVProcess::DeallocateDataPage(UINT64 uAddress) { return DeallocateDataPageEx(uAddress, 0); }
