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
  // What a read may allocate for each byte of its input, beyond a fixed part.
  size_t allocation_per_byte = 64;
};

// To add a kind, add a row to the table in input_kinds.cpp.
const std::vector<InputKind>& InputKinds();

// The bodies of frames from the server, in message_inputs.cpp.
std::vector<Input> ResponseBodies();
std::vector<Input> NotificationBodies();
bool ReadMessageBody(std::span<const uint8_t> body);

// AddressSanitizer report buffers read from a target's memory, in sanitizer_inputs.cpp.
std::vector<Input> SanitizerReports();
bool ReadSanitizerReport(std::span<const uint8_t> bytes);

// The user data of core files, read as values and as JSON, in core_file_inputs.cpp.
std::vector<Input> CoreFileData();
bool ReadCoreFileValues(std::span<const uint8_t> bytes);
bool ReadCoreFileJson(std::span<const uint8_t> bytes);

// Screenshot images, in screenshot_inputs.cpp.
std::vector<Input> Screenshots();
bool ReadScreenshot(std::span<const uint8_t> bytes);

// Network-emulation documents, read from a file of the harness's own, in network_emulation_inputs.cpp.
std::vector<Input> NetworkEmulationDocuments();
bool ReadNetworkEmulationDocument(std::span<const uint8_t> bytes);

}  // namespace fuzz
