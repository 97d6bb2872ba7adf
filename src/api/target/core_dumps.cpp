#include "messages/responses/core_dumps.h"
#include "api/target.h"
#include "api/values/common_values.h"
#include "api/values/target_values.h"
#include "boundary/compressed_memory.h"
#include "boundary/conversions.h"
#include "boundary/core_file_data.h"
#include "messages/responses/file_system.h"

namespace {

// The user data of the core file, in the form asked for. The runtime and the stop reason are written at once, to the
// pointers that are not null, and stay written whatever happens after.
std::vector<uint8_t> UserData(const qv::Link& kit, bool structured, unsigned int* pRuntime,
                              eStopNotificationReason* pStopReason) {
  auto answer = kit.Call(qv::CGetCoredumpUserDataRequest{structured});
  if (pRuntime) *pRuntime = answer.Runtime;
  if (pStopReason) *pStopReason = static_cast<eStopNotificationReason>(answer.StopReason);
  return std::move(answer.Data);
}

}  // namespace

STDMETHODIMP CHXZVTarget::GetCompressedMemory(UINT64 nAddress, unsigned int nByteCount, unsigned int nCompression,
                                              VARIANT_BOOL bDecompress, VARIANT* pBuffer) {
  return qv::Guarded([&] {
    qv::RequirePointer(pBuffer);
    return qv::ReadCompressedMemory(Kit(), 0, nAddress, nByteCount, nCompression, bDecompress, pBuffer);
  });
}

STDMETHODIMP CHXZVTarget::CoreFileUserData(unsigned int* pRuntime, eStopNotificationReason* pStopReason,
                                           VARIANT* pValue) {
  return qv::Guarded([&] { return qv::Out(pValue, UserData(Kit(), false, pRuntime, pStopReason)); });
}

// Only VARIANT_FALSE asks the server for structured data; any other value forces it to give what it has.
STDMETHODIMP CHXZVTarget::StructuredCoreFileUserData(VARIANT_BOOL bForce, unsigned int* pRuntime,
                                                     eStopNotificationReason* pStopReason, VARIANT* pValue) {
  return qv::Guarded([&] {
    const auto data = UserData(Kit(), bForce == VARIANT_FALSE, pRuntime, pStopReason);
    std::vector<qv::CoreFileValue> values = qv::CoreFileValues(data);
    if (values.empty()) com::Throw(E_INVALIDARG);
    qv::RequirePointer(pValue);
    qv::ObjectArray array(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
      qv::CoreFileValue& value = values[i];
      array.Set(i, com::Make<CHXZVNameValuePair>(std::move(value.name), std::move(value.value), std::move(value.text)));
    }
    array.MoveTo(pValue);
  });
}

STDMETHODIMP CHXZVTarget::StructuredCoreFileUserDataAsJSON(VARIANT_BOOL bForce, unsigned int* pRuntime,
                                                           eStopNotificationReason* pStopReason, BSTR* pValue) {
  return qv::Guarded([&] {
    const std::string json = qv::CoreFileJson(UserData(Kit(), bForce == VARIANT_FALSE, pRuntime, pStopReason));
    return qv::Out(pValue, json);
  });
}

STDMETHODIMP CHXZVTarget::GenerateSystemCoredump(unsigned int uReserved) {
  return Command(qv::CGenerateSystemCoredumpRequest{uReserved});
}

STDMETHODIMP CHXZVTarget::GetCoreDumpType(unsigned int* puCoreDumpType) {
  return Query(puCoreDumpType, qv::CGetCoreDumpTypeRequest{}, &qv::CGetCoreDumpTypeResponse::CoreDumpType);
}

STDMETHODIMP CHXZVTarget::GetCorefileApplicationInfo(ICorefileApplicationInfo** ppInfo) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(ppInfo);
    return qv::OutNew<CHXZVCorefileApplicationInfo>(ppInfo, kit.Call(qv::CGetCorefileAppInfoRequest{}).Info);
  });
}

// The names are given only with a true answer, and only when asked for.
STDMETHODIMP CHXZVTarget::HasMissingMemoryDumps(VARIANT* parrNames, VARIANT_BOOL* pbValue) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(pbValue);
    const auto missing = kit.Call(qv::CMissingMemoryDumpsRequest{});
    *pbValue = missing.FileList.empty() ? VARIANT_FALSE : VARIANT_TRUE;
    if (!missing.FileList.empty() && parrNames) qv::StringVectorToVariant(missing.FileList, parrNames);
  });
}

STDMETHODIMP CHXZVTarget::GetCompressionAttribute(BSTR bstrTargetPath, VARIANT_BOOL* pbAutoDecompress) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(pbAutoDecompress);
    qv::RequireText(bstrTargetPath);
    return qv::Out(pbAutoDecompress,
                   kit.Call(qv::CGetCompressionAttribRequest{qv::Text(bstrTargetPath)}).AutoDecompress);
  });
}

STDMETHODIMP CHXZVTarget::SetCompressionAttribute(BSTR bstrTargetPath, VARIANT_BOOL bAutoDecompress) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequireText(bstrTargetPath);
    kit.Call(qv::CSetCompressionAttribRequest{qv::Text(bstrTargetPath), qv::IsTrue(bAutoDecompress)});
  });
}
