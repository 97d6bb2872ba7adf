// Answers of the stand-in server to any request.
#pragma once

#include <cstdint>
#include <vector>

#include "support/bytes.h"

namespace careless {

// The payload of a successful answer to `command`, as its response class writes it: with every field set and every list
// of two elements, or with every field zero and every list empty. Empty for a command that no class answers.
Bytes FullPayload(uint32_t command);
Bytes EmptyPayload(uint32_t command);

// A notification class: its id, and what follows the target handle, with every field set and every list of two
// elements, or with every field zero and every list empty.
struct NotificationSample {
  uint32_t id;
  Bytes full;
  Bytes empty;
};
std::vector<NotificationSample> Notifications();

}  // namespace careless
