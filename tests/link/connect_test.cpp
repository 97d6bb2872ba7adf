/*
 * Tests how a link comes up, stays up and goes down. The first two tests play the server on bare
 * pipes and compare raw bytes. The others talk to the fixture's server and alter its handshake
 * replies through OnHandshake and its answers through Expect. Calls run on threads of their own
 * through CallAsync, so the tests wait for a request or a greeting to arrive before they withhold,
 * drop or disconnect. Results, connection counts and losses then show what the link did.
 */
#include <list>
#include <thread>

#include "link_fixture.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using stand_in::ConnectReplyBody;
using stand_in::Frame;
using stand_in::ServerPipe;
using Greeting = stand_in::Handshake;

// Plays the server by hand, on pipes that the test owns.
class BareServerTest : public testing::Test {
 protected:
  // Manual-reset and signalled from the start, so waits on this event return at once, however many
  // there are.
  const com::Handle ready{CreateEventW(nullptr, TRUE, TRUE, stand_in::ReadyEventName().c_str())};
  std::shared_ptr<TestLink> link = std::make_shared<TestLink>();
};

Bytes ReadFrom(ServerPipe& pipe, size_t count) {
  Bytes bytes;
  EXPECT_TRUE(pipe.Read(bytes.Zeros(count)));
  return bytes;
}

TEST_F(BareServerTest, HandshakeAndFirstCallByteForByte) {
  // Both pipes exist before the call starts, so the link finds them whenever it gets there.
  ServerPipe well_known(stand_in::WellKnownPipeName());
  ServerPipe private_pipe(L"p1");
  uint32_t status = 0;
  auto call = link->CallAsync(5, &status);

  ASSERT_TRUE(well_known.Accept());
  // The length 0c000000 is 12 in little-endian order: four fixed bytes, the process id and the
  // four bytes read next. With the 16 bytes before the body that makes 28, of which 24 are
  // compared here.
  EXPECT_EQ(Hex("00000000 0c000000 0000000000000000 00800000").U32(GetCurrentProcessId()), ReadFrom(well_known, 24));
  EXPECT_THAT(ReadFrom(well_known, 4).U32At(0), testing::AllOf(testing::Ge(1u), testing::Le(0x7FFFFFFFu)));
  // The length 0x22 is 34 bytes of body. The name is counted in UTF-16 units with its terminator:
  // 3 for "p1", the pipe that the link must open next. The last four numbers are 5, 0, 10 and 0.
  well_known.Write(
      Hex("00000000 22000000 0000000000000000 aaaaaaaa 03000000 7000 3100 0000 bbbbbbbb"
          "05000000 00000000 0a000000 00000000"));

  ASSERT_TRUE(private_pipe.Accept());
  // The body is the command 0x463E6016 with its low byte first, target 5 and request id 1.
  EXPECT_EQ(Hex("00000000 0c000000 0000000000000000 16603e46 05000000 01000000"), ReadFrom(private_pipe, 28));
  private_pipe.Write(
      Hex("00000000 1a000000 0000000000000000 00000000 16603e46 00000000 01000000 0000 01000000"
          "02000000"));
  // The calling thread writes status, so it may be read only after get() has returned.
  EXPECT_EQ(S_OK, call.get());
  EXPECT_EQ(2u, status);
}

TEST_F(BareServerTest, NoWellKnownPipeIsAConnectionError) {
  // Connect names the failure itself, while a call that cannot get a connection reports only that
  // there is none.
  EXPECT_THAT(TransportStatusToHResult(link->Connect()), Is(HXAPI_SERVER_CONNECTION_ERROR));
  EXPECT_THAT(link->Call(5), Is(HXAPI_NOT_CONNECTED));
}

