// The channel object of an open generic protocol.

#include "objects/generic_protocol/generic_protocol.h"
#include "com/object.h"
#include "com/safe_array.h"
#include "object_fixture.h"
#include "support/arrays.h"

namespace {

constexpr uint32_t kWrite = 0x1E6908FF;
constexpr uint32_t kRead = 0x46BA6710;
constexpr uint32_t kStatus = 0x625556D8;
constexpr uint32_t kClose = 0x1CFBEE0A;
constexpr uint32_t kProtocol = 0x80004000;

class GenericProtocolTest : public LinkedObjectTest {
 protected:
  // `count` bytes, each seven times its index.
  static com::Variant PatternArray(size_t count) {
    std::vector<uint8_t> bytes(count);
    for (size_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(i * 7);
    return ByteArray(bytes);
  }

  com::Ptr<CHXZVGenericProtocol> channel = com::Make<CHXZVGenericProtocol>(kProtocol, 5, link);
};

TEST_F(GenericProtocolTest, WritesAreCutToSixtyFourKilobytesFromTheOffset) {
  const com::Variant data = PatternArray(70000);
  Bytes first;
  for (size_t i = 0; i < 0x10000; ++i) first.U8(static_cast<uint8_t>(i * 7));
  server.Expect(kWrite, 5, Bytes().U32(kProtocol).Blob(first)).Reply(Bytes().I32(0x8000));
  int written = 0;
  EXPECT_EQ(S_OK, channel->Write(data.get(), 0, &written));
  EXPECT_EQ(0x8000, written);

  Bytes last;
  for (size_t i = 69998; i < 70000; ++i) last.U8(static_cast<uint8_t>(i * 7));
  server.Expect(kWrite, 5, Bytes().U32(kProtocol).Blob(last)).Reply(Bytes().I32(2));
  EXPECT_EQ(S_OK, channel->Write(data.get(), 69998, &written));
  EXPECT_EQ(2, written);
  server.Expect(kWrite, 5, Bytes().U32(kProtocol).U32(0)).Reply(Bytes().I32(0));
  EXPECT_EQ(S_OK, channel->Write(data.get(), 70000, &written));
  EXPECT_EQ(0, written);
}

TEST_F(GenericProtocolTest, WritesOfAnythingButBytesWithinTheArraySendNothing) {
  const com::Variant data = PatternArray(4);
  com::SafeArray objects(VT_VARIANT, 1);
  const com::Variant variants(std::move(objects));
  int written = 7;
  EXPECT_EQ(E_INVALIDARG, channel->Write(data.get(), 5, &written));
  EXPECT_EQ(E_INVALIDARG, channel->Write(data.get(), -1, &written));
  EXPECT_EQ(E_INVALIDARG, channel->Write(variants.get(), 0, &written));
  EXPECT_EQ(E_POINTER, channel->Write(data.get(), 0, nullptr));
  EXPECT_EQ(7, written);
  EXPECT_FALSE(TakeErrorText().empty());
}

TEST_F(GenericProtocolTest, ReadsStatusAndCloseNameTheProtocol) {
  server.Expect(kRead, 5, Bytes().U32(kProtocol).I32(0)).Reply(Bytes().U32(0));
  com::Variant data;
  EXPECT_EQ(S_OK, channel->Read(0, data.Receive()));
  EXPECT_EQ(VT_ARRAY | VT_UI1, data.get().vt);
  EXPECT_EQ(0u, data.get().parray->rgsabound[0].cElements);
  EXPECT_EQ(E_POINTER, channel->Read(1, nullptr));

  server.Expect(kRead, 5, Bytes().U32(kProtocol).I32(3)).Reply(Bytes().Blob(Hex("a1b2c3")));
  EXPECT_EQ(S_OK, channel->Read(3, data.Receive()));
  EXPECT_EQ(3u, data.get().parray->rgsabound[0].cElements);
  EXPECT_EQ(0xc3, static_cast<const uint8_t*>(data.get().parray->pvData)[2]);

  for (const uint32_t availability : {5u, 0u}) {
    server.Expect(kStatus, 5, Bytes().U32(kProtocol)).Reply(Bytes().U32(availability));
    VARIANT_BOOL status = 1;
    EXPECT_EQ(S_OK, channel->get_Status(&status));
    EXPECT_EQ(availability ? VARIANT_TRUE : VARIANT_FALSE, status);
  }
  // The status is asked for before the out pointer is looked at.
  server.Expect(kStatus, 5, Bytes().U32(kProtocol)).Reply(Bytes().U32(1));
  EXPECT_EQ(E_POINTER, channel->get_Status(nullptr));

  server.Expect(kClose, 5, Bytes().U32(kProtocol)).Reply();
  EXPECT_EQ(S_OK, channel->Close());
  server.Expect(kClose, 5, Bytes().U32(kProtocol)).Fail(HXAPI_SERVER_INVALID_TARGET, L"Not open");
  EXPECT_THAT(channel->Close(), Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET. Not open", TakeErrorText());
}

}  // namespace
