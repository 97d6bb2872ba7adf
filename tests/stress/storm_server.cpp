#include "stress/storm_server.h"

#include <algorithm>
#include <cwchar>
#include <mutex>
#include <numeric>
#include <sstream>
#include <stdexcept>

#include "link/deadline.h"

namespace storm {
namespace {

constexpr size_t kMostFaults = 20;

// A wide string field, as the library writes it: a count of units with the terminator, the units, the terminator.
std::optional<std::wstring> ReadWString(const Bytes& bytes, size_t& offset) {
  if (bytes.size() < offset + 4) return std::nullopt;
  const uint32_t count = bytes.U32At(offset);
  offset += 4;
  if (count == 0 || bytes.size() < offset + size_t{count} * 2) return std::nullopt;
  std::wstring text(count, L'\0');
  for (uint32_t i = 0; i < count; ++i) text[i] = wchar_t(bytes[offset + 2 * i] | bytes[offset + 2 * i + 1] << 8);
  offset += size_t{count} * 2;
  if (text.back() != L'\0') return std::nullopt;
  text.pop_back();
  return text;
}

// The fields of a request are exactly these strings.
std::optional<std::vector<std::wstring>> ReadWStrings(const Bytes& fields, size_t count) {
  std::vector<std::wstring> texts;
  size_t offset = 0;
  for (size_t i = 0; i < count; ++i) {
    auto text = ReadWString(fields, offset);
    if (!text) return std::nullopt;
    texts.push_back(std::move(*text));
  }
  if (offset != fields.size()) return std::nullopt;
  return texts;
}

std::optional<uint32_t> HandleOfHostName(const std::wstring& host) {
  const size_t digits = host.find_first_of(L"0123456789");
  if (digits == std::wstring::npos) return std::nullopt;
  const auto handle = uint32_t(std::wcstoul(host.c_str() + digits, nullptr, 10));
  if (HostNameOf(handle) != host) return std::nullopt;
  return handle;
}

const SubscriptionCommands* SubscribedBy(uint32_t command) {
  const auto found = std::ranges::find(kSubscriptionCommands, command, &SubscriptionCommands::subscribe);
  return found == kSubscriptionCommands.end() ? nullptr : &*found;
}

const SubscriptionCommands* CancelledBy(uint32_t command) {
  const auto found = std::ranges::find(kSubscriptionCommands, command, &SubscriptionCommands::cancel);
  return found == kSubscriptionCommands.end() ? nullptr : &*found;
}

std::string Describe(const stand_in::Request& request) {
  std::ostringstream text;
  text << std::hex << std::uppercase << "command 0x" << request.command << ", target 0x" << request.target
       << ", fields " << request.fields;
  return text.str();
}

}  // namespace

const char* NameOf(Moment moment) {
  static constexpr const char* kNames[kMoments] = {"now", "before an answer", "after an answer", "at the handshake",
                                                   "in the renewal"};
  return kNames[size_t(moment)];
}

size_t StormServer::Figures::Drops() const { return std::accumulate(drops.begin(), drops.end(), size_t{0}); }

StormServer::StormServer() {
  server_.OnOtherRequests([this](const stand_in::Request& request) { OnRequest(request); });
  server_.OnHandshake([this](stand_in::Handshake& handshake) { OnHandshake(handshake); });
}

void StormServer::BeforeEachAnswer(std::function<void(stand_in::Client&)> action) {
  std::lock_guard lock(mutex_);
  before_answer_ = std::move(action);
}

bool StormServer::Drop(Moment moment) {
  const size_t open = OpenConnections();
  std::unique_lock lock(mutex_);
  CheckOpenConnections(open, 1, "while the storm went on");
  if (moment == Moment::kAtHandshake || moment == Moment::kInRenewal) {
    armed_[size_t(moment)] = true;
    return true;
  }
  if (moment == Moment::kNow) {
    // Only a connection that the client holds counts.
    bool dropped = false;
    for (const auto& client : server_.Clients()) {
      if (!client->IsConnected()) continue;
      client->Drop();
      dropped = true;
    }
    if (dropped) {
      ++figures_.drops[size_t(moment)];
      return true;
    }
    // The client is between connections: the moment comes with its next request.
    moment = Moment::kBeforeAnswer;
  }
  const size_t before = figures_.drops[size_t(moment)];
  armed_[size_t(moment)] = true;
  return changed_.wait_until(lock, qv::DeadlineAfter(kTestPatience),
                             [&] { return figures_.drops[size_t(moment)] != before || calm_; });
}

void StormServer::Calm() {
  std::lock_guard lock(mutex_);
  calm_ = true;
  armed_.fill(false);
  changed_.notify_all();
}

void StormServer::Stop() {
  server_.Stop();
  std::lock_guard lock(mutex_);
  connections_.clear();
  ++figures_.restarts;
}

void StormServer::Start() { server_.Start(); }

bool StormServer::WaitForRequests(size_t count) {
  std::unique_lock lock(mutex_);
  const size_t until = figures_.requests + count;
  return changed_.wait_until(lock, qv::DeadlineAfter(kTestPatience), [&] { return figures_.requests >= until; });
}

void StormServer::Notify(uint32_t type_id, uint32_t target, const Bytes& payload, size_t times) {
  const Bytes frame = stand_in::Frame(stand_in::NotificationBody(type_id, target, payload));
  Bytes frames;
  for (size_t i = 0; i < times; ++i) frames.Raw(frame);
  server_.SendRaw(frames);
}

std::set<Subscription> StormServer::Subscriptions() {
  std::vector<std::shared_ptr<stand_in::Client>> open;
  for (const auto& client : server_.Clients()) {
    if (client->IsConnected()) open.push_back(client);
  }
  if (open.size() != 1) throw std::runtime_error("Open connections: " + std::to_string(open.size()));
  std::lock_guard lock(mutex_);
  return connections_[open.front()].subscriptions;
}

StormServer::Figures StormServer::figures() const {
  std::lock_guard lock(mutex_);
  return figures_;
}

std::string StormServer::DescribeConnections() const {
  const auto clients = server_.Clients();
  const Figures now = figures();
  return std::to_string(clients.size()) + " connections listed, " + std::to_string(OpenConnections()) + " open; " +
         std::to_string(now.requests) + " requests, " + std::to_string(now.handshakes) + " handshakes, " +
         std::to_string(now.Drops()) + " drops";
}

std::vector<std::string> StormServer::Faults() const {
  std::lock_guard lock(mutex_);
  return faults_;
}

void StormServer::OnRequest(const stand_in::Request& request) {
  std::unique_lock lock(mutex_);
  ++figures_.requests;
  changed_.notify_all();
  Connection& connection = connections_[request.client];
  const SubscriptionCommands* const subscribed = SubscribedBy(request.command);
  const bool in_renewal = connection.renewing && subscribed;
  if (!subscribed) connection.renewing = false;
  if (TakeDrop(in_renewal ? Moment::kInRenewal : Moment::kBeforeAnswer, lock, *request.client)) return;

  // The answer carries what only this request carried, so that an answer handed to another call shows.
  Bytes answer;
  std::string fault;
  const auto texts = [&](size_t count) { return ReadWStrings(request.fields, count); };
  if (subscribed || request.command == kAckConsoleOutput) {
    if (!request.fields.empty()) fault = "fields where there are none";
    if (subscribed) connection.subscriptions.emplace(subscribed->subscribe, request.target);
  } else if (const auto cancelled = CancelledBy(request.command)) {
    if (!request.fields.empty()) fault = "fields where there are none";
    connection.subscriptions.erase({cancelled->subscribe, request.target});
  } else if (request.command == kAddTarget) {
    const auto fields = texts(2);
    const auto handle = fields ? HandleOfHostName(fields->at(1)) : std::nullopt;
    if (handle && fields->at(0) == L"ZV" && request.target == kNoTarget) {
      answer.U32(*handle);
    } else {
      fault = "not a host name of the storm";
    }
  } else if (request.command == kGetTargetName) {
    answer.WString(TargetNameOf(request.target));
  } else if (request.command == kSetTargetName) {
    const auto fields = texts(1);
    if (!fields || fields->at(0) != TargetNameOf(request.target)) fault = "the name of another target";
  } else if (request.command == kGetSdkVersion) {
    const SdkVersion version = SdkVersionOf(request.target);
    answer.U32(version.major).U32(version.minor).U32(version.build);
  } else {
    fault = "a request that the storm does not make";
  }
  if (!fault.empty()) Fault(fault + ": " + Describe(request));
  const auto before_answer = before_answer_;
  lock.unlock();

  if (before_answer) before_answer(*request.client);
  if (fault.empty()) {
    request.Reply(answer);
  } else {
    request.Fail(E_FAIL, std::wstring(fault.begin(), fault.end()));
  }

  lock.lock();
  if (TakeDrop(Moment::kAfterAnswer, lock, *request.client)) return;
}

void StormServer::OnHandshake(stand_in::Handshake& handshake) {
  const size_t open = OpenConnections();
  std::unique_lock lock(mutex_);
  ++figures_.handshakes;
  // This one is not listed yet, so every one that is and is open is another connection of the same client.
  CheckOpenConnections(open, 0, "at a handshake");
  std::erase_if(connections_, [](const auto& entry) { return !entry.first->IsConnected(); });
  if (armed_[size_t(Moment::kAtHandshake)]) {
    armed_[size_t(Moment::kAtHandshake)] = false;
    ++figures_.drops[size_t(Moment::kAtHandshake)];
    changed_.notify_all();
    handshake.drop = true;
  }
}

bool StormServer::TakeDrop(Moment moment, std::unique_lock<com::Mutex>& lock, stand_in::Client& client) {
  if (!armed_[size_t(moment)]) return false;
  // A connection that the client has closed already is no longer there to be dropped.
  lock.unlock();
  const bool connected = client.IsConnected();
  lock.lock();
  if (!connected || !armed_[size_t(moment)]) return false;
  armed_[size_t(moment)] = false;
  ++figures_.drops[size_t(moment)];
  changed_.notify_all();
  lock.unlock();
  client.Drop();
  return true;
}

void StormServer::Fault(std::string text) {
  if (faults_.size() < kMostFaults) faults_.push_back(std::move(text));
}

size_t StormServer::OpenConnections() const {
  size_t open = 0;
  for (const auto& client : server_.Clients()) open += client->IsConnected();
  return open;
}

void StormServer::CheckOpenConnections(size_t open, size_t most, const char* when) {
  if (open > most) Fault(std::to_string(open) + " connections were open " + when);
}

}  // namespace storm
