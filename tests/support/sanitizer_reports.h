// Valid AddressSanitizer report buffers, as a target writes them.
#pragma once

#include <vector>

#include "support/bytes.h"

namespace report {

// One report of each kind of error, in the order of the kinds. Every thread, stack and string that a report names is
// in its tables; threads have names, stacks and a parent. Among them, each type of address description that has an
// object of its own (shadow, heap, stack, global) comes first in one report or more.
std::vector<Bytes> OneOfEveryKind();

}  // namespace report
