// The variables of a stack frame, as the target describes them in one line of text.
#pragma once

#include <string_view>
#include <vector>

#include "objects/sanitizer/report.h"

namespace qv::asan {

// The text is a count and then, for each variable, its begin, its size, the length of its name, one blank and the
// name's UTF-8 bytes; numbers are decimal. The list ends early, keeping the variables before, at a begin or size of 0,
// at a missing blank, and at a name length that is negative or runs past the text.
std::vector<StackVariable> ParseFrameDescription(std::string_view text);

}  // namespace qv::asan
