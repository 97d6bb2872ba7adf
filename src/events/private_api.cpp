#include "events/private_api.h"

#include <algorithm>

#include "messages/notifications/server.h"

namespace qv {

CHXZVPrivateAPI::CHXZVPrivateAPI(const LinkTimings& timings) : CHXPrivateAPI(timings) {}

// The notification thread and the read thread are gone before the registries are.
CHXZVPrivateAPI::~CHXZVPrivateAPI() { Shutdown(); }

void CHXZVPrivateAPI::RemoveAllEventClients() {
  retired_ = true;
  std::apply([](auto&... registry) { (registry.TakeAll(), ...); }, registries_);
  EndWaits(HXAPI_WAIT_ERROR, [](const WatchedWait&) { return true; });
}

void CHXZVPrivateAPI::RemoveTarget(uint32_t target) {
  std::apply([target](auto&... registry) { (registry.TakeAll(target), ...); }, registries_);
  EndWaits(HXAPI_NOT_CONNECTED, [target](const WatchedWait& watched) { return watched.target == target; });
}

void CHXZVPrivateAPI::WatchWait(CEventWait& wait, uint32_t target) {
  std::lock_guard lock(waits_mutex_);
  waits_.push_back({&wait, target, 0});
  // RemoveAllEventClients sets the flag before it takes this lock, so that one of the two ends the wait.
  if (retired_) wait.EndWait(HXAPI_WAIT_ERROR);
}

void CHXZVPrivateAPI::BindWait(CEventWait& wait, uint64_t connection) {
  std::lock_guard lock(waits_mutex_);
  for (WatchedWait& watched : waits_) {
    if (watched.wait == &wait) watched.connection = connection;
  }
  if (connection <= lost_connection_) wait.EndWait(HXAPI_WAIT_ERROR);
}

void CHXZVPrivateAPI::UnwatchWait(CEventWait& wait) {
  std::lock_guard lock(waits_mutex_);
  std::erase_if(waits_, [&wait](const WatchedWait& watched) { return watched.wait == &wait; });
}

template <class Ends>
void CHXZVPrivateAPI::EndWaits(HRESULT reason, Ends ends) {
  std::lock_guard lock(waits_mutex_);
  for (const WatchedWait& watched : waits_) {
    if (ends(watched)) watched.wait->EndWait(reason);
  }
}

// Takes only the map locks: a thread that holds a family lock may be waiting for this connect.
void CHXZVPrivateAPI::OnServerConnected() {
  std::apply([this](auto&... registry) { (Renew(registry) && ...); }, registries_);
}

template <class Family>
bool CHXZVPrivateAPI::Renew(EventClientRegistry<Family>& registry) {
  for (const uint32_t target : registry.Targets()) {
    // A refusal concerns one target only. After a failure of the link the next connect renews everything.
    ResponseOf<typename Family::Subscribe> response;
    if (SendAndWait(target, typename Family::Subscribe{}, response) != TRANSPORT_OK) return false;
  }
  return true;
}

// The connection that broke is still the latest one: the next is opened only once this thread has ended.
void CHXZVPrivateAPI::OnServerConnectionLost() {
  const uint64_t lost = ConnectionNumber();
  {
    std::lock_guard lock(waits_mutex_);
    lost_connection_ = std::max(lost_connection_, lost);
  }
  EndWaits(HXAPI_WAIT_ERROR,
           [lost](const WatchedWait& watched) { return watched.connection != 0 && watched.connection <= lost; });
  QueueNotification(std::make_shared<CCommsDisconnectNotification>());
}

}  // namespace qv
