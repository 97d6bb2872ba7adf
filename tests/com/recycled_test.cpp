#include "com/recycled.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <thread>
#include <vector>

namespace com {
namespace {

// Fills its whole block with its own byte, and finds it there when it goes.
template <size_t Size>
class Filled : public Recycled {
 public:
  explicit Filled(uint8_t mark) : mark_(mark) { bytes_.fill(mark); }
  virtual ~Filled() {
    for (const uint8_t byte : bytes_) EXPECT_EQ(mark_, byte);
  }

 private:
  uint8_t mark_;
  std::array<uint8_t, Size> bytes_;
};

// Deleted through its base, as a COM object deletes itself.
template <size_t Size>
class Larger : public Filled<8> {
 public:
  explicit Larger(uint8_t mark) : Filled(mark) { extra_.fill(mark); }

 private:
  std::array<uint8_t, Size> extra_;
};

TEST(RecycledTest, ABlockGoesOnlyToAnObjectOfItsOwnSize) {
  Filled<8>* small = new Filled<8>(1);
  void* small_block = small;
  delete small;
  std::unique_ptr<Filled<8>> larger(new Larger<100>(2));
  EXPECT_NE(small_block, larger.get());
  const std::unique_ptr<Filled<8>> again(new Filled<8>(3));
  EXPECT_EQ(small_block, again.get());

  // Beyond the sizes that are kept, blocks come from the heap and go back to it.
  larger = std::make_unique<Larger<4096>>(4);
  EXPECT_EQ(0u, reinterpret_cast<uintptr_t>(larger.get()) % MEMORY_ALLOCATION_ALIGNMENT);
}

TEST(RecycledTest, SharedPointersMadeThroughTheAllocatorTakeTheBlocksOfTheirSize) {
  const auto made = [](uint8_t mark) {
    return std::allocate_shared<Filled<24>>(RecycledAllocator<Filled<24>>(), mark);
  };
  std::shared_ptr<Filled<24>> first = made(1);
  const void* block = first.get();
  first.reset();
  EXPECT_EQ(block, made(2).get());
}

TEST(RecycledTest, ThreadsThatMakeAndDropObjectsOfManySizesNeverShareABlock) {
  std::vector<std::thread> threads;
  for (uint8_t mark = 1; mark <= 8; ++mark) {
    threads.emplace_back([mark] {
      std::vector<std::unique_ptr<Filled<8>>> kept;
      for (int i = 0; i < 20000; ++i) {
        Filled<8>* made = nullptr;
        if (i % 3 == 0) made = new Filled<8>(mark);
        if (i % 3 == 1) made = new Larger<40>(mark);
        if (i % 3 == 2) made = new Larger<200>(mark);
        kept.emplace_back(made);
        // Others are dropped on a later turn, so that blocks go back in another order than they came.
        if (kept.size() > 100) kept.erase(kept.begin() + i % 50);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
}

}  // namespace
}  // namespace com
