// The private API object: the link to the server with the event side that the clients' sinks hang on.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <tuple>
#include <vector>

#include "com/error.h"
#include "com/ptr.h"
#include "com/sync.h"
#include "events/families.h"
#include "events/registry.h"
#include "idl/error_codes.h"
#include "link/private_api.h"
#include "link/response.h"

namespace qv {

// A caller that waits for events of one target, and must learn when none can come any more.
class CEventWait {
 public:
  // The awaited events will not come: HXAPI_WAIT_ERROR when the connection that carries them broke or every client was
  // removed for good, HXAPI_NOT_CONNECTED when the server deleted the target. It may be called more than once, on any
  // thread, the read thread included, under the lock of the waits: it must neither block nor call into the library.
  virtual void EndWait(HRESULT reason) noexcept = 0;

 protected:
  ~CEventWait() = default;
};

// One for each root object, shared by every object made from it. Made with std::make_shared.
//
// Each registration is announced to the server by its family's subscription, and every connect renews the
// subscriptions of all registrations. Notifications reach the registered sinks on the notification thread, one at a
// time, each delivery under its family's lock. Each registered sink holds this object alive; RemoveAllEventClients
// breaks that cycle. The operations of a family throw com::Error and may be called on any thread, also by a sink from
// within its callback.
class CHXZVPrivateAPI : public CHXPrivateAPI {
 public:
  explicit CHXZVPrivateAPI(const LinkTimings& timings = {});
  ~CHXZVPrivateAPI() override;

  // Registers the sink for the target once the server has accepted the family's subscription, which every call sends
  // anew. The sink is asked for the family's interface first; that interface pointer is what is registered.
  // HXAPI_ALREADY_REGISTERED for a sink that is registered already, and for any second sink of a family that takes one
  // per target; the link's failure, or the server's code without its text; HXAPI_NOT_CONNECTED once every client has
  // been removed for good. A failure registers nothing.
  template <class Family>
  void Advise(typename Family::Sink* sink, uint32_t target);

  // Removes the registration of the very interface pointer `sink` for the target, if there is one, and sends nothing.
  // The pointer is only compared.
  template <class Family>
  void Unadvise(const void* sink, uint32_t target);

  // Unadvise, and when no sink of the family is left for the target, the family's cancel request, whether or not
  // anything was removed. A failed cancel is thrown with the server's text.
  template <class Family>
  void UnadviseAndCancel(const void* sink, uint32_t target);

  // Removes every sink of every family for good, without telling the server: later registrations fail. It waits for
  // no sink and no exchange with the server, and a registration that is under way when it runs registers nothing.
  void RemoveAllEventClients();

  // From now until UnwatchWait returns, `wait` is told when the events of `target` can no longer come. A connection's
  // loss ends the wait only once BindWait has named the connection that the awaited work was asked for on, so that a
  // connection lost before that request, which then went out on the next one, does not end it. A wait that is watched
  // after RemoveAllEventClients, or bound to a connection that has already broken, is ended at once. Learns all of it
  // from what the library sees anyway: nothing is sent. UnwatchWait returns once no EndWait of the wait is running.
  void WatchWait(CEventWait& wait, uint32_t target);
  void BindWait(CEventWait& wait, uint64_t connection);
  void UnwatchWait(CEventWait& wait);

  // Calls `each` with every client registered for the target, in registration order, under the family lock. A client
  // removed meanwhile still gets this call; one added meanwhile does not.
  template <class Family, class Each>
  void ForEachClient(uint32_t target, Each each);

 protected:
  void OnNotification(const std::shared_ptr<CNotification>& notification) override;
  void OnServerConnected() override;
  void OnServerConnectionLost() override;

 private:
  template <class Family>
  EventClientRegistry<Family>& Registry() {
    return std::get<EventClientRegistry<Family>>(registries_);
  }

  // Renews the subscriptions of one family, a target at a time. False when the link failed.
  template <class Family>
  bool Renew(EventClientRegistry<Family>& registry);

  // Removes every registration of a target that the server has deleted.
  void RemoveTarget(uint32_t target);

