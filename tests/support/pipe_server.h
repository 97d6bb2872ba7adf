// The server's side of the link over real pipes: ready event, handshake, private pipes, frames. It deals in raw bytes
// and knows neither commands nor GoogleTest; stand_in_server.h adds the scripting for tests.

#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "com/handle.h"
#include "com/sync.h"
#include "support/bytes.h"
#include "support/server_pipe.h"

namespace stand_in {

// Where a client of the current user looks for its server.
std::wstring WellKnownPipeName();
std::wstring ReadyEventName();

// The bodies of the frames that a server sends. Frame() makes them fit for the pipe.
Bytes ConnectReplyBody(const std::wstring& pipe_name, const std::array<uint32_t, 4>& version = {5, 0, 10, 0});
Bytes ResponseBody(uint32_t command, uint32_t request_id, const Bytes& payload = {}, uint32_t result = 0,
                   const std::wstring& error_text = L"");
Bytes NotificationBody(uint32_t type_id, uint32_t target, const Bytes& payload = {});

// The private pipe of one connected client. It may be kept, and used on any thread; once it is closed, whatever is sent
// is lost.
class Client {
 public:
  explicit Client(const std::wstring& pipe_name) : pipe_(pipe_name) {}

  void SendRaw(const Bytes& bytes) { pipe_.Write(bytes); }
  void SendFrame(const Bytes& body) { SendRaw(Frame(body)); }
  void Notify(uint32_t type_id, uint32_t target, const Bytes& payload = {}) {
    SendFrame(NotificationBody(type_id, target, payload));
  }
  void Drop() { pipe_.Close(); }
  bool IsConnected() { return pipe_.IsConnected(); }

 private:
  friend class PipeServer;
  ServerPipe pipe_;
};

// A request as it arrived. A copy can be answered later, on any thread.
struct Request {
  uint32_t command = 0;
  uint32_t target = 0;
  uint32_t id = 0;
  Bytes fields;
  std::shared_ptr<Client> client;

  void Reply(const Bytes& payload = {}) const { client->SendFrame(ResponseBody(command, id, payload)); }
  void Fail(uint32_t result, const std::wstring& text = L"") const {
    client->SendFrame(ResponseBody(command, id, {}, result, text));
  }
};

// A client's handshake, before it is answered.
struct Handshake {
  Bytes request;           // The body that the client sent.
  std::wstring pipe_name;  // The private pipe that waits for it.
  Bytes reply;             // What will be written, frame header included. May be changed; empty is silence.
  bool drop = false;       // Set it to close the pipe in place of a reply.
};

// Serves the current user from its construction to its destruction, which drops every client. Each client has a thread,
// on which the handlers run; its next request is not read until they return.
class PipeServer {
 public:
  struct Handlers {
    std::function<void(const Request&)> on_request;
    std::function<void(Handshake&)> on_handshake = nullptr;
  };

  explicit PipeServer(Handlers handlers);
  ~PipeServer();

  // The clients connected now, oldest first. A client is listed from the moment its handshake is answered, so it is
  // here by the time that the library has connected.
  std::vector<std::shared_ptr<Client>> Clients() const;

  // How many clients have been listed in all.
  size_t ConnectionCount() const;

  // False when the time ran out first.
  bool WaitForConnectionCount(size_t count, std::chrono::milliseconds timeout) const;
  bool WaitForNoClients(std::chrono::milliseconds timeout) const;

 private:
  struct Visit;

  Visit& AddVisit();
  void AcceptVisits(Visit* visit);
  void Serve(Visit& visit);
  bool AnswerHandshake(Visit& visit);

  const Handlers handlers_;

  mutable com::Mutex mutex_;  // Guards the members from here to visits_.
  mutable com::Condition changed_;
  bool stopping_ = false;
  size_t connection_count_ = 0;
  std::vector<std::shared_ptr<Client>> clients_;
  std::list<Visit> visits_;

  std::thread acceptor_;
  com::Handle ready_event_;
};

}  // namespace stand_in
