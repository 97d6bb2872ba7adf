// The values that hold controller input in a client's hands: a state in its stored byte form, and what it decodes to.
// None talks to the server or sets error information. Clients may fill them and hand them back, from any thread.
#pragma once

#include <mutex>
#include <utility>
#include <vector>

#include "boundary/out.h"
#include "com/object.h"
#include "com/sync.h"
#include "idl/controller.h"
#include "objects/controller/controller_stream.h"

namespace qv {

// A record that a client may read and change from several threads at once.
template <class Record>
class SharedRecord {
 public:
  explicit SharedRecord(Record record = {}) : record_(std::move(record)) {}

  Record Copy() const {
    const std::lock_guard lock(mutex_);
    return record_;
  }
  template <class T, class Field>
  HRESULT Get(T* out, Field Record::*field) const {
    const std::lock_guard lock(mutex_);
    return Out(out, record_.*field);
  }
  template <class Field, class T>
  HRESULT Put(Field Record::*field, T value) {
    const std::lock_guard lock(mutex_);
    record_.*field = std::move(value);
    return S_OK;
  }

 private:
  mutable com::Mutex mutex_;
  Record record_;
};

// The points of a client's array of ITouchPoint objects, read through their properties. Throws the first failure.
std::list<TouchPointRecord> VariantToTouchPointList(const VARIANT& in);
// The samples of a client's array of ITouchData objects, with their points. Throws the first failure.
std::list<TouchDataRecord> VariantToTouchDataList(const VARIANT& in);

}  // namespace qv

// One state. Its bytes are taken and handed out unchecked; a malformed state shows only when it is decoded.
class CControllerState : public com::Object<IControllerState> {
 public:
  CControllerState() = default;
  explicit CControllerState(std::vector<uint8_t> raw) : raw_(std::move(raw)) {}

  // Writes the time stamp as soon as it could be read, also when the rest is malformed (E_UNEXPECTED). A state of an
  // unknown kind gives a null object.
  STDMETHODIMP GetData(UINT64* pTimestamp, IDispatch** ppData) override;
  // Takes any object that answers IControllerData, ISyncPoint or IControllerConnectivity, in that order of preference,
  // reading it through that interface. On any failure the bytes stay as they were.
  STDMETHODIMP SetData(UINT64 uTimestamp, IDispatch* pVal) override;
  STDMETHODIMP get_RawData(VARIANT* pVal) override;
  // Replaces the bytes with those of a one-dimensional VT_ARRAY|VT_UI1; anything else is E_INVALIDARG.
  STDMETHODIMP put_RawData(VARIANT newVal) override;

 private:
  std::vector<uint8_t> Raw() const;

  mutable com::Mutex mutex_;  // Guards raw_.
  std::vector<uint8_t> raw_;
};

class CControllerData : public com::Object<IControllerData>, private qv::SharedRecord<qv::ControllerDataRecord> {
 public:
  CControllerData() = default;
  CControllerData(qv::ControllerDataRecord record, bool extra_data)
      : SharedRecord(std::move(record)), extra_data_(extra_data) {}

  using Record = qv::ControllerDataRecord;
  STDMETHODIMP get_ControllerNumber(unsigned int* pVal) override { return Get(pVal, &Record::ControllerNumber); }
  STDMETHODIMP put_ControllerNumber(unsigned int newVal) override { return Put(&Record::ControllerNumber, newVal); }
  STDMETHODIMP get_Buttons(unsigned int* pVal) override { return Get(pVal, &Record::Buttons); }
  STDMETHODIMP put_Buttons(unsigned int newVal) override { return Put(&Record::Buttons, newVal); }
  STDMETHODIMP get_LX(unsigned char* pVal) override { return Get(pVal, &Record::LX); }
  STDMETHODIMP put_LX(unsigned char newVal) override { return Put(&Record::LX, newVal); }
  STDMETHODIMP get_LY(unsigned char* pVal) override { return Get(pVal, &Record::LY); }
  STDMETHODIMP put_LY(unsigned char newVal) override { return Put(&Record::LY, newVal); }
  STDMETHODIMP get_RX(unsigned char* pVal) override { return Get(pVal, &Record::RX); }
  STDMETHODIMP put_RX(unsigned char newVal) override { return Put(&Record::RX, newVal); }
  STDMETHODIMP get_RY(unsigned char* pVal) override { return Get(pVal, &Record::RY); }
  STDMETHODIMP put_RY(unsigned char newVal) override { return Put(&Record::RY, newVal); }
  STDMETHODIMP get_L2Analog(unsigned char* pVal) override { return Get(pVal, &Record::L2Analog); }
  STDMETHODIMP put_L2Analog(unsigned char newVal) override { return Put(&Record::L2Analog, newVal); }
  STDMETHODIMP get_R2Analog(unsigned char* pVal) override { return Get(pVal, &Record::R2Analog); }
  STDMETHODIMP put_R2Analog(unsigned char newVal) override { return Put(&Record::R2Analog, newVal); }
  // New ITouchData objects at every read.
  STDMETHODIMP get_TouchData(VARIANT* pVal) override;
  // Copies the samples; on failure the object keeps its own.
  STDMETHODIMP put_TouchData(VARIANT newVal) override;
  // Set only for a state that was decoded with bytes after it.
  STDMETHODIMP get_HasExtraData(VARIANT_BOOL* pVal) override { return qv::Out(pVal, extra_data_); }

