#include <unordered_map>

#include "events/private_api.h"
#include "events/routes.h"
#include "messages/notifications/console.h"
#include "messages/notifications/server.h"
#include "messages/requests/console.h"

namespace qv {
namespace {

using RoutingTable = std::unordered_map<uint32_t, Route::Deliver>;

RoutingTable MakeRoutingTable() {
  RoutingTable table;
  for (const auto family : {ChunkstreamEventRoutes(), ConsoleEventRoutes(), ControllerEventRoutes(), DebugEventRoutes(),
                            FileCopyEventRoutes(), GenericProtocolEventRoutes(), ProcessLockEventRoutes(),
                            ServerEventRoutes(), TargetEventRoutes(), ViewerEventRoutes()}) {
    for (const Route& route : family) table.emplace(route.type_id, route.deliver);
  }
  return table;
}

const RoutingTable& Routes() {
  static const RoutingTable table = MakeRoutingTable();
  return table;
}

}  // namespace

void CHXZVPrivateAPI::OnNotification(const std::shared_ptr<CNotification>& notification) {
  const uint32_t type_id = notification->GetTypeId();

  // Whether or not anyone listens, and before anyone is told. The acknowledgement never connects: while the link is
  // down the line is delivered without it, for a connect would restart the server for each line.
  if (type_id == CConsoleOutputNotification::kId) Send(notification->TargetHandle, CAckConsoleOutputRequest{});

  if (const auto route = Routes().find(type_id); route != Routes().end()) route->second(*this, notification);

  // The server sinks have heard of the deletion first; the target's registrations go without cancel requests.
  if (type_id != CTargetDeletedNotification::kId) return;
  if (const auto deleted = std::dynamic_pointer_cast<const CTargetDeletedNotification>(notification)) {
    RemoveTarget(deleted->Handle);
  }
}

}  // namespace qv
