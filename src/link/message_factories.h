// What the link needs of the message classes. Both functions are defined in messages/.
#pragma once

#include <cstdint>
#include <memory>

namespace qv {

class CNotification;
class CResponse;

// Each returns a new, empty message of the class that has this id, or an empty pointer if no class has it.
// They may be called on any thread, and throw only what allocation throws.
std::shared_ptr<CResponse> CreateResponse(uint32_t command_id);
std::shared_ptr<CNotification> CreateNotification(const uint32_t& type_id);

}  // namespace qv