TEST_F(LinkTest, OnlyPipesOfTrustedOwnersAreSpokenTo) {
  // Owners are written as in SDDL: BA is the built-in Administrators group, SY is Local System and
  // WD is Everyone. Only the first two lead to a connection.
  const struct {
    const wchar_t* owner;
    bool trusted;
  } cases[] = {{L"BA", true}, {L"SY", true}, {L"S-1-5-21-1-2-3-4242", false}, {L"WD", false}};
  for (const auto& [owner, trusted] : cases) {
    const std::wstring name = std::wstring(L"owned_by_") + owner;
    // The handler adds a pipe at each handshake it sees, and a list does so without moving the
    // pipes already in it.
    std::list<ServerPipe> pipes;
    server.OnHandshake([&](Greeting& handshake) {
      pipes.emplace_back(name, owner);
      handshake.reply = Frame(ConnectReplyBody(name));
    });
    EXPECT_EQ(trusted ? TRANSPORT_OK : TRANSPORT_SERVER_CONNECTION_ERROR, std::make_shared<TestLink>()->Connect())
        << owner;
  }
}

TEST_F(LinkTest, EachBadHandshakeHasItsOutcome) {
  const auto naming = [](std::wstring before, std::wstring after) {
    // The inner lambda copies both strings, because they are parameters that are gone when it
    // runs.
    return [=](Greeting& it) { it.reply = Frame(ConnectReplyBody(before + it.pipe_name + after)); };
  };
  // Attempts counts the handshakes that one Connect makes: five where a retry might help, one
  // where the reply cannot be read. The NUL row gives its length, 2, because a string built from
  // the pointer alone would be empty and leave the name good. Both "way up" names would lead back
  // to the real pipe if their dots were resolved.
  const struct {
    const char* name;
    std::function<void(Greeting&)> spoil;
    eTransportStatus status;
    int attempts;
  } cases[] = {
      {"dropped", [](Greeting& it) { it.drop = true; }, TRANSPORT_SERVER_CONNECTION_ERROR, 5},
      {"bad marker", [](Greeting& it) { it.reply[0] = 1; }, TRANSPORT_SERVER_CONNECTION_ERROR, 5},
      {"empty name", [](Greeting& it) { it.reply = Frame(ConnectReplyBody(L"")); }, TRANSPORT_SERVER_CONNECTION_ERROR,
       5},
      {"no such pipe", naming(L"not_", L""), TRANSPORT_SERVER_CONNECTION_ERROR, 5},
      {"NUL in the name", naming(L"", std::wstring(L"\0x", 2)), TRANSPORT_SERVER_CONNECTION_ERROR, 5},
      {"way up", naming(L"..\\pipe\\", L""), TRANSPORT_SERVER_CONNECTION_ERROR, 5},
      {"way up with slashes", naming(L"x/../", L""), TRANSPORT_SERVER_CONNECTION_ERROR, 5},
      {"unreadable", [](Greeting& it) { it.reply = Frame(Hex("01000000")); }, TRANSPORT_VERSION_MISMATCH, 1},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    std::atomic<int> attempts = 0;
    server.OnHandshake([&](Greeting& handshake) {
      ++attempts;
      row.spoil(handshake);
    });
    EXPECT_EQ(row.status, link->Connect());
    EXPECT_EQ(row.attempts, attempts);
  }

  // None of them is final.
  server.OnHandshake(nullptr);
  // This is the link that failed in every row, yet its connection number is 1, so failed
  // handshakes are not counted. Even the mismatch from the unreadable reply left it usable, unlike
  // the one in AVersionMismatchIsFinal.
  ExpectWorkingConnection(1);
}

TEST_F(LinkTest, ASilentHandshakeTimesOutAndIsRetried) {
  std::atomic<int> attempts = 0;
  server.OnHandshake([&](Greeting& handshake) {
    // Only the first greeting goes unanswered. The link has to give up on it by its own timeout,
    // since the pipe stays open.
    if (++attempts == 1) handshake.reply.clear();
  });
  LinkTimings timings = kNoPauses;
  timings.handshake = 500ms;
  EXPECT_EQ(TRANSPORT_OK, std::make_shared<TestLink>(timings)->Connect());
  // Not exactly two, because on a slow machine an answered handshake may run out of time as well.
  EXPECT_GE(attempts, 2);
}