  // In registry order: renewal and removal go through the families in this order.
  std::tuple<EventClientRegistry<CacheUpdateEvents>, EventClientRegistry<ConsoleOutputEvents>,
             EventClientRegistry<ControllerEvents>, EventClientRegistry<DebugEvents>,
             EventClientRegistry<GenericProtocolEvents>, EventClientRegistry<HighFreqFileCopyEvents>,
             EventClientRegistry<LowFreqFileCopyEvents>, EventClientRegistry<ChunkstreamEvents>,
             EventClientRegistry<ProcessLockEvents>, EventClientRegistry<ServerEvents>,
             EventClientRegistry<TargetEvents>, EventClientRegistry<ViewerEvents>>
      registries_;

  // Set for good by RemoveAllEventClients, before it empties the registries; read under a map lock before an insert.
  std::atomic<bool> retired_ = false;

  struct WatchedWait {
    CEventWait* wait;
    uint32_t target;
    uint64_t connection;  // 0 until it is bound.
  };
  // Ends each watched wait for which `ends` holds.
  template <class Ends>
  void EndWaits(HRESULT reason, Ends ends);

  // Guards waits_ and lost_connection_. Nothing but a wait's own EndWait is called under it.
  com::Mutex waits_mutex_;
  std::vector<WatchedWait> waits_;
  uint64_t lost_connection_ = 0;  // The number of the latest connection that broke.
};

template <class Family>
void CHXZVPrivateAPI::Advise(typename Family::Sink* sink, uint32_t target) {
  EventClientRegistry<Family>& registry = Registry<Family>();
  const std::lock_guard family(registry.family_lock());
  if constexpr (Family::kOneSinkPerTarget) {
    if (registry.Count(target) != 0) com::Throw(HXAPI_ALREADY_REGISTERED);
  }
  com::Ptr<typename Family::Sink> registered = com::Query<typename Family::Sink>(sink);
  if (registry.Contains(registered.Get(), target)) com::Throw(HXAPI_ALREADY_REGISTERED);
  const auto client = std::make_shared<const CZVEventNotifyClient<Family>>(
      std::static_pointer_cast<CHXZVPrivateAPI>(shared_from_this()), std::move(registered));

  // A connect that comes between the server's answer and the insert renews the registrations without this one, so the
  // subscription is made again on the new connection.
  for (;;) {
    if (retired_) com::Throw(HXAPI_NOT_CONNECTED);
    ResponseOf<typename Family::Subscribe> response;
    uint64_t connection = 0;
    const eTransportStatus status = SendAndWait(target, typename Family::Subscribe{}, response, &connection);
    if (status != TRANSPORT_OK) com::Throw(TransportStatusToHResult(status));
    if (response.Result != 0) com::Throw(static_cast<HRESULT>(response.Result));
    bool retired = false;
    const bool inserted = registry.Insert(target, client, [&] {
      retired = retired_;
      return !retired && ConnectionNumber() == connection;
    });
    if (inserted) return;
    if (retired) com::Throw(HXAPI_NOT_CONNECTED);
  }
}

template <class Family>
void CHXZVPrivateAPI::Unadvise(const void* sink, uint32_t target) {
  EventClientRegistry<Family>& registry = Registry<Family>();
  const std::lock_guard family(registry.family_lock());
  size_t left = 0;
  registry.Take(sink, target, left);
}

template <class Family>
void CHXZVPrivateAPI::UnadviseAndCancel(const void* sink, uint32_t target) {
  EventClientRegistry<Family>& registry = Registry<Family>();
  // One step, so that an Advise of another thread cannot come between the count and the cancel.
  const std::lock_guard family(registry.family_lock());
  size_t left = 0;
  registry.Take(sink, target, left);
  if (left != 0) return;
  ResponseOf<typename Family::Cancel> response;
  const HRESULT result = ExecuteRequest(target, typename Family::Cancel{}, response);
  if (FAILED(result)) throw com::Error(result, response.ErrorText);
}

template <class Family, class Each>
void CHXZVPrivateAPI::ForEachClient(uint32_t target, Each each) {
  EventClientRegistry<Family>& registry = Registry<Family>();
  typename EventClientRegistry<Family>::FewClients clients;  // Released after the lock: it may hold the last ones.
  const std::lock_guard family(registry.family_lock());
  clients = registry.ClientsOf(target);
  for (const auto& client : clients) each(*client);
}

}  // namespace qv
