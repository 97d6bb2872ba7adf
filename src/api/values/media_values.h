// The value objects of devices and discs.
#pragma once

#include "boundary/out.h"
#include "boundary/snapshot.h"
#include "com/object.h"
#include "idl/media_values.h"
#include "link/wire/file_records.h"

class CHXZVDeviceInfo : public com::Object<IDeviceInfo>, public qv::Snapshot<qv::DeviceInfo> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Flags(unsigned int* pVal) override { return qv::Out(pVal, record().Flags); }
  STDMETHODIMP get_MaximumPathSize(unsigned int* pVal) override { return qv::Out(pVal, record().MaxFileName); }
  STDMETHODIMP get_Capacity(UINT64* pVal) override { return qv::Out(pVal, record().TotalBytes); }
  STDMETHODIMP get_AvailableSpace(UINT64* pVal) override { return qv::Out(pVal, record().TotalFree); }
  STDMETHODIMP get_Name(BSTR* pVal) override { return qv::Out(pVal, record().Name); }
};

// The disc information holds the same three values as a storage position.
template <class Interface>
class StoragePositionObject : public com::Object<Interface>, public qv::Snapshot<qv::StoragePosition> {
 public:
  using qv::Snapshot<qv::StoragePosition>::Snapshot;
  STDMETHODIMP get_Length(INT64* pVal) override { return qv::Out(pVal, record().Length); }
  STDMETHODIMP get_Physical(INT64* pVal) override { return qv::Out(pVal, record().Physical); }
  STDMETHODIMP get_Logical(INT64* pVal) override { return qv::Out(pVal, record().Logical); }
};

class CHXZVBlurayDiscInfo : public StoragePositionObject<IBlurayDiscInfo> {
 public:
  using StoragePositionObject::StoragePositionObject;
};

class CHXZVStoragePosition : public StoragePositionObject<IStoragePosition> {
 public:
  using StoragePositionObject::StoragePositionObject;
};
