#include "events/private_api.h"

namespace qv {

CHXZVPrivateAPI::CHXZVPrivateAPI(const LinkTimings& timings) : CHXPrivateAPI(timings) {}

CHXZVPrivateAPI::~CHXZVPrivateAPI() { Shutdown(); }

void CHXZVPrivateAPI::RemoveAllEventClients() {}

void CHXZVPrivateAPI::OnNotification(const std::shared_ptr<CNotification>&) {}

void CHXZVPrivateAPI::OnServerConnected() {}

}  // namespace qv
