// The Controller family: the recording and playback of a target's controller input.

#include "boundary/conversions.h"
#include "events/event_object.h"
#include "events/routes.h"
#include "messages/notifications/controller.h"
#include "objects/controller/controller_values.h"

namespace qv {
namespace {

class CRecordedDataEvent : public EventObject<CRecordedDataNotification, IRecordedDataEvent> {
 public:
  using EventObject::EventObject;

  // New state objects at every read, each over a copy of its recorded bytes, which are not parsed here: a malformed
  // entry shows only when its state is decoded. The array holds VARIANTs, so it cannot be played back as it is.
  STDMETHODIMP get_Data(VARIANT* pValue) override {
    return com::Catch([&] {
      MakeObjectArray(pValue, notification().Data, [](const ControllerData& entry) {
        com::Ptr<IDispatch> state;
        com::Check(CreateControllerStateObject(state.GetAddressOf(), entry.Data));
        return state;
      });
    });
  }
};

class CDataReadyEvent : public EventObject<CDataReadyNotification, IDataReadyEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_Count(unsigned int* puCount) override { return Out(puCount, notification().Count); }
};

using CRecordingEndedEvent = EventObject<CRecordingEndedNotification, IRecordingEndedEvent>;

// A sink hears of the end of a recording only when it also offers IEventController2.
constexpr Route kRoutes[] = {
    QV_EVENT(ControllerEvents, IEventController, RecordedData),
    QV_EVENT(ControllerEvents, IEventController, DataReady),
    QV_EVENT(ControllerEvents, IEventController2, RecordingEnded),
};

}  // namespace

std::span<const Route> ControllerEventRoutes() { return kRoutes; }

}  // namespace qv
