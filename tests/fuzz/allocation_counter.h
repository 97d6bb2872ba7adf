// Counts what the program allocates with operator new, which this program replaces.
#pragma once

#include <cstddef>

namespace fuzz {

// The bytes requested from operator new, on every thread, since the program started.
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
