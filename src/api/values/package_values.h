// The value objects of packages, titles, entitlements and chunked installs.
#pragma once

#include "boundary/out.h"
#include "boundary/snapshot.h"
#include "com/object.h"
#include "idl/package_values.h"
#include "link/wire/package_records.h"

class CHXZVEntitlementInfo : public com::Object<IEntitlementInfo>, public qv::Snapshot<qv::EntitlementInfo> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_ContentId(BSTR* pVal) override { return qv::Out(pVal, record().ContentId); }
  STDMETHODIMP get_Status(unsigned int* pVal) override { return qv::Out(pVal, record().Status); }
};

class CHXZVTitleInfo : public com::Object<ITitleInfo, ITitleInfo2>, public qv::Snapshot<qv::TitleInfo> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_PackageType(ePackageType* pVal) override { return qv::Out(pVal, record().PackageType); }
  STDMETHODIMP get_PackageName(BSTR* pVal) override { return qv::Out(pVal, record().PackageName); }
  STDMETHODIMP get_ContentId(BSTR* pVal) override { return qv::Out(pVal, record().ContentId); }
  STDMETHODIMP get_Version(BSTR* pVal) override { return qv::Out(pVal, record().Version); }
  STDMETHODIMP get_Flags(eTitleInfoFlags* pVal) override { return qv::Out(pVal, record().Flags); }
};

class CHXZVChunkstreamToDo : public com::Object<IChunkstreamToDo>, public qv::Snapshot<qv::ChunkstreamToDo> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_ChunkId(unsigned short* pVal) override { return qv::Out(pVal, record().ChunkId); }
  STDMETHODIMP get_RequestedLocus(eChunkstreamLocusType* pVal) override {
    return qv::Out(pVal, record().RequestedLocus);
  }
};

class CHXZVChunkstreamChunkStatus : public com::Object<IChunkstreamChunkStatus>,
                                    public qv::Snapshot<qv::ChunkstreamChunkStatus> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_ChunkId(unsigned short* pVal) override { return qv::Out(pVal, record().ChunkId); }
  STDMETHODIMP get_Locus(eChunkstreamLocusType* pVal) override { return qv::Out(pVal, record().Locus); }
};

class CHXZVChunkstreamStatus : public com::Object<IChunkstreamStatus>, public qv::Snapshot<qv::ChunkstreamStatus> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_LanguageMask(UINT64* pVal) override { return qv::Out(pVal, record().LanguageMask); }
  STDMETHODIMP get_ChunkStatus(VARIANT* pVal) override {
    return qv::OutArray<CHXZVChunkstreamChunkStatus>(pVal, record().ChunkStatusList);
  }
  STDMETHODIMP get_ToDoList(VARIANT* pVal) override {
    return qv::OutArray<CHXZVChunkstreamToDo>(pVal, record().ToDoList);
  }
};

class CHXZVChunkstreamFileError : public com::Object<IChunkstreamFileError>,
                                  public qv::Snapshot<qv::ChunkstreamFileError> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_ErrorCode(eErrorCode* pVal) override { return qv::Out(pVal, record().ErrorCode); }
  STDMETHODIMP get_Path(BSTR* pVal) override { return qv::Out(pVal, record().Path); }
};

class CHXZVPackageSlotInfo : public com::Object<IPackageSlotInfo, IPackageSlotInfo2>,
                             public qv::Snapshot<qv::PackageSlotInfo> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_SlotId(unsigned int* pVal) override { return qv::Out(pVal, record().Id); }
  STDMETHODIMP get_Flags(unsigned int* pVal) override { return qv::Out(pVal, record().Flags); }
  STDMETHODIMP get_BuildInfo(BSTR* pVal) override { return qv::Out(pVal, record().BuildInfo); }
  STDMETHODIMP get_UpdateDate(BSTR* pVal) override { return qv::Out(pVal, record().UpdateDate); }
  STDMETHODIMP get_LinkSlotId(unsigned int* pVal) override { return qv::Out(pVal, record().LinkedSlotId); }
};