TEST_F(LinkTest, AVersionMismatchIsFinal) {
  // Differs from the version accepted in the byte-for-byte test only in its last number, 1 instead
  // of 0.
  server.OnHandshake([](Greeting& it) { it.reply = Frame(ConnectReplyBody(it.pipe_name, {5, 0, 10, 1})); });
  link->on_connected = [] { ADD_FAILURE(); };
  EXPECT_THAT(TransportStatusToHResult(link->Connect()), Is(HXAPI_SERVER_VERSION_MISMATCH));
  server.WaitForNoClients();

  server.OnHandshake(nullptr);
  // The server would now answer properly, but the link refuses to try again.
  EXPECT_THAT(TransportStatusToHResult(link->Connect()), Is(HXAPI_SHUTTING_DOWN));
  EXPECT_THAT(link->Call(5), Is(HXAPI_NOT_CONNECTED));
  EXPECT_EQ(1u, server.ConnectionCount());
  EXPECT_EQ(0, link->losses);
}

TEST_F(LinkTest, ManyCallersConnectOnceAndComeAfterTheRenewal) {
  // This call has to pass while the link still holds other callers back, or Connect would never
  // finish.
  link->on_connected = [&] { EXPECT_EQ(S_OK, link->Call(1)); };
  auto& renewal = server.Expect(kPowerStatus, 1);
  auto& one_way = server.Expect(kPowerStatus, 2);
  std::vector<std::future<HRESULT>> calls;
  for (int i = 0; i < 8; ++i) calls.push_back(link->CallAsync(3));

  renewal.Wait();
  // Send is not held back by the unanswered renewal.
  EXPECT_EQ(TRANSPORT_OK, link->Send(2, CPowerStatusRequest{}));
  one_way.Wait();
  // Must be set before the renewal is answered, because that answer releases the eight callers and
  // their requests need a reply.
  server.Always(kPowerStatus).Reply(Bytes().U32(1));
  renewal.Reply(Bytes().U32(1));

  for (auto& call : calls) EXPECT_EQ(S_OK, call.get());
  EXPECT_EQ(TRANSPORT_OK, link->Connect());
  EXPECT_EQ(1u, server.ConnectionCount());
}

// Otherwise each caller would make its five attempts in turn, and the last would wait for all of them.
TEST_F(LinkTest, CallersThatWaitedForAttemptsThatFailedFailWithThem) {
  std::atomic<int> handshakes = 0;
  server.OnHandshake([&](Greeting& handshake) {
    ++handshakes;
    handshake.drop = true;
  });
  link = std::make_shared<TestLink>(LinkTimings{.shortest_pause = 200ms, .longest_pause = 200ms, .server_start = {}});
  std::vector<std::future<HRESULT>> calls;
  // If each of the eight made its own five attempts, the server would see 40 handshakes.
  for (int i = 0; i < 8; ++i) calls.push_back(link->CallAsync(5));
  for (auto& call : calls) EXPECT_THAT(call.get(), Is(HXAPI_NOT_CONNECTED));
  // Five attempts of the first caller, and at most five more of one that came after they had failed.
  EXPECT_LE(handshakes, 10);

  server.OnHandshake(nullptr);
  ExpectWorkingConnection(1);
}

TEST_F(LinkTest, RequestsFromOnServerConnectedNeverConnect) {
  server.Expect(kPowerStatus, 1).Drop();
  // The callback runs inside a Connect. The first call loses the connection, and the second must
  // fail rather than start another Connect from within.
  link->on_connected = [&] {
    EXPECT_THAT(link->Call(1), Is(HXAPI_WAIT_ERROR));
    EXPECT_THAT(link->Call(2), Is(HXAPI_NOT_CONNECTED));
  };
  EXPECT_EQ(TRANSPORT_OK, link->Connect());
  EXPECT_EQ(1u, server.ConnectionCount());
}

TEST_F(LinkTest, DisconnectFailsWaitersAnnouncesNothingAndIsFinal) {
  auto& withheld = server.Expect(kPowerStatus, 5);
  auto call = link->CallAsync(5);
  // The request has arrived, so the caller is waiting for its answer when Disconnect comes.
  withheld.Wait();

  EXPECT_EQ(TRANSPORT_OK, link->Disconnect());
  EXPECT_THAT(call.get(), Is(HXAPI_WAIT_ERROR));
  server.WaitForNoClients();
  EXPECT_THAT(link->Call(5), Is(HXAPI_NOT_CONNECTED));
  EXPECT_EQ(0, link->losses);
}

