#include "link/message_factories.h"
#include "messages/catalogue.h"

// After the catalogue, which gathers these classes as they are declared.
#include "messages/all_notifications.h"

namespace qv {

std::shared_ptr<CNotification> CreateNotification(const uint32_t& type_id) {
  return Catalogue<CNotification, __COUNTER__>::Create(type_id);
}

}  // namespace qv
