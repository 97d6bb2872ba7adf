#pragma once

#include <windows.h>

#include <atomic>
#include <cstddef>
#include <iterator>
#include <new>

namespace com {

// Blocks of memory that were freed before, for objects that one thread makes at a high rate while another drops them:
// through the heap, the two threads would wait for each other at its lock each time, and sleep in the kernel when it is
// taken. Any thread may take and give back blocks, without a kernel call unless the heap is needed. Up to kKeptBytes of
// blocks of each size are kept, about what a stream has under way between two threads; the others go back to the heap,
// and the kept ones when the module unloads.
class RecycledBlocks {
 public:
  static void* Take(size_t size) { return size <= kLargest ? ShelfOf(size).Take() : Allocate(size); }
  // `size` is the one that the block was taken with.
  static void Give(void* block, size_t size) {
    if (size <= kLargest) {
      ShelfOf(size).Give(block);
    } else {
      Free(block);
    }
  }

 private:
  static constexpr size_t kStep = 16;
  static constexpr size_t kLargest = 256;
  static constexpr size_t kKeptBytes = 128 * 1024;

  // A stack of free blocks of one size. Its lock is held for a few instructions, so a thread that finds it taken
  // spins rather than sleeping in the kernel, and yields its processor only if the holder was preempted.
  class Shelf {
   public:
    explicit Shelf(size_t size) : size_(size), kept_(kKeptBytes / size) {}
    ~Shelf() {
      while (FreeBlock* block = top_) {
        top_ = block->next;
        Free(block);
      }
    }
    Shelf(const Shelf&) = delete;
    Shelf& operator=(const Shelf&) = delete;

    void* Take() {
      FreeBlock* block = nullptr;
      {
        const SpinGuard guard(busy_);
        if ((block = top_)) {
          top_ = block->next;
          --depth_;
        }
      }
      return block ? block : Allocate(size_);
    }

    void Give(void* block) {
      {
        const SpinGuard guard(busy_);
        if (depth_ < kept_) {
          top_ = ::new (block) FreeBlock{top_};
          ++depth_;
          return;
        }
      }
      Free(block);
    }

   private:
    struct FreeBlock {
      FreeBlock* next;
    };

    class SpinGuard {
     public:
      explicit SpinGuard(std::atomic<bool>& busy) : busy_(busy) {
        for (int spins = 1; busy_.exchange(true, std::memory_order_acquire); ++spins) {
          while (busy_.load(std::memory_order_relaxed)) {
            if (spins % kSpinsBeforeYield == 0) SwitchToThread();
            YieldProcessor();
            ++spins;
          }
        }
      }
      ~SpinGuard() { busy_.store(false, std::memory_order_release); }
      SpinGuard(const SpinGuard&) = delete;
      SpinGuard& operator=(const SpinGuard&) = delete;

     private:
      static constexpr int kSpinsBeforeYield = 256;
      std::atomic<bool>& busy_;
    };

    std::atomic<bool> busy_ = false;  // Guards the two members below.
    FreeBlock* top_ = nullptr;
    size_t depth_ = 0;
    const size_t size_;
    const size_t kept_;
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

  // As aligned as the heap's own blocks, whatever the object.
  static void* Allocate(size_t size) { return ::operator new (size, std::align_val_t{MEMORY_ALLOCATION_ALIGNMENT}); }
  static void Free(void* block) { ::operator delete (block, std::align_val_t{MEMORY_ALLOCATION_ALIGNMENT}); }
};

// A base that gives a class's objects recycled blocks.
class Recycled {
 public:
  static void* operator new(size_t size) { return RecycledBlocks::Take(size); }
  static void operator delete(void* block, size_t size) { RecycledBlocks::Give(block, size); }
};

// The same for the containers and shared pointers that allocate through it, such as std::allocate_shared.
template <class T>
struct RecycledAllocator {
  using value_type = T;

  RecycledAllocator() = default;
  template <class U>
  RecycledAllocator(const RecycledAllocator<U>&) {}

  T* allocate(size_t count) { return static_cast<T*>(RecycledBlocks::Take(count * sizeof(T))); }
  void deallocate(T* block, size_t count) { RecycledBlocks::Give(block, count * sizeof(T)); }

  template <class U>
  bool operator==(const RecycledAllocator<U>&) const {
    return true;
  }
};

}  // namespace com
