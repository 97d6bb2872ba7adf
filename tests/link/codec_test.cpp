/*
 * Pins the exact bytes of the wire format, from single fields to whole records, and what the
 * readers accept and refuse. Most tests go through ExpectForm, which writes a value, compares the
 * bytes, reads those bytes back and writes the result again. Parsed is also used alone, for bytes
 * that the writers would not produce. Expected bytes are given in hex, with spaces between fields
 * for the eye only.
 */
#include "link/wire/codec.h"

#include <gtest/gtest.h>

#include <cstring>

#include "link/ipc_channel.h"
#include "link/wire/app_object_records.h"
#include "link/wire/diagnostics_records.h"
#include "link/wire/file_records.h"
#include "link/wire/memory_records.h"
#include "link/wire/network_records.h"
#include "link/wire/package_records.h"
#include "link/wire/process_records.h"
#include "link/wire/target_records.h"
#include "support/bytes.h"

namespace qv {
namespace {

using namespace std::string_literals;

template <class T>
Bytes Written(const T& value) {
  CIPCChannel channel;
  EXPECT_TRUE(WriteField(channel, value));
  return Bytes(channel.BuiltBody());
}

// Empty if the bytes are refused.
template <class T>
std::optional<T> Parsed(const Bytes& bytes) {
  CIPCChannel channel;
  channel.LoadBody(bytes);
  T value{};
  if (!ReadField(channel, value)) return std::nullopt;
  // A reader that accepts the bytes must also use them up; otherwise the next field of a message
  // would start in the wrong place.
  EXPECT_EQ(0u, channel.BytesLeft());
  return value;
}

// Checks both directions.
template <class T>
void ExpectForm(const T& value, std::string_view hex) {
  // Failures are all reported from the lines below, so the trace tells which form was being
  // checked.
  SCOPED_TRACE(hex);
  EXPECT_EQ(Hex(hex), Written(value));
  const std::optional<T> read = Parsed<T>(Hex(hex));
  ASSERT_TRUE(read);
  // Comparing the bytes written again, not the values, means that T needs no operator==, and a
  // field lost in reading still shows.
  EXPECT_EQ(Hex(hex), Written(*read));
}

TEST(Codec, EveryFieldFormHasItsBytes) {
  ExpectForm(uint8_t{'P'}, "50");
  // Numbers go out with the lowest byte first.
  ExpectForm(uint16_t{0x0102}, "0201");
  ExpectForm(uint32_t{0x01020304}, "04030201");
  ExpectForm(int32_t{-2}, "feffffff");
  ExpectForm(uint64_t{0x0102030405060708}, "08070605 04030201");
  ExpectForm(int64_t{-2}, "feffffff ffffffff");
  ExpectForm(0.75f, "0000403f");
  // A bool on its own takes four bytes, unlike the bool within EventViewerFilter, which takes one.
  ExpectForm(true, "01000000");
  ExpectForm(false, "00000000");
  ExpectForm(static_cast<ePowerState>(0xC000001E), "1e0000c0");
  // The count of a string includes its terminator, so an empty one has count 1 and one zero byte.
  ExpectForm(""s, "01000000 00");
  // The suffix s keeps the embedded null: three characters and the terminator make 4.
  ExpectForm("a\0b"s, "04000000 61006200");
  ExpectForm(Secret("pw"), "03000000 707700");
  ExpectForm(L""s, "01000000 0000");
  // Wide strings count UTF-16 units, not bytes: 4 units here take 8 bytes.
  ExpectForm(L"\x20ac\0b"s, "04000000 ac20 0000 6200 0000");
  // Vectors have no terminator, so an empty one is a count of 0 and nothing more.
  ExpectForm(std::vector<uint8_t>{}, "00000000");
  ExpectForm(std::vector<uint8_t>{7, 8, 9}, "03000000 070809");
  ExpectForm(std::vector<uint32_t>{5, 6}, "02000000 05000000 06000000");
  ExpectForm(std::vector{L"a"s, L""s}, "02000000 02000000 61000000 01000000 0000");
  // An optional is a four-byte flag, followed by the value only when there is one.
  ExpectForm(std::optional<uint32_t>{}, "00000000");
  ExpectForm(std::optional<uint16_t>{5}, "01000000 0500");
  ExpectForm(std::optional<int32_t>{-1}, "01000000 ffffffff");
  // A setting starts with a four-byte tag, 0 to 5, that tells its type; the value then takes its
  // usual form.
  ExpectForm(SettingValue{uint32_t{7}}, "00000000 07000000");
  ExpectForm(SettingValue{int32_t{-1}}, "01000000 ffffffff");
  ExpectForm(SettingValue{uint64_t{7}}, "02000000 07000000 00000000");
  ExpectForm(SettingValue{int64_t{-1}}, "03000000 ffffffff ffffffff");
  ExpectForm(SettingValue{L"a"s}, "04000000 02000000 61000000");
  ExpectForm(SettingValue{std::vector<uint8_t>{9}}, "05000000 01000000 09");
  // These fields follow one another without padding, even around the string: 4 + 2 + 2 + 4 + 2 =
  // 14 bytes.
  ExpectForm(MonoVmInfo{.ProcessID = 1, .Port = 2, .Flags = 3, .Name = "m"}, "01000000 0200 0300 02000000 6d00");
  // The barrier option is the flag 1 and a single zero byte; the four zero bytes on either side
  // belong to other fields.
  ExpectForm(JobManagerSectionItem{.BarrierOption = JobManagerBarrierInfo{}}, "00000000 01000000 00 00000000");
}

// The designators fail to compile if two fields change places.
TEST(Codec, EveryBlockRecordHasItsLayout) {
  ExpectForm(ThreadPriority{.Class = 1, .Level = 2, .Native = 3, .User = 4}, "01000000 02000000 03000000 04000000");
  // Block records keep their layout in memory, padding included: the 32-bit code is followed by
  // four zero bytes so that the 64-bit id starts at offset 8.
  ExpectForm(StopReason{.code = 1, .id = 2}, "01000000 00000000 0200000000000000");
  ExpectForm(ExceptionHandlingFrame{.HeaderAddress = 1, .HeaderSize = 2, .FrameAddress = 3, .FrameSize = 4},
             "0100000000000000 02000000 00000000 0300000000000000 04000000 00000000");
  ExpectForm(SegmentInfo{.Attributes = 1, .BaseAddress = 2, .Size = 3},
             "01000000 00000000 0200000000000000 0300000000000000");
  ExpectForm(HardwareBreakpoint{.ID = 1, .Address = 2, .Flags = 3, .RegionSize = 4},
             "01000000 00000000 0200000000000000 03000000 04000000");
  ExpectForm(MemoryRange{.Address = 1, .Length = 2}, "0100000000000000 0200000000000000");
  // Padding at the end counts as well: 8 + 4 bytes are filled up to 16, so that the records of an
  // array stay aligned.
  ExpectForm(ScatteredMemoryRange{.BaseAddress = 1, .Size = 2}, "0100000000000000 02000000 00000000");
  ExpectForm(PidTid{.ProcessID = 1, .ThreadID = 2}, "01000000 02000000");
  ExpectForm(TraceInfo{.Offset = 1, .Size = 2, .Flags = 3}, "01000000 02000000 03000000");
  ExpectForm(TargetFindRule{.StartAddress = 1, .EndAddress = 2, .SubnetMask = 3}, "01000000 02000000 03000000");
  ExpectForm(StoragePosition{.Length = 1, .Physical = 2, .Logical = -1},
             "0100000000000000 0200000000000000 ffffffffffffffff");
  ExpectForm(ChunkstreamToDo{.ChunkId = 1, .RequestedLocus = eChunkstreamLocusType(2)}, "0100 0000 02000000");
  ExpectForm(ChunkstreamChunkStatus{.ChunkId = 1, .Locus = eChunkstreamLocusType(2)}, "0100 0000 02000000");
  // Two 16-bit fields, one byte for the bool and one byte of padding make 6 bytes.
  ExpectForm(EventViewerFilter{.Category = 2, .Type = 3, .Include = true}, "0200 0300 01 00");
  // clang-format off
  ExpectForm(InterfaceAddress{.Address = 1, .DestinationAddress = 2, .BroadcastAddress = 3, .NetworkMask = 4},
             "01000000 02000000 03000000 04000000");
  ExpectForm(FileSystemStat{.Mode = 1, .DeviceInfo = 2, .NodeInfo = 3, .FileSize = 4, .AccessTime = 5,
                            .ModifiedTime = 6, .CreateTime = 7},
             "01000000 02000000 0300000000000000 0400000000000000 0500000000000000 0600000000000000 0700000000000000");
  ExpectForm(PacketStatistics{.AllBytes = 1, .AllPackets = 2, .BroadcastBytes = 3, .BroadcastPackets = 4,
                              .MulticastBytes = 5, .MulticastPackets = 6, .DroppedPackets = 7, .ErrorPackets = 8},
             "0100000000000000 0200000000000000 0300000000000000 0400000000000000"
             "0500000000000000 0600000000000000 0700000000000000 0800000000000000");
  // TitleId always takes 12 bytes, filled up with zeros. Timestamp therefore starts at 4 + 12 + 4
  // + 2 + 2 = 24 without a gap, and four bytes of padding after Duration bring the record to 40.
  ExpectForm(EventHeader{.Size = 1, .TitleId = {'A', 'B'}, .TargetId = 2, .Category = 3, .Type = 4, .Timestamp = 5,
                         .Duration = 6},
             "01000000 414200000000000000000000 02000000 0300 0400 0500000000000000 06000000 00000000");
  ExpectForm(JobManagerDetails{.JobManagerId = 1, .MemoryBlockAddress = 2, .MemoryBlockSize = 3,
                               .PersistentThreadCount = 4, .WorkerThreadCount = 5, .ThreadSuspendTimeout = 6,
                               .MaxSequenceCount = 7, .SequenceCount = 8, .MaxUnifiedSequenceCount = 9,
                               .UnifiedSequenceCount = 10, .ComputeQueueMask = 11},
             "0100000000000000 0200000000000000 03000000 04000000 05000000 06000000 07000000 08000000 09000000"
             "0a000000 0b00000000000000");
  // The 14 different values in Send pin the order within its 32 bytes. One value in Recv is enough
  // to show that its block comes second.
  ExpectForm(NetBandwidthControlParam{
                 .OptionNumber = 0x21, .Result = 0x22, .Flags = 0x23, .Policy = 0x24, .OFlags = 0x25,
                 .Send = {.DropRate = 1, .DropDuration = 2, .PassDuration = 3, .DelayTime = 4, .DelayJitter = 5,
                          .OrderRate = 6, .OrderDelayTime = 7, .DuplicationRate = 8, .UpperBpsLimit = 9,
                          .LowerBpsLimit = 10, .UpperBpsRate = 11, .LowerBpsRate = 12, .LowerSizeLimit = 13,
                          .UpperSizeLimit = 14},
                 .Recv = {.DropRate = 0x26}, .ProcessId = 0x27},
             "2100 2200 23000000 24000000 25000000"
             "0100 0200 0300 0400 0500 0600 0700 0800 09000000 0a000000 0b00 0c00 0d00 0e00"
             "2600 0000 0000 0000 0000 0000 0000 0000 00000000 00000000 0000 0000 0000 0000"
             "27000000");
  // clang-format on
}

TEST(Codec, PaddingGoesOutAsZerosWhateverTheMemoryOrThePeerHeld) {
  // The storage is filled with 0xEE first because initializing the two fields need not touch the
  // four bytes after Size, where stale memory could otherwise reach the peer.
  alignas(ScatteredMemoryRange) unsigned char dirty[sizeof(ScatteredMemoryRange)];
  std::memset(dirty, 0xEE, sizeof dirty);
  EXPECT_EQ(Hex("0100000000000000 02000000 00000000"), Written(*new (dirty) ScatteredMemoryRange{1, 2}));

  // The last byte of each rule is padding that the peer filled with ee. The second bool arrives as
  // 80, which has to be read as true and go out again as 01.
  const auto rules = Parsed<std::vector<EventViewerFilter>>(Hex("02000000 0100 0200 00 ee 0300 0400 80 ee"));
  ASSERT_TRUE(rules);
  EXPECT_FALSE(rules->at(0).Include);
  EXPECT_TRUE(rules->at(1).Include);
  EXPECT_EQ(Hex("02000000 0100 0200 00 00 0300 0400 01 00"), Written(*rules));

  const auto barrier = Parsed<std::optional<JobManagerBarrierInfo>>(Hex("01000000 ee"));
  ASSERT_TRUE(barrier);
  EXPECT_EQ(Hex("01000000 00"), Written(*barrier));
}

TEST(Codec, ReadersTakeWhatWritersNeverSend) {
  // The value is 0x100, whose lowest byte is zero: a reader that looked at the first byte alone
  // would take it for false.
  EXPECT_EQ(true, Parsed<bool>(Hex("00010000")));
  // The flag is 0x80000000, so any nonzero flag has to mean present, not just 1.
  EXPECT_EQ(5u, Parsed<std::optional<uint32_t>>(Hex("00000080 05000000")).value());
  // The last unit counted is dropped as the terminator even when it is not null, as with the 6200
  // here.
  EXPECT_EQ(L"a", Parsed<std::wstring>(Hex("02000000 6100 6200")));
}

TEST(Codec, ImpossibleCountsAndTagsAreRefused) {
  // The terminator is part of the count, so a string with count 0 cannot exist.
  EXPECT_FALSE(Parsed<std::string>(Hex("00000000 00")));
  EXPECT_FALSE(Parsed<std::wstring>(Hex("00000000 0000")));
  // Tag 6 is one past the last type.
  EXPECT_FALSE(Parsed<SettingValue>(Hex("06000000 00000000 00000000")));
  // In 32 bits these counts times their element sizes would wrap round to the size of one element.
  EXPECT_FALSE(Parsed<std::wstring>(Hex("01000080 0000")));
  // 0x20000001 * 8 leaves 8 in 32 bits, just what the body holds, and 0x80000001 * 2 above leaves
  // 2.
  EXPECT_FALSE(Parsed<std::vector<uint64_t>>(Hex("01000020 0000000000000000")));
}

TEST(Codec, NothingIsAllocatedForACountThatTheBodyCannotHold) {
  // A name-value pair takes at least 6 + 8 + 6 bytes.
  CIPCChannel channel;
  // Ten pairs need at least 200 bytes and the body has 199, so the count is refused by the
  // narrowest margin.
  channel.LoadBody(Bytes().U32(10).Zeros(10 * 20 - 1));
  std::vector<NameValuePair> pairs;
  EXPECT_FALSE(ReadField(channel, pairs));
  // A capacity of 0 shows that the count was checked before any room was reserved.
  EXPECT_EQ(0u, pairs.capacity());
}

}  // namespace
}  // namespace qv
