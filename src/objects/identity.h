// The ids that name a process or a thread of a target. Each is a type of its own, so that a process id, a thread id
// and a target handle, all 32-bit numbers, cannot be passed one for another.
#pragma once

#include <cstdint>

namespace qv {

enum class ProcessId : uint32_t {};
enum class ThreadId : uint32_t {};

constexpr uint32_t ValueOf(ProcessId id) { return static_cast<uint32_t>(id); }
constexpr uint32_t ValueOf(ThreadId id) { return static_cast<uint32_t>(id); }

}  // namespace qv
