#include "link/message_factories.h"
#include "messages/catalogue.h"

// After the catalogue, which gathers these classes as they are declared.
#include "messages/all_notifications.h"

namespace qv {

// A notification is made for every event of a stream, on one thread, and freed on another.
std::shared_ptr<CNotification> CreateNotification(const uint32_t& type_id) {
  return Catalogue<CNotification, __COUNTER__>::Create<true>(type_id);
}

}  // namespace qv
