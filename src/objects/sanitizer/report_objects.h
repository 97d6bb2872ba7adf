// The value objects of a decoded AddressSanitizer report: scores, stacks, threads, addresses and variables. Each holds
// a copy of its record, or a share of a stack or thread, from its making on; any thread may read it. Getters set no
// error information. An object-valued getter makes a new object on every call.
#pragma once

#include "boundary/out.h"
#include "boundary/snapshot.h"
#include "com/object.h"
#include "idl/sanitizer.h"
#include "objects/sanitizer/report.h"

namespace qv::asan {

// A share of a stack or thread that may be empty, as these getters give it: S_FALSE and null when it is.
HRESULT OutShare(IASanStackTrace** out, const Stack& stack);
HRESULT OutShare(IASanThreadInfo** out, const Thread& thread);

// The call stack of an error, which every error should have: E_UNEXPECTED when it does not.
HRESULT OutCallStack(IASanStackTrace** out, const Stack& stack);

// A new object of class T, made from the arguments, as VT_UNKNOWN in the client's VARIANT.
template <class T, class... Arguments>
HRESULT OutUnknown(VARIANT* out, Arguments&&... arguments) {
  if (!out) return E_POINTER;
  return com::Catch([&] {
    com::Ptr<IUnknown> object = com::Query<IUnknown>(com::Make<T>(std::forward<Arguments>(arguments)...).Get());
    com::Check(VariantClear(out));
    out->vt = VT_UNKNOWN;
    out->punkVal = object.Detach();
  });
}

}  // namespace qv::asan

class CHXZVASanScarinessScore : public com::Object<IASanScarinessScore>, public qv::Snapshot<qv::asan::ErrorBase> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Score(int* pVal) override { return qv::Out(pVal, record().ScarinessScore); }
  STDMETHODIMP get_Description(BSTR* pVal) override { return qv::Out(pVal, record().ScarinessDescription); }
};

// Over a stack that may be empty, for which every member answers E_UNEXPECTED.
class CHXZVASanStackTrace : public com::Object<IASanStackTrace>, public qv::Snapshot<qv::asan::Stack> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Count(UINT64* pVal) override;
  STDMETHODIMP get_Item(UINT64 uIndex, UINT64* pVal) override;
};

// Over a thread that may be empty, for which every member answers E_UNEXPECTED.
class CHXZVASanThreadInfo : public com::Object<IASanThreadInfo>, public qv::Snapshot<qv::asan::Thread> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Id(unsigned int* pVal) override;
  STDMETHODIMP get_Name(BSTR* pVal) override;
  STDMETHODIMP get_Stack(IASanStackTrace** pVal) override;
  STDMETHODIMP get_Parent(IASanThreadInfo** pVal) override;
};

class CHXZVASanAddressDescription : public com::Object<IASanAddressDescription>,
                                    public qv::Snapshot<qv::asan::AddressDescription> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_AddressType(eASanAddressType* pVal) override { return qv::Out(pVal, record().index()); }
  // A wild address as VT_UI8, any other as its object.
  STDMETHODIMP get_Description(VARIANT* pVal) override;
};

class CHXZVASanShadowAddress : public com::Object<IASanShadowAddress>, public qv::Snapshot<qv::asan::ShadowAddress> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Address(UINT64* pVal) override { return qv::Out(pVal, record().Address); }
  STDMETHODIMP get_Kind(eASanShadowKind* pVal) override { return qv::Out(pVal, record().Kind); }
  STDMETHODIMP get_ShadowByte(unsigned char* pVal) override { return qv::Out(pVal, record().ShadowByte); }
};

class CHXZVASanChunkAccess : public com::Object<IASanChunkAccess>, public qv::Snapshot<qv::asan::ChunkAccess> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_BadAddress(UINT64* pVal) override { return qv::Out(pVal, record().BadAddress); }
  STDMETHODIMP get_Offset(INT64* pVal) override { return qv::Out(pVal, record().Offset); }
  STDMETHODIMP get_ChunkBegin(UINT64* pVal) override { return qv::Out(pVal, record().ChunkBegin); }
  STDMETHODIMP get_ChunkSize(UINT64* pVal) override { return qv::Out(pVal, record().ChunkSize); }
  STDMETHODIMP get_AccessType(eASanAccessType* pVal) override { return qv::Out(pVal, record().AccessType); }
  STDMETHODIMP get_AllocType(eASanAllocType* pVal) override { return qv::Out(pVal, record().AllocType); }
};

