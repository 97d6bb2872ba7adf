// The kinds of input that come from outside the library, each with valid samples and the reader that takes it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace fuzz {

using Input = std::vector<uint8_t>;

struct InputKind {
  std::string name;
  // Valid inputs, to be mutated.
  std::vector<Input> (*samples)();
  // Hands the bytes to the library's reader, as the library itself would. True when the reader took them as valid.
  bool (*read)(std::span<const uint8_t> bytes);
};

// To add a kind, add a row to the table in input_kinds.cpp.
const std::vector<InputKind>& InputKinds();

// The bodies of frames from the server, in message_inputs.cpp.
std::vector<Input> ResponseBodies();
std::vector<Input> NotificationBodies();
bool ReadMessageBody(std::span<const uint8_t> body);

}  // namespace fuzz
