// The server side of the storm: the stand-in server, answering each request with what the request carried, keeping
// each connection's subscriptions, dropping connections at the moments it is given, and watching that its one client
// never holds two connections at once.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "com/sync.h"
#include "support/stand_in_server.h"

namespace storm {

// The requests that the storm makes, and what the server answers.
inline constexpr uint32_t kAddTarget = 0x2C3903B5;      // "ZV", "kit-<n>": the handle n.
inline constexpr uint32_t kGetTargetName = 0x46F3314D;  // "name-<handle>".
inline constexpr uint32_t kSetTargetName = 0x7F67A359;  // Accepted only as "name-<handle>".
inline constexpr uint32_t kGetSdkVersion = 0x0DE3538D;  // SdkVersion(handle).
inline constexpr uint32_t kAckConsoleOutput = 0x2AFEBDB8;

struct SdkVersion {
  uint32_t major, minor, build;
  auto operator<=>(const SdkVersion&) const = default;
};
inline SdkVersion SdkVersionOf(uint32_t handle) { return {handle, handle ^ 0x5A5A5A5A, ~handle}; }

inline std::wstring HostNameOf(uint32_t handle) { return L"kit-" + std::to_wstring(handle); }
inline std::wstring TargetNameOf(uint32_t handle) { return L"name-" + std::to_wstring(handle); }

// A family's subscription as the server holds it: its subscribe command and the target.
using Subscription = std::pair<uint32_t, uint32_t>;

// The subscribe and cancel commands of the families that the storm uses.
struct SubscriptionCommands {
  uint32_t subscribe;
  uint32_t cancel;
};
inline constexpr std::array<SubscriptionCommands, 5> kSubscriptionCommands{{
    {0x3274182A, 0x1687CEC7},  // Target
    {0x619C7647, 0x4406FA44},  // ConsoleOutput
    {0x24E3689A, 0x05F2C957},  // CacheUpdate
    {0x3889B4D5, 0x1C9D6B72},  // Viewer
    {0x5049B55A, 0x345D6BF7},  // Server
}};

// The moments at which the server drops a connection.
enum class Moment {
  kNow,           // Wherever the client stands.
  kBeforeAnswer,  // A request has come and is never answered.
  kAfterAnswer,   // Just after an answer.
  kAtHandshake,   // In place of the reply to the next handshake.
  kInRenewal,     // At the next subscription of a new connection that comes before any other request.
};
inline constexpr size_t kMoments = 5;
const char* NameOf(Moment moment);

// Every member may be called on any thread.
class StormServer {
 public:
  struct Figures {
    size_t requests = 0;
    size_t handshakes = 0;
    std::array<size_t, kMoments> drops{};
    size_t restarts = 0;

    size_t Drops() const;
  };

  StormServer();

  // Runs on a connection's thread before each answer; it may send notifications to the client.
  void BeforeEachAnswer(std::function<void(stand_in::Client&)> action);

  // Drops a connection at the moment given and waits until it has happened. A handshake and a renewal come only with a
  // new connection, so for those two this returns at once: they happen in their time, and the next call with the same
  // moment waits for the earlier one first. False when no connection came to be dropped in time.
  bool Drop(Moment moment);

  // Drops nothing from now on that has not been dropped already.
  void Calm();

  // As if the server process ended; Start starts it again.
  void Stop();
  void Start();

  // Waits until `count` more requests have come. False when they did not come in time.
  bool WaitForRequests(size_t count);

  // To every connection, `times` times over in one write.
  void Notify(uint32_t type_id, uint32_t target, const Bytes& payload = {}, size_t times = 1);

  // Fails the test, by throwing, when a connection stays.
  void WaitForNoClients() { server_.WaitForNoClients(); }

  // The subscriptions of the connection that is open. Throws std::runtime_error unless exactly one is.
  std::set<Subscription> Subscriptions();

  Figures figures() const;

  // For a report of where things stand: the connections listed, and how many of them are open.
  std::string DescribeConnections() const;

  // What went wrong on the server's side: requests that the storm does not make, or that carried another call's
  // values, and each time that a client opened a connection while its earlier one was still open.
  std::vector<std::string> Faults() const;

 private:
  struct Connection {
    std::set<Subscription> subscriptions;
    bool renewing = true;
  };

  void OnRequest(const stand_in::Request& request);
  void OnHandshake(stand_in::Handshake& handshake);
  // True when the moment is armed and the client still connected. Needs the mutex, which it may release meanwhile.
  bool TakeDrop(Moment moment, std::unique_lock<com::Mutex>& lock, stand_in::Client& client);
  // Needs the mutex.
  void Fault(std::string text);
  size_t OpenConnections() const;
  // Needs the mutex. Records a fault when the client holds more connections than `most`.
  void CheckOpenConnections(size_t open, size_t most, const char* when);

  StandInServer server_;

  mutable com::Mutex mutex_;  // Guards everything below.
  com::Condition changed_;
  std::function<void(stand_in::Client&)> before_answer_;
  std::map<std::shared_ptr<stand_in::Client>, Connection> connections_;
  std::array<bool, kMoments> armed_{};
  bool calm_ = false;
  Figures figures_;
  std::vector<std::string> faults_;
};

}  // namespace storm