 private:
  const bool extra_data_ = false;
};

class CTouchData : public com::Object<ITouchData>, private qv::SharedRecord<qv::TouchDataRecord> {
 public:
  CTouchData() = default;
  explicit CTouchData(qv::TouchDataRecord record) : SharedRecord(std::move(record)) {}

  STDMETHODIMP get_Timestamp(unsigned int* pVal) override { return Get(pVal, &qv::TouchDataRecord::Timestamp); }
  STDMETHODIMP put_Timestamp(unsigned int newVal) override { return Put(&qv::TouchDataRecord::Timestamp, newVal); }
  // New ITouchPoint objects at every read.
  STDMETHODIMP get_TouchPoints(VARIANT* pVal) override;
  // Copies the points; on failure the object keeps its own.
  STDMETHODIMP put_TouchPoints(VARIANT newVal) override;
};

class CTouchPoint : public com::Object<ITouchPoint>, private qv::SharedRecord<qv::TouchPointRecord> {
 public:
  CTouchPoint() = default;
  explicit CTouchPoint(const qv::TouchPointRecord& record) : SharedRecord(record) {}

  STDMETHODIMP get_Id(unsigned char* pVal) override { return Get(pVal, &qv::TouchPointRecord::Id); }
  STDMETHODIMP put_Id(unsigned char newVal) override { return Put(&qv::TouchPointRecord::Id, newVal); }
  STDMETHODIMP get_X(unsigned short* pVal) override { return Get(pVal, &qv::TouchPointRecord::X); }
  STDMETHODIMP put_X(unsigned short newVal) override { return Put(&qv::TouchPointRecord::X, newVal); }
  STDMETHODIMP get_Y(unsigned short* pVal) override { return Get(pVal, &qv::TouchPointRecord::Y); }
  STDMETHODIMP put_Y(unsigned short newVal) override { return Put(&qv::TouchPointRecord::Y, newVal); }
};

class CSyncPoint : public com::Object<ISyncPoint>, private qv::SharedRecord<qv::SyncPointRecord> {
 public:
  CSyncPoint() = default;
  explicit CSyncPoint(const qv::SyncPointRecord& record) : SharedRecord(record) {}

  STDMETHODIMP get_Id(UINT64* pVal) override { return Get(pVal, &qv::SyncPointRecord::Id); }
  STDMETHODIMP put_Id(UINT64 newVal) override { return Put(&qv::SyncPointRecord::Id, newVal); }
};

class CControllerConnectivity : public com::Object<IControllerConnectivity>,
                                private qv::SharedRecord<qv::ControllerConnectivityRecord> {
 public:
  CControllerConnectivity() = default;
  explicit CControllerConnectivity(const qv::ControllerConnectivityRecord& record) : SharedRecord(record) {}

  using Record = qv::ControllerConnectivityRecord;
  STDMETHODIMP get_ControllerNumber(unsigned int* pVal) override { return Get(pVal, &Record::ControllerNumber); }
  STDMETHODIMP put_ControllerNumber(unsigned int newVal) override { return Put(&Record::ControllerNumber, newVal); }
  STDMETHODIMP get_Flags(unsigned int* pVal) override { return Get(pVal, &Record::Flags); }
  STDMETHODIMP put_Flags(unsigned int newVal) override { return Put(&Record::Flags, newVal); }
};

// Empty values, for the allocation methods of the root and of the controller. E_POINTER for a null `out`.
inline HRESULT AllocControllerDataObject(IControllerData** out) { return qv::OutNew<CControllerData>(out); }
inline HRESULT AllocControllerStateObject(IControllerState** out) { return qv::OutNew<CControllerState>(out); }
inline HRESULT AllocTouchDataObject(ITouchData** out) { return qv::OutNew<CTouchData>(out); }
inline HRESULT AllocTouchPointObject(ITouchPoint** out) { return qv::OutNew<CTouchPoint>(out); }
inline HRESULT AllocSyncPointObject(ISyncPoint** out) { return qv::OutNew<CSyncPoint>(out); }
inline HRESULT AllocControllerConnectivityObject(IControllerConnectivity** out) {
  return qv::OutNew<CControllerConnectivity>(out);
}

// A state holding a copy of recorded bytes, as IDispatch. E_POINTER for a null `out`.
inline HRESULT CreateControllerStateObject(IDispatch** out, const std::vector<uint8_t>& raw) {
  return qv::OutNew<CControllerState>(out, raw);
}
