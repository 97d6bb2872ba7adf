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

// Where the sanitizer report of every stopped thread lies.
inline constexpr uint64_t kReportAddress = 0x5A5A0000;

// The full payload of the answer to `command` with `fields`, but where a full answer would hide objects that a client
// can obtain: every thread of a snapshot has stopped at the sanitizer report `report`, which a read of its memory at
// kReportAddress gives, and every section of a job manager holds a dispatch, a barrier and a wait.
Bytes ReachingPayload(uint32_t command, const Bytes& fields, const Bytes& report);

// A notification class: its id, and what follows the target handle, with every field set and every list of two
// elements, or with every field zero and every list empty.
struct NotificationSample {
  uint32_t id;
  Bytes full;
  Bytes empty;
};
std::vector<NotificationSample> Notifications();

}  // namespace careless
