// The stand-in server as a test scripts it:
//
//   server.Expect(0x463E6016, 5).Reply(Bytes().U32(2));        // command, target, fields; then the payload
//   server.Expect(0x580436DF, kNoTarget, Hex("05000000")).Fail(HXAPI_SERVER_INVALID_TARGET, L"No such kit");
//   server.Always(0x2AFEBDB8).Reply();                         // any number of them, for any target
//   server.Notify(0x342EB5AF, 5);
//
//   auto& late = server.Expect(0x463E6016, 5);                 // no answer yet
//   auto call = std::async(std::launch::async, ...);
//   late.Wait();
//   late.Reply(Bytes().U32(2));
//
// Expected requests must arrive in the order in which they were expected. One that is not expected fails the test and
// is answered with E_UNEXPECTED; so does, at the end, an expectation that was not met.

#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "com/sync.h"
#include "link/target_handle.h"
#include "support/bytes.h"
#include "support/pipe_server.h"

using qv::kNoTarget;
static_assert(kNoTarget == 0xFFFFFFFF);

// How long a test waits for something that must happen, before it fails.
inline constexpr std::chrono::seconds kTestPatience{30};

// Serves from its construction on. Every member may be called on any thread, also from within an action.
class StandInServer {
 public:
  using Action = std::function<void(const stand_in::Request&)>;

  // A request that is to come, and what the server does about it. Actions run in the order in which they are added: on
  // the server's thread when the request arrives, or at once if it already has. Without one the caller keeps waiting.
  class Expectation {
   public:
    Expectation& Reply(Bytes payload = {});
    Expectation& Fail(uint32_t result, std::wstring text = L"");
    Expectation& Notify(uint32_t type_id, uint32_t target, Bytes payload = {});
    // The caller fails with HXAPI_WAIT_ERROR; it may even if it was answered just before.
    Expectation& Drop();
    Expectation& Do(Action action);

    // Lets the request come before or after any other.
    Expectation& AnyOrder();
    // Accepts whatever fields it has; Wait tells what they were.
    Expectation& AnyFields();

    // Waits for the request and for the actions added so far. Fails the test, by throwing, if it does not come.
    stand_in::Request Wait();

   private:
    friend class StandInServer;

    bool Matches(const stand_in::Request& request) const;
    std::string Describe() const;
    void Meet(const stand_in::Request& request);

    StandInServer* server_ = nullptr;
    std::source_location where_;

    // Guarded by the server's mutex.
    uint32_t command_ = 0;
    std::optional<uint32_t> target_;
    std::optional<Bytes> fields_;
    bool any_order_ = false;
    bool standing_ = false;
    std::optional<stand_in::Request> request_;  // Set once the actions have run.

    com::RecursiveMutex actions_mutex_;  // Guards actions_ and keeps them in order; taken before the server's mutex.
    std::vector<Action> actions_;
  };

  StandInServer() { Start(); }
  ~StandInServer();

  // Expects the request once. The reference is valid as long as the server is.
  Expectation& Expect(uint32_t command, uint32_t target, Bytes fields = {},
                      std::source_location where = std::source_location::current());

  // Accepts the command any number of times, with any target and fields, where no Expect takes it. The latest wins.
  Expectation& Always(uint32_t command);

  // Takes the requests that would otherwise fail the test. They are not kept for Requests().
  void OnOtherRequests(Action handler);

  // Sees, and may change, every handshake from now on.
  void OnHandshake(std::function<void(stand_in::Handshake&)> handler);

  // These go to every client that is connected; Clients() or a request's `client` reaches just one.
  void Notify(uint32_t type_id, uint32_t target, const Bytes& payload = {});
  void SendFrame(const Bytes& body);
  void SendRaw(const Bytes& bytes);

  // The library notices a moment later, and a call made before that fails. To be sure of a reconnect, wait for
  // OnCommsDisconnect, or drop in answer to a call with Expect(...).Drop().
  void Drop();

  // Ends the server and starts it again, as if it were a process; the script goes on. Not for use within an action.
  void Stop();
  void Start();

  // Each fails the test, by throwing, when its condition does not come true.
  void WaitForExpectations();
  void WaitForConnectionCount(size_t count);
  void WaitForNoClients();

  // The requests that Expect and Always have taken, in the order of arrival.
  std::vector<stand_in::Request> Requests() const;
  size_t RequestCount(uint32_t command) const;

  // Since the last Start.
  size_t ConnectionCount() const { return Pipes()->ConnectionCount(); }
  std::vector<std::shared_ptr<stand_in::Client>> Clients() const;

 private:
  std::shared_ptr<stand_in::PipeServer> Pipes() const;
  void Dispatch(const stand_in::Request& request);

  // These need the mutex.
  Expectation& Add(uint32_t command);
  Expectation* TakeMatch(const stand_in::Request& request);
  std::string DescribePending() const;

  mutable com::Mutex mutex_;  // Guards everything below.
  com::Condition changed_;
  std::list<Expectation> expectations_;
  std::list<Expectation*> pending_;
  size_t unfinished_ = 0;  // The pending ones, and those whose actions are still running.
  std::vector<stand_in::Request> requests_;
  Action other_requests_;
  std::function<void(stand_in::Handshake&)> on_handshake_;
  std::shared_ptr<stand_in::PipeServer> pipes_;
};
