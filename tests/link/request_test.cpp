/*
 * Tests single requests and their answers once a link is up: matching by id, results and error
 * text, late answers, failed writes, large and piecemeal frames, and malformed input. Most tests
 * script the server through Expect and then call ExpectWorkingConnection. Its number tells whether
 * the link survived, since it stays the same on a kept connection and goes up by one after a lost
 * one.
 */
#include "link/request.h"

#include "link/ipc_channel.h"
#include "link_fixture.h"

namespace qv {
namespace {

using stand_in::Frame;
using stand_in::NotificationBody;
using stand_in::ResponseBody;
using Arrived = stand_in::Request;

// A power status request whose fields the test writes.
class ScriptedRequest : public CPowerStatusRequest {
 public:
  // The test decides what is written and whether the write returns false or throws.
  explicit ScriptedRequest(std::function<bool(CIPCChannel&)> write) : write_(std::move(write)) {}
  bool Write(CIPCChannel& channel) const override { return write_(channel); }

 private:
  std::function<bool(CIPCChannel&)> write_;
};

// Each four bytes hold their own offset, 0, 4, 8 and so on, so a lost or shifted piece changes the
// content. The size is rounded up to a multiple of four.
Bytes Pattern(size_t size) {
  Bytes bytes;
  while (bytes.size() < size) bytes.U32(static_cast<uint32_t>(bytes.size()));
  return bytes;
}

TEST_F(LinkTest, AnswersOutOfOrderReachTheirOwnCallers) {
  constexpr uint32_t kCallers = 6;
  std::vector<StandInServer::Expectation*> requests;
  std::vector<std::future<HRESULT>> calls;
  uint32_t statuses[kCallers] = {};
  // The callers race, so their requests may arrive in any order.
  for (uint32_t i = 0; i < kCallers; ++i) requests.push_back(&server.Expect(kPowerStatus, i).AnyOrder());
  for (uint32_t i = 0; i < kCallers; ++i) calls.push_back(link->CallAsync(i, &statuses[i]));
  server.WaitForExpectations();

  // Ids reach the server in rising order, whichever caller sent them.
  for (uint32_t i = 0; i < kCallers; ++i) EXPECT_EQ(i + 1, server.Requests()[i].id);
  for (const uint32_t i : {5, 0, 3, 4, 1, 2}) {
    requests[i]->Reply(Bytes().U32(100 + i));
    EXPECT_EQ(S_OK, calls[i].get());
    EXPECT_EQ(100 + i, statuses[i]);
  }
}

TEST_F(LinkTest, TheServersResultComesBackWithItsTextAndNoPayload) {
  // The second result, 1, is S_FALSE. It counts as success for Windows, but because it is not zero
  // the payload is still ignored: the server sends 7 and Status stays 0.
  for (const uint32_t result : {0x80040202u, 1u}) {
    server.Expect(kPowerStatus, 5).Do([=](const Arrived& request) {
      request.client->SendFrame(ResponseBody(kPowerStatus, request.id, Bytes().U32(7), result, L"Why not"));
    });
    CPowerStatusResponse response;
    EXPECT_EQ(static_cast<HRESULT>(result), link->ExecuteRequest(5, CPowerStatusRequest{}, response));
    EXPECT_EQ(L"Why not", response.ErrorText);
    EXPECT_EQ(0u, static_cast<uint32_t>(response.Status));
  }
}

TEST_F(LinkTest, AnswersThatNobodyWaitsForAreDropped) {
  auto& overdue = server.Expect(kPowerStatus, 5);
  CPowerStatusResponse response;
  // The server withholds its answer, so the call gives up after 20 ms and its id is no longer
  // awaited.
  const Deadline soon = DeadlineAfter(std::chrono::milliseconds(20));
  EXPECT_THAT(link->ExecuteRequestUntil(5, CPowerStatusRequest{}, response, soon), Is(HXAPI_WAIT_ERROR));
  auto& one_way = server.Expect(kPowerStatus, 6);
  EXPECT_EQ(TRANSPORT_OK, link->Send(6, CPowerStatusRequest{}));
  one_way.Wait();

  // This would end the connection if either id were still awaited; the notification shows that it has been read.
  std::promise<void> notified;
  link->on_notification = [&](const CNotification&) { notified.set_value(); };
  server.SendFrame(Hex("00000000"));
  overdue.Reply(Bytes().U32(1));
  one_way.Reply(Bytes().U32(1));
  server.Notify(kConnectEvent, 5);
  ASSERT_EQ(std::future_status::ready, notified.get_future().wait_for(kTestPatience));
  ExpectWorkingConnection(1);
}

TEST_F(LinkTest, ARequestThatCannotBeWrittenSendsNothingAndLeavesTheLinkUp) {
  // A writer can report failure after a partial write, throw, or ask for too much. The last one
  // claims success whatever WriteBytes returned, so its return value alone cannot stop the
  // request.
  const std::function<bool(CIPCChannel&)> failures[] = {
      [](CIPCChannel& channel) { return !channel.WriteBytes("half", 4); },
      [](CIPCChannel&) -> bool { throw std::bad_alloc(); },
      [](CIPCChannel& channel) { return channel.WriteBytes("", CIPCChannel::kLargestBody) || true; },
  };
  for (const auto& write : failures) {
    CPowerStatusResponse response;
    EXPECT_THAT(link->ExecuteRequest(5, ScriptedRequest(write), response), Is(HXAPI_WRITE_ERROR));
    // Still connection 1, so the server was not left with half a frame that would spoil the next
    // request.
    ExpectWorkingConnection(1);
  }
}

TEST_F(LinkTest, ABlockedWriterDoesNotHoldUpTheEndOfItsConnection) {
  // The server stops reading, and the next request is more than the pipe can hold.
  std::promise<void> deaf, resume, writing;
  server.Expect(kPowerStatus, 1).Do([&](const Arrived&) {
    deaf.set_value();
    resume.get_future().wait();
  });
  auto waiter = link->CallAsync(1);
  deaf.get_future().wait();
  auto writer = std::async(std::launch::async, [&] {
    CPowerStatusResponse response;
    const ScriptedRequest large([&](CIPCChannel& channel) {
      const Bytes fields = Bytes().Zeros(4 << 20);
      channel.WriteBytes(fields.data(), fields.size());
      // Tells the test that the fields are handed over; the request is finished only after this
      // function has returned.
      writing.set_value();
      return true;
    });
    return link->ExecuteRequest(2, large, response);
  });
  writing.get_future().wait();

  // A bad marker makes the link end the connection from its reading side while the writer is still
  // stuck. The server itself does not close the pipe.
  server.SendRaw(Hex("01000000 00000000 0000000000000000"));
  // The request that never got out whole is a write error; the one that was sent and lost its
  // answer is a wait error.
  EXPECT_THAT(writer.get(), Is(HXAPI_WRITE_ERROR));
  EXPECT_THAT(waiter.get(), Is(HXAPI_WAIT_ERROR));
  ExpectWorkingConnection(2);
  // The handler uses promises that are local to this test, so it is let go and the server stopped
  // before they are destroyed.
  resume.set_value();
  server.Stop();
}

TEST_F(LinkTest, LargeMessagesArriveWholeInBothDirections) {
  const Bytes fields = Pattern(5 << 20);
  // Appends the current length over and over, so the text does not repeat and a misplaced part
  // shows.
  std::wstring text;
  while (text.size() < 3 << 20) text += std::to_wstring(text.size());
  server.Expect(kPowerStatus, 5, fields).Fail(E_FAIL, text);

  const ScriptedRequest request([&](CIPCChannel& channel) { return channel.WriteBytes(fields.data(), fields.size()); });
  CPowerStatusResponse response;
  EXPECT_EQ(E_FAIL, link->ExecuteRequest(5, request, response));
  // Not EXPECT_EQ, which would print both texts of over three million characters if they differed.
  EXPECT_TRUE(text == response.ErrorText);
}

TEST_F(LinkTest, WhatArrivesInPlaceOfAnAnswerDecidesTheOutcome) {
  const auto good = [](uint32_t id) { return Frame(ResponseBody(kPowerStatus, id, Bytes().U32(1))); };
  // Puts a frame with the given body ahead of a good answer. If the call succeeds, the link has
  // skipped that frame and read on.
  const auto before_good = [&](Bytes body) { return [=](uint32_t id) { return Frame(body) + good(id); }; };
  const auto only = [](Bytes bytes) { return [=](uint32_t) { return bytes; }; };
  const auto answer = [](uint32_t command, Bytes payload) {
    return [=](uint32_t id) { return Frame(ResponseBody(command, id, payload)); };
  };
  // The rows fall into three groups. What can be skipped leaves the call successful. An unusable
  // answer to a known id fails that call but keeps the connection. A frame whose kind, command or
  // envelope cannot be read ends the connection, and the call fails with a wait error.
  const struct {
    const char* name;
    std::function<Bytes(uint32_t id)> bytes;
    eErrorCode result;
  } cases[] = {
      {"surplus bytes", answer(kPowerStatus, Hex("01000000 ffff")), HXAPI_SUCCESS},
      {"reserved bytes set", [&](uint32_t id) { return Hex("00000000 1a000000 ffffffffffffffff") + good(id).From(16); },
       HXAPI_SUCCESS},
      {"unknown kind", before_good(Hex("02000000 ff")), HXAPI_SUCCESS},
      {"unknown notification", before_good(NotificationBody(1234, 5)), HXAPI_SUCCESS},
      {"notification without type", before_good(Hex("01000000")), HXAPI_SUCCESS},
      {"notification without target", before_good(Bytes().U32(1).U32(kConnectEvent)), HXAPI_SUCCESS},
      {"unknown answer to nobody", before_good(ResponseBody(1234, 7777)), HXAPI_SUCCESS},
      {"answer of another command", answer(0x580436DF, {}), HXAPI_INVALID_RESPONSE_TYPE},
      {"unknown command", answer(1234, {}), HXAPI_INVALID_RESPONSE_TYPE},
      {"short payload", answer(kPowerStatus, Hex("0100")), HXAPI_INVALID_RESPONSE_TYPE},
      {"short envelope", only(Frame(Bytes().U32(0).U32(kPowerStatus).U32(0))), HXAPI_WAIT_ERROR},
      {"response without type", only(Frame(Hex("00000000"))), HXAPI_WAIT_ERROR},
      {"short kind", only(Frame(Hex("0000"))), HXAPI_WAIT_ERROR},
      {"empty body", only(Frame({})), HXAPI_WAIT_ERROR},
      {"bad marker", only(Hex("01000000 04000000 0000000000000000")), HXAPI_WAIT_ERROR},
  };
  link->on_notification = [](const CNotification&) { ADD_FAILURE() << "an unreadable notification was delivered"; };
  size_t connection = 1;
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    server.Expect(kPowerStatus, 5).Do([&](const Arrived& request) { request.client->SendRaw(row.bytes(request.id)); });
    EXPECT_THAT(link->Call(5), Is(row.result));
    // The five rows with a wait error each cost a connection, so the count ends at 6.
    if (row.result == HXAPI_WAIT_ERROR) ++connection;
    ExpectWorkingConnection(connection);
  }
}

TEST_F(LinkTest, AFrameMayArriveInPieces) {
  server.Expect(kPowerStatus, 5).Do([](const Arrived& request) {
    // The 16 bytes before the body and the 26 of the body go out in 42 separate writes.
    for (const uint8_t byte : Frame(ResponseBody(kPowerStatus, request.id, Bytes().U32(3)))) {
      request.client->SendRaw(Bytes().U8(byte));
    }
  });
  uint32_t status = 0;
  EXPECT_EQ(S_OK, link->Call(5, &status));
  EXPECT_EQ(3u, status);
}

TEST_F(LinkTest, AnAnnouncedLengthIsNotAllocatedBeforeItArrives) {
  // Walks the address space region by region until VirtualQuery returns 0, and gives the largest
  // committed region. Memory that is only reserved does not count.
  const auto largest_allocation = [] {
    size_t largest = 0;
    MEMORY_BASIC_INFORMATION region;
    for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region); at += region.RegionSize) {
      if (region.State == MEM_COMMIT) largest = std::max<size_t>(largest, region.RegionSize);
    }
    return largest;
  };
  auto& request = server.Expect(kPowerStatus, 5);
  auto call = link->CallAsync(5);
  // More than the pipe holds, so the write returns only when the body is being read.
  request.Wait().client->SendRaw(Hex("00000000 f0ffffff 0000000000000000").Zeros(1 << 20));
  // The frame announces 0xFFFFFFF0 bytes, almost 4 GiB, but only 1 MiB has been sent. A buffer of
  // the announced size would go far beyond this limit of 256 MiB.
  EXPECT_LT(largest_allocation(), 256u << 20);
  EXPECT_TRUE(link->IsConnected());
  // The body can no longer be completed, so the waiting call has to fail instead of hanging.
  server.Drop();
  EXPECT_THAT(call.get(), Is(HXAPI_WAIT_ERROR));
}

}  // namespace
}  // namespace qv
