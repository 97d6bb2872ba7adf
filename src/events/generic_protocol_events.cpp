// The GenericProtocol family: the availability of the generic protocols of a target.

#include "events/event_object.h"
#include "events/routes.h"
#include "messages/notifications/generic_protocol.h"

namespace qv {
namespace {

// Of any protocol of the target, not only of the one that the sink was registered with.
class CProtocolStatusEvent : public EventObject<CProtocolStatusNotification, IProtocolStatusEvent> {
 public:
  using EventObject::EventObject;
  STDMETHODIMP get_Protocol(unsigned int* puProtocol) override { return Out(puProtocol, notification().Protocol); }
  STDMETHODIMP get_Availability(VARIANT_BOOL* pbAvailable) override {
    return Out(pbAvailable, notification().Availability);
  }
};

constexpr Route kRoutes[] = {
    QV_EVENT(GenericProtocolEvents, IEventGenericProtocol, ProtocolStatus),
};

}  // namespace

std::span<const Route> GenericProtocolEventRoutes() { return kRoutes; }

}  // namespace qv