class CHXZVASanHeapAddress : public com::Object<IASanHeapAddress>, public qv::Snapshot<qv::asan::HeapAddress> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Address(UINT64* pVal) override { return qv::Out(pVal, record().Address); }
  STDMETHODIMP get_AllocThread(IASanThreadInfo** pVal) override {
    return qv::asan::OutShare(pVal, record().AllocThread);
  }
  STDMETHODIMP get_FreeThread(IASanThreadInfo** pVal) override { return qv::asan::OutShare(pVal, record().FreeThread); }
  STDMETHODIMP get_AllocStack(IASanStackTrace** pVal) override { return qv::asan::OutShare(pVal, record().AllocStack); }
  STDMETHODIMP get_FreeStack(IASanStackTrace** pVal) override { return qv::asan::OutShare(pVal, record().FreeStack); }
  STDMETHODIMP get_ChunkAccess(IASanChunkAccess** pVal) override {
    return qv::OutNew<CHXZVASanChunkAccess>(pVal, record().Access);
  }
};

class CHXZVASanStackVariable : public com::Object<IASanStackVariable>, public qv::Snapshot<qv::asan::StackVariable> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Address(UINT64* pVal) override { return qv::Out(pVal, record().Begin); }
  STDMETHODIMP get_Size(UINT64* pVal) override { return qv::Out(pVal, record().Size); }
  STDMETHODIMP get_Name(BSTR* pVal) override { return qv::Out(pVal, record().Name); }
};

class CHXZVASanStackAddress : public com::Object<IASanStackAddress>, public qv::Snapshot<qv::asan::StackAddress> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Address(UINT64* pVal) override { return qv::Out(pVal, record().Address); }
  STDMETHODIMP get_Thread(IASanThreadInfo** pVal) override { return qv::asan::OutShare(pVal, record().Owner); }
  STDMETHODIMP get_Offset(UINT64* pVal) override { return qv::Out(pVal, record().Offset); }
  STDMETHODIMP get_FramePc(UINT64* pVal) override { return qv::Out(pVal, record().FramePc); }
  STDMETHODIMP get_AccessSize(UINT64* pVal) override { return qv::Out(pVal, record().AccessSize); }
  STDMETHODIMP get_Variables(VARIANT* pVal) override {
    return qv::OutArray<CHXZVASanStackVariable>(pVal, record().Variables);
  }
};

class CHXZVASanGlobalVariable : public com::Object<IASanGlobalVariable>, public qv::Snapshot<qv::asan::GlobalVariable> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Address(UINT64* pVal) override { return qv::Out(pVal, record().Begin); }
  STDMETHODIMP get_Size(UINT64* pVal) override { return qv::Out(pVal, record().Size); }
  STDMETHODIMP get_SizeWithRedzone(UINT64* pVal) override { return qv::Out(pVal, record().SizeWithRedzone); }
  STDMETHODIMP get_Name(BSTR* pVal) override { return qv::Out(pVal, record().Name); }
  STDMETHODIMP get_ModuleName(BSTR* pVal) override { return qv::Out(pVal, record().ModuleName); }
  STDMETHODIMP get_HasDynamicInit(UINT64* pVal) override { return qv::Out(pVal, record().HasDynamicInit); }
  STDMETHODIMP get_SourceFileName(BSTR* pVal) override { return qv::Out(pVal, record().SourceFileName); }
  STDMETHODIMP get_SourceLine(int* pVal) override { return qv::Out(pVal, record().SourceLine); }
  STDMETHODIMP get_SourceColumn(int* pVal) override { return qv::Out(pVal, record().SourceColumn); }
  STDMETHODIMP get_HasSourceLocation(VARIANT_BOOL* pVal) override {
    return qv::Out(pVal, record().HasSourceLocation != 0);
  }
};

class CHXZVASanGlobalAddress : public com::Object<IASanGlobalAddress>, public qv::Snapshot<qv::asan::GlobalAddress> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Address(UINT64* pVal) override { return qv::Out(pVal, record().Address); }
  STDMETHODIMP get_Globals(VARIANT* pVal) override {
    return qv::OutArray<CHXZVASanGlobalVariable>(pVal, record().Globals);
  }
  // One stack object for each global, also where its site is unknown.
  STDMETHODIMP get_RegistrationSites(VARIANT* pVal) override {
    return qv::OutArray<CHXZVASanStackTrace>(pVal, record().RegistrationSites);
  }
  STDMETHODIMP get_AccessSize(UINT64* pVal) override { return qv::Out(pVal, record().AccessSize); }
  STDMETHODIMP get_Size(unsigned char* pVal) override { return qv::Out(pVal, record().Globals.size()); }
};
