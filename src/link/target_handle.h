#pragma once

#include <cstdint>

namespace qv {

// The target handle that stands for no target: it addresses the server itself.
inline constexpr uint32_t kNoTarget = 0xFFFFFFFF;

}  // namespace qv
