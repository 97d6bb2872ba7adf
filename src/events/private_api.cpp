#include "events/private_api.h"

#include "messages/notifications/server.h"

namespace qv {

CHXZVPrivateAPI::CHXZVPrivateAPI(const LinkTimings& timings) : CHXPrivateAPI(timings) {}

// The notification thread and the read thread are gone before the registries are.
CHXZVPrivateAPI::~CHXZVPrivateAPI() { Shutdown(); }

void CHXZVPrivateAPI::RemoveAllEventClients() {
  retired_ = true;
  std::apply([](auto&... registry) { (registry.TakeAll(), ...); }, registries_);
}

void CHXZVPrivateAPI::RemoveTarget(uint32_t target) {
  std::apply([target](auto&... registry) { (registry.TakeAll(target), ...); }, registries_);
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

void CHXZVPrivateAPI::OnServerConnectionLost() { QueueNotification(std::make_shared<CCommsDisconnectNotification>()); }

}  // namespace qv
