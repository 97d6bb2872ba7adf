#include "link/message_factories.h"
#include "messages/catalogue.h"

// After the catalogue, which gathers these classes as they are declared.
#include "messages/all_responses.h"

namespace qv {

std::shared_ptr<CResponse> CreateResponse(uint32_t command_id) {
  return Catalogue<CResponse, __COUNTER__>::Create(command_id);
}

}  // namespace qv
