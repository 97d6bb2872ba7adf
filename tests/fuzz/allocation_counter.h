// Counts what the program allocates with operator new, which this program replaces, and with the COM task allocator,
// which BSTRs and SAFEARRAYs come from.
#pragma once

#include <cstddef>

namespace fuzz {

// The bytes requested from operator new and from the COM task allocator, on every thread, since the program started.
// Reallocations count their whole new size. BSTRs that the system keeps for reuse are not counted again.
size_t AllocatedBytes();

// The bytes allocated between its construction and Bytes().
class AllocationMeter {
 public:
  AllocationMeter() : start_(AllocatedBytes()) {}
  size_t Bytes() const { return AllocatedBytes() - start_; }

 private:
  size_t start_;
};

}  // namespace fuzz
