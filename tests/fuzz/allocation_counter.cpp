#include "fuzz/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> allocated{0};

void* Allocate(size_t size) {
  allocated.fetch_add(size, std::memory_order_relaxed);
  // malloc(0) may return null, which operator new must not.
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}

}  // namespace

namespace fuzz {

size_t AllocatedBytes() { return allocated.load(std::memory_order_relaxed); }

}  // namespace fuzz

// The array and nothrow forms of the standard library call these.
void* operator new(size_t size) { return Allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, size_t) noexcept { std::free(block); }
