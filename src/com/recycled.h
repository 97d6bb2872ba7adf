#pragma once

#include <windows.h>

#include <cstddef>
#include <iterator>
#include <new>

namespace com {

// A base that gives a class's objects blocks that its objects freed before. For objects that one thread makes and drops
// at a high rate while another allocates, which would otherwise wait for each other at the heap's lock each time. Any
// thread may make and drop them. A few blocks of each size are kept; the others go back to the heap, and the kept ones
// when the module unloads.
class Recycled {
 public:
  static void* operator new(size_t size) { return size <= kLargest ? ShelfOf(size).Take() : Allocate(size); }
  static void operator delete(void* block, size_t size) {
    if (size <= kLargest) {
      ShelfOf(size).Give(block);
    } else {
      Free(block);
    }
  }

 private:
  static constexpr size_t kStep = 16;
  static constexpr size_t kLargest = 256;
  static constexpr unsigned short kKept = 64;

  // A stack of free blocks of one size, which takes no lock.
  class Shelf {
   public:
    explicit Shelf(size_t size) : size_(size) { InitializeSListHead(&blocks_); }
    ~Shelf() {
      for (SLIST_ENTRY* block = InterlockedFlushSList(&blocks_); block;) {
        SLIST_ENTRY* next = block->Next;
        Free(block);
        block = next;
      }
    }
    Shelf(const Shelf&) = delete;
    Shelf& operator=(const Shelf&) = delete;

    void* Take() {
      if (SLIST_ENTRY* block = InterlockedPopEntrySList(&blocks_)) return block;
      return Allocate(size_);
    }

    void Give(void* block) {
      if (QueryDepthSList(&blocks_) < kKept) {
        InterlockedPushEntrySList(&blocks_, static_cast<SLIST_ENTRY*>(block));
      } else {
        Free(block);
      }
    }

   private:
    SLIST_HEADER blocks_;
    const size_t size_;
  };

  // Sizes are rounded up to a multiple of kStep, each multiple with a shelf of its own.
  static Shelf& ShelfOf(size_t size) {
    static Shelf shelves[] = {Shelf(1 * kStep),  Shelf(2 * kStep),  Shelf(3 * kStep),  Shelf(4 * kStep),
                              Shelf(5 * kStep),  Shelf(6 * kStep),  Shelf(7 * kStep),  Shelf(8 * kStep),
                              Shelf(9 * kStep),  Shelf(10 * kStep), Shelf(11 * kStep), Shelf(12 * kStep),
                              Shelf(13 * kStep), Shelf(14 * kStep), Shelf(15 * kStep), Shelf(16 * kStep)};
    static_assert(std::size(shelves) * kStep == kLargest);
    return shelves[(size - 1) / kStep];
  }

  // A free block must be able to hold a list entry, which must be aligned so.
  static void* Allocate(size_t size) { return ::operator new (size, std::align_val_t{MEMORY_ALLOCATION_ALIGNMENT}); }
  static void Free(void* block) { ::operator delete (block, std::align_val_t{MEMORY_ALLOCATION_ALIGNMENT}); }
};

}  // namespace com
