// What the base classes add around a field list: the envelopes, the hand-over and the description of a command.

#include <gtest/gtest.h>

#include "link/ipc_channel.h"
#include "messages/notifications/target.h"
#include "messages/responses/connection.h"
#include "messages/responses/file_system.h"
#include "messages/responses/power.h"
#include "messages/responses/process.h"
#include "messages/responses/target_registry.h"
#include "support/bytes.h"

namespace qv {
namespace {

static_assert(std::is_same_v<ResponseOf<const CAddTargetRequest&>, CAddTargetResponse>);
static_assert(std::is_nothrow_move_constructible_v<CSuspendProcessResponse>);

template <class Message, class... Arguments>
concept BuiltFrom = requires(Arguments... arguments) {
  Message{arguments...};
};
static_assert(BuiltFrom<CSuspendThreadRequest, uint32_t, uint32_t>);
static_assert(!BuiltFrom<CSuspendThreadRequest, uint32_t, uint64_t>);
static_assert(!BuiltFrom<CSuspendThreadRequest, uint32_t>);

template <class Message>
bool Read(Message& message, const Bytes& body) {
  CIPCChannel channel;
  channel.LoadBody(body);
  return message.Read(channel);
}

template <class Message>
Bytes Written(const Message& message, bool expected_outcome = true) {
  CIPCChannel channel;
  EXPECT_EQ(expected_outcome, message.Write(channel));
  return Bytes(channel.BuiltBody());
}

Bytes Envelope(uint32_t result) { return Bytes().U32(result).WString(L"why").U32(7); }

TEST(Request, WritesItsFieldsAndNothingElse) {
  EXPECT_EQ(Hex("03000000 5a005600 0000 02000000 6b00 0000"), Written(CAddTargetRequest{L"ZV", L"k"}));
  EXPECT_EQ(Bytes(), Written(CPowerStatusRequest{}));
}

TEST(Request, DescribesItsCommand) {
  const auto describe = [](const CRequest& request) {
    return std::tuple(request.IsShortOperation(), std::wstring(request.GetProgressText()),
                      request.GetConnectionDelta());
  };
  EXPECT_EQ(std::tuple(true, L"", 0), describe(CPowerStatusRequest{}));
  EXPECT_EQ(std::tuple(false, L"Powering on", 1), describe(CPowerOnRequest{}));
  EXPECT_EQ(std::tuple(true, L"", -1), describe(CTargetDisconnectRequest{}));
}

TEST(Response, ThePayloadFollowsAZeroResult) {
  const Bytes body = Envelope(0).U32(11).U32(12).U32(0);
  CFileSystemDevicesResponse response;
  ASSERT_TRUE(Read(response, body + Hex("ee")));
  EXPECT_EQ(L"why", response.ErrorText);
  EXPECT_EQ(7u, response.RequestId);
  EXPECT_EQ(11u, response.FsStatus);
  EXPECT_EQ(12u, response.RdrfpAuxError);
  EXPECT_EQ(body, Written(response));
}

TEST(Response, AnyOtherResultHasNoPayload) {
  for (uint32_t result : {0x80040202u, 1u}) {
    CFileSystemDevicesResponse response;
    ASSERT_TRUE(Read(response, Envelope(result).U32(11)));
    EXPECT_EQ(result, response.Result);
    EXPECT_EQ(0u, response.FsStatus);
    EXPECT_EQ(Envelope(result), Written(response, false));
  }
}

TEST(Response, AShortEnvelopeIsClearedButSurvivesAShortPayload) {
  CPowerStatusResponse response;
  EXPECT_FALSE(Read(response, Envelope(0).U16(2)));
  EXPECT_EQ(7u, response.RequestId);

  EXPECT_FALSE(Read(response, Bytes().U32(5).WString(L"why").U16(7)));
  EXPECT_EQ(Bytes().U32(0).WString(L"").U32(0).U32(0), Written(response));
}

TEST(Response, TheBaseReadsTheEnvelopeOfAnyResponse) {
  CResponse response;
  ASSERT_TRUE(Read(response, Envelope(0).U64(1)));
  EXPECT_EQ(Envelope(0), Written(response));
}

TEST(Response, TakeFromExchangesPayloadsWithoutCopyingAndLeavesTheEnvelopes) {
  auto received = std::make_shared<CSuspendProcessResponse>();
  received->RequestId = 7;
  received->ErrorText = L"note";
  received->processInfo.CurrentRTCSeconds = 5;
  received->threadInfo.resize(3);
  const ThreadInfo* storage = received->threadInfo.data();

  CSuspendProcessResponse waiting;
  ASSERT_TRUE(waiting.TakeFrom(received));
  EXPECT_EQ(5u, waiting.processInfo.CurrentRTCSeconds);
  EXPECT_EQ(storage, waiting.threadInfo.data());
  EXPECT_EQ(0u, waiting.RequestId);
  EXPECT_EQ(L"", waiting.ErrorText);
  EXPECT_FALSE(received->processInfo.CurrentRTCSeconds);
  EXPECT_EQ(7u, received->RequestId);
}

TEST(Response, TakeFromChangesNothingUnlessGivenAnotherObjectOfItsClass) {
  const auto waiting = std::make_shared<CGetTargetListResponse>(std::vector<uint32_t>{1});
  EXPECT_FALSE(waiting->TakeFrom(std::make_shared<CGetTargetsByHostResponse>(std::vector<uint32_t>{2})));
  EXPECT_FALSE(waiting->TakeFrom(std::make_shared<CResponse>()));
  EXPECT_FALSE(waiting->TakeFrom(nullptr));
  EXPECT_TRUE(waiting->TakeFrom(waiting));
  EXPECT_EQ(std::vector<uint32_t>{1}, waiting->TargetList);
}

TEST(Notification, TheErrorFieldsComeBetweenTheTargetAndTheOwnFields) {
  CUpdateErrorNotification error;
  EXPECT_EQ(0xFFFFFFFF, error.TargetHandle);
  ASSERT_TRUE(Read(error, Bytes().U32(3).U32(0x80040201).U32(4).U32(1).U32(5).U32(6)));
  EXPECT_EQ(
      std::tuple(3u, eErrorCode(0x80040201), 4u, true, 5u, 6u),
      std::tie(error.TargetHandle, error.Result, error.RawResult, error.IsOriginator, error.PowerRequest, error.State));
}

TEST(Notification, TheProgressFieldsComeBetweenTheTargetAndTheOwnFields) {
  CUpdateProgressNotification progress;
  ASSERT_TRUE(Read(progress, Bytes().U32(3).WString(L"d").U32(4).U32(5).U32(6).U32(7).U32(8).U32(9)));
  EXPECT_EQ(std::tuple(3u, L"d", 4u, 5u, 6u, 7u, 8u, 9u),
            std::tie(progress.TargetHandle, progress.Description, progress.Phase, progress.NumberOfPhases,
                     progress.Percentage, progress.Flags, progress.EstimatedDuration, progress.Reboot));
}

}  // namespace
}  // namespace qv
