// The routing of notifications to the sinks: one row for each event, in the file of its family, whose rows dispatch.cpp
// gathers.
//
//   constexpr qv::Route kRoutes[] = {
//       QV_EVENT(TargetEvents, IEventTarget, Connect),         // CConnectNotification -> IEventTarget::OnConnect
//       QV_EVENT(TargetEvents, IEventTarget7, DisplayPowerState),
//   };
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "events/private_api.h"
#include "link/notification.h"

namespace qv {

struct Route {
  using Deliver = void (*)(CHXZVPrivateAPI& api, const std::shared_ptr<CNotification>& notification);

  uint32_t type_id;
  Deliver deliver;
};

// Gives the notification, when it is of its class, to every client of the family that is registered for its target.
// A client's failure keeps none of the others from being called.
template <class Family, class Version, auto Method, class Event, class Notification>
void Deliver(CHXZVPrivateAPI& api, const std::shared_ptr<CNotification>& received, const wchar_t* method_name) {
  const auto notification = std::dynamic_pointer_cast<const Notification>(received);
  if (!notification) return;
  api.ForEachClient<Family>(notification->TargetHandle, [&](const CZVEventNotifyClient<Family>& client) {
    client.template Notify<Version, Method, Event>(notification, method_name);
  });
}

// The rows of the families, each from the file of its family.
std::span<const Route> ChunkstreamEventRoutes();
std::span<const Route> ConsoleEventRoutes();
std::span<const Route> ControllerEventRoutes();
std::span<const Route> FileCopyEventRoutes();
std::span<const Route> GenericProtocolEventRoutes();
std::span<const Route> ProcessLockEventRoutes();
std::span<const Route> ServerEventRoutes();
std::span<const Route> TargetEventRoutes();
std::span<const Route> ViewerEventRoutes();

}  // namespace qv

// The row of the notification qv::C<Stem>Notification: the family's sinks get it as a new C<Stem>Event through the
// method On<Stem> of `Version`, which is one of the family's sink interfaces.
#define QV_EVENT(Family, Version, Stem)                                                                          \
  ::qv::Route {                                                                                                  \
    ::qv::C##Stem##Notification::kId,                                                                            \
        [](::qv::CHXZVPrivateAPI& api, const std::shared_ptr<::qv::CNotification>& notification) {               \
          ::qv::Deliver<::qv::Family, Version, &Version::On##Stem, C##Stem##Event, ::qv::C##Stem##Notification>( \
              api, notification, L"On" #Stem);                                                                   \
        }                                                                                                        \
  }
