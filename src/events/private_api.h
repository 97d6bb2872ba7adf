// The private API object: the link to the server with the event side that the clients' sinks hang on.
#pragma once

#include <memory>

#include "link/private_api.h"

namespace qv {

// One for each root object, shared by every object made from it. Made with std::make_shared.
class CHXZVPrivateAPI : public CHXPrivateAPI {
 public:
  explicit CHXZVPrivateAPI(const LinkTimings& timings = {});
  ~CHXZVPrivateAPI() override;

  // Forgets every registered sink without telling the server.
  void RemoveAllEventClients();

 protected:
  void OnNotification(const std::shared_ptr<CNotification>& notification) override;
  void OnServerConnected() override;
};

}  // namespace qv
