/*
 * Checks how the message buffer grows, what growing costs, and that a refused operation leaves
 * contents and read position as they were.
 */
#include "link/byte_buffer.h"

#include <gtest/gtest.h>

#include "support/bytes.h"

namespace qv {
namespace {

TEST(ByteBufferTest, GrowsInStepsAndDropsWhatWasConsumed) {
  EXPECT_EQ(0u, CByteBuffer(Bytes()).Capacity());
  EXPECT_EQ(4096u, CByteBuffer(Bytes().Zeros(1)).Capacity());

  // 100 + 4 + 4896 = 5000 bytes, which take two steps of 4096.
  CByteBuffer buffer(Bytes().Zeros(100).U32(0x11223344).Zeros(4896));
  EXPECT_EQ(8192u, buffer.Capacity());
  ASSERT_TRUE(buffer.Skip(100));
  EXPECT_EQ(100u, buffer.ReadOffset());
  // 9000 bytes no longer fit in 8192, so the buffer grows and drops the 100 consumed bytes. The
  // 4900 unread ones and 4000 new ones make 8900, which round up to 12288.
  buffer.Extend(4000);
  EXPECT_EQ(12288u, buffer.Capacity());
  EXPECT_EQ(0u, buffer.ReadOffset());
  EXPECT_EQ(8900u, buffer.Available());
  uint32_t first = 0;
  EXPECT_TRUE(buffer.Peek(&first, 4));
  EXPECT_EQ(0x11223344u, first);
}

TEST(ByteBufferTest, CopiesALargeMessageOnlyAFewTimesOver) {
  CByteBuffer buffer;
  size_t copied = 0;
  while (buffer.Size() < 16 << 20) {
    const size_t capacity = buffer.Capacity();
    buffer.Extend(1000);
    // Counts the old capacity as copied at each growth. Growing by a single step each time would
    // copy about 32 GiB on the way to 16 MiB, far beyond the limit of four times the size.
    if (buffer.Capacity() != capacity) copied += capacity;
    ASSERT_EQ(0u, buffer.Capacity() % 4096);
  }
  EXPECT_LT(copied, 4 * buffer.Size());
}

TEST(ByteBufferTest, AFailedOperationChangesNothing) {
  CByteBuffer buffer(Hex("010203040506"));
  Bytes out = Bytes().Zeros(7);
  EXPECT_FALSE(buffer.Read(out.data(), 7));
  EXPECT_FALSE(buffer.Skip(7));
  // Rounding SIZE_MAX up to a multiple of 4096 would wrap round to 0.
  EXPECT_THROW(buffer.Reserve(SIZE_MAX), std::bad_alloc);
  // Two bytes at offset 5 would end at 7, one past the end.
  EXPECT_THROW(buffer.WriteAt(5, "xx", 2), std::out_of_range);

  buffer.WriteAt(1, "\xAA\xBB", 2);
  EXPECT_TRUE(buffer.Read(out.data(), 6));
  EXPECT_EQ(Hex("01aabb04050600"), out);
  EXPECT_EQ(0u, buffer.Available());
}

}  // namespace
}  // namespace qv
