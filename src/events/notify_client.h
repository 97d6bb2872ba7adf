// A notify client: one registered sink of one family, and how a notification reaches it.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "com/error.h"
#include "com/object.h"
#include "com/ptr.h"
#include "events/families.h"
#include "link/logger.h"

namespace qv {

class CHXZVPrivateAPI;

// Holds a reference to the sink and to the private API object that registered it; nothing in it changes once it is
// made, so any thread may use it without a lock. The sink is released first when the client goes.
template <class Family>
class CZVEventNotifyClient {
 public:
  using Sink = typename Family::Sink;

  CZVEventNotifyClient(std::shared_ptr<CHXZVPrivateAPI> api, com::Ptr<Sink> sink)
      : api_(std::move(api)), sink_(std::move(sink)) {}

  // True for the very interface pointer that was registered. The pointer is only compared, never used.
  bool IsSameClient(const void* sink) const { return sink_.Get() == sink; }

  // Hands `notification` to the sink as a new `Event`, through `Method` of the sink interface `Version`. A later
  // version is asked of the sink at each call, so that a sink that does not offer it does not get the event. The result
  // is the sink's, or what kept the sink from being called.
  template <class Version, auto Method, class Event, class Notification>
  HRESULT Notify(const std::shared_ptr<const Notification>& notification, const wchar_t* method_name) const {
    Log(kLogTraffic, L"NOTIFY ", method_name);
    return com::Catch([&]() -> HRESULT {
      const com::Ptr<Event> event = MakeEvent<Event>(notification);
      if constexpr (std::is_same_v<Version, Sink>) {
        return (sink_.Get()->*Method)(event.Get());
      } else {
        com::Ptr<Version> later;
        const HRESULT found = sink_->QueryInterface(__uuidof(Version), reinterpret_cast<void**>(later.GetAddressOf()));
        if (FAILED(found)) return found;
        if (!later) return E_NOINTERFACE;
        return (later.Get()->*Method)(event.Get());
      }
    });
  }

 private:
  // An event whose properties make objects that talk to the server is also given the private API object.
  template <class Event, class Notification>
  com::Ptr<Event> MakeEvent(const std::shared_ptr<const Notification>& notification) const {
    if constexpr (std::is_constructible_v<Event, std::shared_ptr<const Notification>,
                                          std::shared_ptr<CHXZVPrivateAPI>>) {
      return com::Make<Event>(notification, api_);
    } else {
      return com::Make<Event>(notification);
    }
  }

  const std::shared_ptr<CHXZVPrivateAPI> api_;
  const com::Ptr<Sink> sink_;
};

}  // namespace qv
