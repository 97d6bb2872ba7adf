// The Viewer family: a target's event viewer.

#include <algorithm>

#include "events/event_object.h"
#include "events/routes.h"
#include "messages/notifications/viewer.h"

namespace qv {
namespace {

class CNotificationEventEvent : public EventObject<CNotificationEventNotification, INotificationEventEvent> {
 public:
  using EventObject::EventObject;

  // Into the caller's record. The title id comes as 12 characters that need not end in a NUL; the record's always
  // does, so at most 11 are kept, up to the first NUL.
  STDMETHODIMP get_Header(::EventHeader* pValue) override {
    if (!pValue) return E_POINTER;
    const qv::EventHeader& header = notification().Header;
    pValue->Size = header.Size;
    const auto title = std::find(header.TitleId.begin(), header.TitleId.end() - 1, '\0');
    std::fill(std::copy(header.TitleId.begin(), title, pValue->TitleId), std::end(pValue->TitleId), '\0');
    pValue->TargetId = header.TargetId;
    pValue->Category = header.Category;
    pValue->Type = header.Type;
    pValue->Timestamp = header.Timestamp;
    pValue->Duration = header.Duration;
    return S_OK;
  }
  STDMETHODIMP get_Data(VARIANT* pValue) override { return Out(pValue, notification().Data); }
};

class CEventViewerXMLChangedEvent
    : public EventObject<CEventViewerXMLChangedNotification, IEventViewerXMLChangedEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_TitleId(BSTR* pValue) override { return Out(pValue, notification().TitleId); }
  // The bytes as they came, undecoded.
  STDMETHODIMP get_XMLData(VARIANT* pValue) override { return Out(pValue, notification().XMLData); }
};

using CEventFilterChangedEvent = EventObject<CEventFilterChangedNotification, IEventFilterChangedEvent>;

class CQueryErrorEvent : public EventObject<CQueryErrorNotification, IQueryErrorEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_Result(eErrorCode* pValue) override { return Out(pValue, notification().Result); }
};

constexpr Route kRoutes[] = {
    QV_EVENT(ViewerEvents, IEventViewer, EventViewerXMLChanged),
    QV_EVENT(ViewerEvents, IEventViewer, EventFilterChanged),
    QV_EVENT(ViewerEvents, IEventViewer, QueryError),
    QV_EVENT(ViewerEvents, IEventViewer, NotificationEvent),
};

}  // namespace

std::span<const Route> ViewerEventRoutes() { return kRoutes; }

}  // namespace qv
