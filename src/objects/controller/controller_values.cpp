#include "objects/controller/controller_values.h"

#include <span>

#include "boundary/conversions.h"
#include "com/safe_array.h"
#include "com/variant.h"

namespace qv {

std::list<TouchPointRecord> VariantToTouchPointList(const VARIANT& in) {
  std::list<TouchPointRecord> points;
  for (const auto& point : VariantToInterfaceVector<ITouchPoint>(in)) {
    TouchPointRecord& read = points.emplace_back();
    com::Check(point->get_Id(&read.Id));
    com::Check(point->get_X(&read.X));
    com::Check(point->get_Y(&read.Y));
  }
  return points;
}

std::list<TouchDataRecord> VariantToTouchDataList(const VARIANT& in) {
  std::list<TouchDataRecord> samples;
  for (const auto& sample : VariantToInterfaceVector<ITouchData>(in)) {
    TouchDataRecord& read = samples.emplace_back();
    com::Check(sample->get_Timestamp(&read.Timestamp));
    com::Variant points;
    com::Check(sample->get_TouchPoints(points.Receive()));
    read.TouchPoints = VariantToTouchPointList(points.get());
  }
  return samples;
}

namespace {

// The object's interface I, or null.
template <class I>
com::Ptr<I> TryQuery(IDispatch* object) {
  com::Ptr<I> result;
  if (FAILED(object->QueryInterface(__uuidof(I), reinterpret_cast<void**>(result.GetAddressOf())))) result.Reset();
  return result;
}

// The record of whichever of the three values the object is. Its properties are read through the interface, so that
// objects of the client's own serve as well as ours.
ControllerStateRecord ReadStateRecord(IDispatch* value) {
  ControllerStateRecord record;
  if (const auto data = TryQuery<IControllerData>(value)) {
    record.Kind = kControllerDataState;
    ControllerDataRecord& read = record.Data;
    com::Check(data->get_Buttons(&read.Buttons));
    com::Check(data->get_ControllerNumber(&read.ControllerNumber));
    com::Check(data->get_L2Analog(&read.L2Analog));
    com::Check(data->get_LX(&read.LX));
    com::Check(data->get_LY(&read.LY));
    com::Check(data->get_R2Analog(&read.R2Analog));
    com::Check(data->get_RX(&read.RX));
    com::Check(data->get_RY(&read.RY));
    com::Variant touch_data;
    com::Check(data->get_TouchData(touch_data.Receive()));
    read.TouchData = VariantToTouchDataList(touch_data.get());
  } else if (const auto sync_point = TryQuery<ISyncPoint>(value)) {
    record.Kind = kSyncPointState;
    com::Check(sync_point->get_Id(&record.SyncPoint.Id));
  } else {
    const auto connectivity = com::Query<IControllerConnectivity>(value);
    record.Kind = kConnectivityState;
    com::Check(connectivity->get_ControllerNumber(&record.Connectivity.ControllerNumber));
    com::Check(connectivity->get_Flags(&record.Connectivity.Flags));
  }
  return record;
}

}  // namespace

}  // namespace qv

std::vector<uint8_t> CControllerState::Raw() const {
  const std::lock_guard lock(mutex_);
  return raw_;
}

STDMETHODIMP CControllerState::GetData(UINT64* pTimestamp, IDispatch** ppData) {
  if (!pTimestamp || !ppData) return E_POINTER;
  return com::Catch([&] {
    const qv::DecodedControllerState state = qv::DecodeControllerState(Raw());
    if (state.Timestamp) *pTimestamp = *state.Timestamp;
    if (!state.Record) return E_UNEXPECTED;
    const qv::ControllerStateRecord& record = *state.Record;
    switch (record.Kind) {
      case qv::kControllerDataState:
        return qv::OutNew<CControllerData>(ppData, record.Data, state.ExtraData);
      case qv::kSyncPointState:
        return qv::OutNew<CSyncPoint>(ppData, record.SyncPoint);
      case qv::kConnectivityState:
        return qv::OutNew<CControllerConnectivity>(ppData, record.Connectivity);
      default:
        *ppData = nullptr;
        return S_OK;
    }
  });
}

STDMETHODIMP CControllerState::SetData(UINT64 uTimestamp, IDispatch* pVal) {
  if (!pVal) return E_POINTER;
  return com::Catch([&] {
    std::vector<uint8_t> encoded = qv::EncodeControllerState(uTimestamp, qv::ReadStateRecord(pVal));
    const std::lock_guard lock(mutex_);
    raw_.swap(encoded);
  });
}

STDMETHODIMP CControllerState::get_RawData(VARIANT* pVal) { return qv::Out(pVal, Raw()); }

STDMETHODIMP CControllerState::put_RawData(VARIANT newVal) {
  return com::Catch([&] {
    const std::span<const uint8_t> bytes = com::ArrayView(newVal, VT_UI1).elements<uint8_t>();
    std::vector<uint8_t> copy(bytes.begin(), bytes.end());
    const std::lock_guard lock(mutex_);
    raw_.swap(copy);
  });
}

STDMETHODIMP CControllerData::get_TouchData(VARIANT* pVal) { return qv::OutArray<CTouchData>(pVal, Copy().TouchData); }

STDMETHODIMP CControllerData::put_TouchData(VARIANT newVal) {
  return com::Catch([&] { Put(&Record::TouchData, qv::VariantToTouchDataList(newVal)); });
}

STDMETHODIMP CTouchData::get_TouchPoints(VARIANT* pVal) { return qv::OutArray<CTouchPoint>(pVal, Copy().TouchPoints); }

STDMETHODIMP CTouchData::put_TouchPoints(VARIANT newVal) {
  return com::Catch([&] { Put(&qv::TouchDataRecord::TouchPoints, qv::VariantToTouchPointList(newVal)); });
}
