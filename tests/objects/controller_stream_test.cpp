// The byte form of controller states, which stored recordings depend on: written by hand, both ways.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "objects/controller/controller_stream.h"
#include "support/bytes.h"

namespace qv {
namespace {

constexpr uint64_t kTime = 0x0102030405060708;

// A touch point block: size, id, three reserved bytes, x, y.
Bytes Point(uint8_t id, uint16_t x, uint16_t y, uint8_t reserved = 0) {
  return Bytes().U32(12).U8(id).U8(reserved).U8(reserved).U8(reserved).U16(x).U16(y);
}

// A controller data block's fixed fields, after its size.
Bytes DataFields() { return Bytes().U32(3).U32(0x8001).U8(0x11).U8(0x12).U8(0x13).U8(0x14).U8(0x15).U8(0x16).U16(0); }

const Bytes kPlainData = Bytes().U64(kTime).U32(32).U32(0).U32(24) + DataFields() + Bytes().U32(0);
const Bytes kTouchData = Bytes().U64(kTime).U32(68).U32(0).U32(60) + DataFields() + Bytes().U32(36).U32(0xAABBCCDD) +
                         Point(1, 100, 200) + Point(2, 300, 400) + Bytes().U32(0).U32(0);
const Bytes kSyncPoint = Hex("0807060504030201 14000000 01000000 0C000000 0500000000000000");
const Bytes kConnectivity = Bytes().U64(kTime).U32(20).U32(2).U32(12).U32(4).U32(1);

ControllerDataRecord Data() {
  ControllerDataRecord data;
  data.ControllerNumber = 3;
  data.Buttons = 0x8001;
  data.LX = 0x11, data.LY = 0x12, data.RX = 0x13, data.RY = 0x14, data.L2Analog = 0x15, data.R2Analog = 0x16;
  return data;
}

ControllerStateRecord State(uint32_t kind) {
  ControllerStateRecord state;
  state.Kind = kind;
  state.Data = Data();
  state.SyncPoint.Id = 5;
  state.Connectivity = {0, 4, 1};
  return state;
}

ControllerStateRecord Touched() {
  ControllerStateRecord state = State(kControllerDataState);
  TouchDataRecord& touch = state.Data.TouchData.emplace_back();
  touch.Timestamp = 0xAABBCCDD;
  touch.TouchPoints = {{0, 1, {}, 100, 200}, {0, 2, {}, 300, 400}};
  return state;
}

TEST(ControllerStreamTest, EachKindOfStateIsWrittenAsItsBytes) {
  const std::pair<ControllerStateRecord, Bytes> kStates[] = {
      {State(kControllerDataState), kPlainData},    {Touched(), kTouchData},
      {State(kSyncPointState), kSyncPoint},         {State(kConnectivityState), kConnectivity},
      {State(3), Bytes().U64(kTime).U32(8).U32(3)},
  };
  for (const auto& [state, bytes] : kStates) {
    EXPECT_EQ(bytes, Bytes(EncodeControllerState(kTime, state)));
  }
  EXPECT_EQ(76u, kTouchData.size());
}

TEST(ControllerStreamTest, WritersComputeSizesAndZeroTheReservedBytes) {
  ControllerStateRecord state = Touched();
  state.Size = 99;
  state.Data.Size = 98;
  state.Data.Reserved = 0xFFFF;
  state.Data.TouchData.front().Size = 97;
  state.Data.TouchData.front().TouchPoints.front().Size = 96;
  state.Data.TouchData.front().TouchPoints.front().Reserved = {7, 8, 9};
  EXPECT_EQ(kTouchData, Bytes(EncodeControllerState(kTime, state)));
}

TEST(ControllerStreamTest, EachKindOfStateIsReadFromItsBytes) {
  const DecodedControllerState touched = DecodeControllerState(kTouchData);
  ASSERT_TRUE(touched.Record);
  EXPECT_EQ(kTime, touched.Timestamp);
  EXPECT_FALSE(touched.ExtraData);
  const ControllerStateRecord& state = *touched.Record;
  EXPECT_EQ(std::tuple(68u, 0u, 60u), std::tuple(state.Size, state.Kind, state.Data.Size));
  const ControllerDataRecord& data = state.Data;
  EXPECT_EQ(std::tuple(3u, 0x8001u), std::tuple(data.ControllerNumber, data.Buttons));
  EXPECT_THAT((std::array{data.LX, data.LY, data.RX, data.RY, data.L2Analog, data.R2Analog}),
              testing::ElementsAre(0x11, 0x12, 0x13, 0x14, 0x15, 0x16));
  ASSERT_EQ(1u, data.TouchData.size());
  const TouchDataRecord& touch = data.TouchData.front();
  EXPECT_EQ(std::tuple(36u, 0xAABBCCDDu), std::tuple(touch.Size, touch.Timestamp));
  std::vector<std::tuple<uint32_t, uint8_t, uint16_t, uint16_t>> points;
  for (const TouchPointRecord& point : touch.TouchPoints) points.emplace_back(point.Size, point.Id, point.X, point.Y);
  EXPECT_THAT(points, testing::ElementsAre(std::tuple(12, 1, 100, 200), std::tuple(12, 2, 300, 400)));

  const DecodedControllerState plain = DecodeControllerState(kPlainData);
  ASSERT_TRUE(plain.Record);
  EXPECT_EQ(std::tuple(32u, 24u), std::tuple(plain.Record->Size, plain.Record->Data.Size));
  EXPECT_TRUE(plain.Record->Data.TouchData.empty());

  const DecodedControllerState sync = DecodeControllerState(kSyncPoint);
  ASSERT_TRUE(sync.Record);
  EXPECT_EQ(std::tuple(1u, 12u, 5ull),
            std::tuple(sync.Record->Kind, sync.Record->SyncPoint.Size, sync.Record->SyncPoint.Id));

  const DecodedControllerState connectivity = DecodeControllerState(kConnectivity);
  ASSERT_TRUE(connectivity.Record);
  const ControllerConnectivityRecord& change = connectivity.Record->Connectivity;
  EXPECT_EQ(std::tuple(2u, 4u, 1u), std::tuple(connectivity.Record->Kind, change.ControllerNumber, change.Flags));
}

TEST(ControllerStreamTest, MalformedStatesAreRefusedWithTheTimeStampKeptWhenItCouldBeRead) {
  const Bytes kPointsWithoutEnd =
      Bytes().U64(kTime).U32(56).U32(0).U32(48) + DataFields() + Bytes().U32(24).U32(1) + Point(1, 2, 3);
  const std::tuple<const char*, Bytes, bool> kMalformed[] = {
      {"nothing", {}, false},
      {"a time stamp cut short", Hex("01020304"), false},
      {"only a time stamp", Bytes().U64(kTime), true},
      {"a state header cut short", Bytes().U64(kTime).U32(8), true},
      {"a data record of 16 bytes", Bytes().U64(kTime).U32(28).U32(0).U32(16) + DataFields(), true},
      {"a field cut short", Bytes().U64(kTime).U32(20).U32(2).U32(12).U32(4), true},
      {"a record that reads past its size", Bytes().U64(kTime).U32(20).U32(1).U32(8).U64(5), true},
      {"a touch-point list without its end", kPointsWithoutEnd, true},
  };
  for (const auto& [what, bytes, has_time] : kMalformed) {
    const DecodedControllerState decoded = DecodeControllerState(bytes);
    EXPECT_FALSE(decoded.Record) << what;
    EXPECT_EQ(has_time ? std::optional(kTime) : std::nullopt, decoded.Timestamp) << what;
  }
}

TEST(ControllerStreamTest, LeniencyThatStoredStatesMayNeedIsKept) {
  // A data record that ends with its fixed fields, without even the list's end.
  const DecodedControllerState short_data =
      DecodeControllerState(Bytes().U64(kTime).U32(28).U32(0).U32(20) + DataFields());
  ASSERT_TRUE(short_data.Record);
  EXPECT_TRUE(short_data.Record->Data.TouchData.empty());
  EXPECT_FALSE(short_data.ExtraData);

  // An unknown kind has no inner record to read.
  const DecodedControllerState unknown = DecodeControllerState(Bytes().U64(kTime).U32(12).U32(3).U32(0xDEAD));
  ASSERT_TRUE(unknown.Record);
  EXPECT_EQ(3u, unknown.Record->Kind);

  // A state block that claims more than there is.
  Bytes longer = kSyncPoint;
  longer[8] = 0x40;
  ASSERT_TRUE(DecodeControllerState(longer).Record);
  EXPECT_EQ(5u, DecodeControllerState(longer).Record->SyncPoint.Id);

  const DecodedControllerState extra = DecodeControllerState(kConnectivity + Hex("00000000"));
  ASSERT_TRUE(extra.Record);
  EXPECT_TRUE(extra.ExtraData);

  // Reserved bytes are kept as they came.
  const Bytes reserved = Bytes().U64(kTime).U32(56).U32(0).U32(48).U32(3).U32(0x8001).Zeros(6).U16(0xBEEF) +
                         Bytes().U32(24).U32(9) + Point(1, 2, 3, 0x5A) + Bytes().U32(0).U32(0);
  const DecodedControllerState kept = DecodeControllerState(reserved);
  ASSERT_TRUE(kept.Record);
  EXPECT_EQ(0xBEEF, kept.Record->Data.Reserved);
  ASSERT_EQ(1u, kept.Record->Data.TouchData.size());
  EXPECT_THAT(kept.Record->Data.TouchData.front().TouchPoints.front().Reserved, testing::Each(0x5A));
}

}  // namespace
}  // namespace qv
