// Answers of the stand-in server to any request.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "support/bytes.h"

namespace careless {

// The payload of a successful answer to `command`, as its response class writes it: with every field set and every list
// of two elements, or with every field zero and every list empty. Empty for a command that no class answers.
Bytes FullPayload(uint32_t command);
Bytes EmptyPayload(uint32_t command);

// Every notification class: its id, and what follows the target handle, with every field set and every list of two
// elements.
std::vector<std::pair<uint32_t, Bytes>> FullNotifications();

}  // namespace careless
