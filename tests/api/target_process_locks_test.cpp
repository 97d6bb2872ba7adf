// The locks of a target's processes, which the server holds.

#include "api_fixture.h"

namespace {

constexpr uint32_t kRequestProcessLock = 0x177D0436;
constexpr uint32_t kIsProcessLocked = 0x2825F532;

class ProcessLockTest : public ApiTest {
 protected:
  com::Ptr<ITarget11> target = Target<ITarget11>(5);
};

TEST_F(ProcessLockTest, CommandsSendTheProcessAndTheirFlagsAsTrueOnlyForVariantTrue) {
  server.Expect(0x5AB90B8E, 5, Bytes().U32(41)).Reply();
  EXPECT_EQ(S_OK, target->ReleaseProcessLock(41));
  server.Expect(0x026682F2, 5, Bytes().U32(42).U32(1).WString(L"take it")).Reply();
  EXPECT_EQ(S_OK, target->TransferProcessLock(42, VARIANT_TRUE, Text(L"take it").get()));
  server.Expect(0x026682F2, 5, Bytes().U32(43).U32(0).WString(L"")).Reply();
  EXPECT_EQ(S_OK, target->TransferProcessLock(43, 1, nullptr));  // A null message is the empty text.
  server.Expect(0x51B342EA, 5, Bytes().U32(44).U32(1)).Reply();
  EXPECT_EQ(S_OK, target->ReclaimProcessLock(44, VARIANT_TRUE));
  server.Expect(0x51B342EA, 5, Bytes().U32(45).U32(0)).Reply();
  EXPECT_EQ(S_OK, target->ReclaimProcessLock(45, 1));
}

TEST_F(ProcessLockTest, RequestingALockGivesTheServersAnswerEvenWhenRefused) {
  server.Expect(kRequestProcessLock, 5, Bytes().U32(46).WString(L"alice"))
      .Reply(Bytes().U32(0).WString(L"bob").WString(L"busy until noon"));
  com::Bstr owner, message;
  VARIANT_BOOL acquired = VARIANT_TRUE;
  EXPECT_EQ(S_OK, target->RequestProcessLock(46, Text(L"alice").get(), owner.Receive(), message.Receive(), &acquired));
  EXPECT_EQ(L"bob", owner.view());
  EXPECT_EQ(L"busy until noon", message.view());
  EXPECT_EQ(VARIANT_FALSE, acquired);

  server.Expect(kIsProcessLocked, 5, Bytes().U32(47)).Reply(Bytes().U32(2).WString(L""));
  VARIANT_BOOL owned = VARIANT_FALSE;
  EXPECT_EQ(S_OK, target->IsProcessLocked(47, owner.Receive(), &owned));
  EXPECT_EQ(VARIANT_TRUE, owned);
  ASSERT_NE(nullptr, owner.get());
  EXPECT_EQ(L"", owner.view());
}

TEST_F(ProcessLockTest, RefusalsSendNothingAndFailuresWriteNothing) {
  com::Bstr owner, message;
  VARIANT_BOOL flag = VARIANT_TRUE;
  EXPECT_EQ(E_POINTER, target->RequestProcessLock(1, nullptr, owner.Receive(), message.Receive(), &flag));
  EXPECT_EQ(E_INVALIDARG, target->RequestProcessLock(1, Text(L"").get(), owner.Receive(), message.Receive(), &flag));
  EXPECT_EQ(E_POINTER, target->RequestProcessLock(1, Text(L"alice").get(), nullptr, message.Receive(), &flag));
  EXPECT_EQ(E_POINTER, target->RequestProcessLock(1, Text(L"alice").get(), owner.Receive(), nullptr, &flag));
  EXPECT_EQ(E_POINTER,
            target->RequestProcessLock(1, Text(L"alice").get(), owner.Receive(), message.Receive(), nullptr));
  EXPECT_EQ(E_POINTER, target->IsProcessLocked(1, nullptr, &flag));
  EXPECT_EQ(E_POINTER, target->IsProcessLocked(1, owner.Receive(), nullptr));

  server.Expect(kIsProcessLocked, 5, Bytes().U32(48)).Fail(HXAPI_SERVER_INVALID_TARGET, L"No such kit");
  EXPECT_THAT(target->IsProcessLocked(48, owner.Receive(), &flag), Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET. No such kit", TakeErrorText());
  EXPECT_EQ(nullptr, owner.get());
  EXPECT_EQ(VARIANT_TRUE, flag);
}

}  // namespace