TEST_F(LinkTest, DisconnectOfABrokenLinkIsNotFinal) {
  server.Expect(kPowerStatus, 5).Drop();
  EXPECT_THAT(link->Call(5), Is(HXAPI_WAIT_ERROR));
  // The connection is already gone, so there is nothing to end, and the next call may make
  // connection number 2.
  link->Disconnect();
  ExpectWorkingConnection(2);
}

TEST_F(LinkTest, DisconnectEndsAConnectInProgress) {
  // With waits of an hour, the call returns in time only if Disconnect interrupts them.
  const LinkTimings endless{.shortest_pause = 1h, .longest_pause = 1h, .handshake = 1h};
  for (const bool in_pause : {false, true}) {
    std::promise<void> greeted;
    server.OnHandshake([&](Greeting& handshake) {
      handshake.reply.clear();
      // Without a drop the link waits for a reply that never comes; with one it goes on to the
      // pause before its next attempt.
      handshake.drop = in_pause;
      greeted.set_value();
    });
    link = std::make_shared<TestLink>(endless);
    auto call = link->CallAsync(5);
    greeted.get_future().wait();
    link->Disconnect();
    EXPECT_THAT(call.get(), Is(HXAPI_NOT_CONNECTED));
  }
}

TEST_F(LinkTest, ALostLinkIsDownBeforeAnybodyHearsOfIt) {
  link->on_lost = [&] { EXPECT_FALSE(link->IsConnected()); };
  for (int round = 1; round <= 20; ++round) {
    server.Expect(kPowerStatus, 5).Drop();
    ASSERT_THAT(link->Call(5), Is(HXAPI_WAIT_ERROR));
    // The loss is counted before the failed call returns, so no wait is needed here.
    ASSERT_EQ(round, link->losses);
    // Send does not bring the link up again; the Call of the next round does.
    ASSERT_EQ(TRANSPORT_NOT_CONNECTED, link->Send(5, CPowerStatusRequest{}));
  }

  server.Expect(kPowerStatus, 5).Reply(Bytes().U32(1));
  CPowerStatusResponse response;
  uint64_t carrier = 0;
  EXPECT_EQ(TRANSPORT_OK, link->SendAndWait(5, CPowerStatusRequest{}, response, &carrier));
  // Twenty connections were dropped, so this is the 21st. Request ids run on across connections,
  // and the refused Sends used none.
  EXPECT_EQ(21u, carrier);
  EXPECT_EQ(21u, server.Requests().back().id);
  link->Disconnect();
}

TEST_F(LinkTest, CallersRacingAServerThatKeepsDroppingAllReturn) {
  std::atomic<int> requests = 0, handshakes = 0, answered = 0;
  server.OnHandshake([&](Greeting& handshake) { handshake.drop = ++handshakes % 7 == 0; });
  server.OnOtherRequests([&](const stand_in::Request& request) {
    if (++requests % 23 == 0) return request.client->Drop();
    request.Reply(Bytes().U32(request.target));
  });
  link->on_connected = [&] { link->Call(0); };

  std::vector<std::jthread> callers;
  for (uint32_t caller = 1; caller <= 8; ++caller) {
    callers.emplace_back([&, caller] {
      // Caller 3 asks for targets 3000 to 3149. No two callers share a target, so an answer given
      // to the wrong one shows.
      for (uint32_t target = caller * 1000; target < caller * 1000 + 150; ++target) {
        uint32_t status = 0;
        const HRESULT result = link->Call(target, &status);
        if (result == S_OK) {
          EXPECT_EQ(target, status);
          ++answered;
        } else {
          EXPECT_THAT(result, testing::AnyOf(Is(HXAPI_WAIT_ERROR), Is(HXAPI_WRITE_ERROR), Is(HXAPI_NOT_CONNECTED)));
        }
      }
    });
  }
  // Joins the callers, which must all have returned before the server stops.
  callers.clear();
  server.Stop();
  EXPECT_GT(answered, 0);
  // If all 1200 calls arrived, every 23rd being dropped would give at least 52 losses. The low
  // bound leaves room for calls that fail before they are sent.
  EXPECT_GT(link->losses, 10);
}

}  // namespace
}  // namespace qv
