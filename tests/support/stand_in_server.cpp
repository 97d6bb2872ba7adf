#include "support/stand_in_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <ranges>
#include <sstream>
#include <stdexcept>

#include "link/deadline.h"

using stand_in::Request;
using Expectation = StandInServer::Expectation;

namespace {

std::string DescribeRequest(uint32_t command, uint32_t target, const std::optional<Bytes>& fields) {
  std::ostringstream text;
  text << std::hex << std::uppercase << "command 0x" << command << ", target 0x" << target;
  if (fields) text << ", fields " << *fields;
  return text.str();
}

}  // namespace

Expectation& Expectation::Reply(Bytes payload) {
  return Do([payload = std::move(payload)](const Request& request) { request.Reply(payload); });
}

Expectation& Expectation::Fail(uint32_t result, std::wstring text) {
  return Do([result, text = std::move(text)](const Request& request) { request.Fail(result, text); });
}

Expectation& Expectation::Notify(uint32_t type_id, uint32_t target, Bytes payload) {
  return Do([=](const Request& request) { request.client->Notify(type_id, target, payload); });
}

Expectation& Expectation::Drop() {
  return Do([](const Request& request) { request.client->Drop(); });
}

Expectation& Expectation::Do(Action action) {
  std::lock_guard actions_lock(actions_mutex_);
  std::unique_lock lock(server_->mutex_);
  const bool has_arrived = request_ && !standing_;
  lock.unlock();
  if (has_arrived) {
    action(*request_);
  } else {
    actions_.push_back(std::move(action));
  }
  return *this;
}

Expectation& Expectation::AnyOrder() {
  std::lock_guard lock(server_->mutex_);
  any_order_ = true;
  return *this;
}

Expectation& Expectation::AnyFields() {
  std::lock_guard lock(server_->mutex_);
  fields_.reset();
  return *this;
}

Request Expectation::Wait() {
  std::unique_lock lock(server_->mutex_);
  if (!server_->changed_.wait_until(lock, qv::DeadlineAfter(kTestPatience), [this] { return request_.has_value(); })) {
    throw std::runtime_error("This request did not come: " + Describe());
  }
  return *request_;
}

bool Expectation::Matches(const Request& request) const {
  return command_ == request.command && (!target_ || target_ == request.target) &&
         (!fields_ || *fields_ == request.fields);
}

std::string Expectation::Describe() const {
  return DescribeRequest(command_, target_.value_or(kNoTarget), fields_) + " (" + where_.file_name() + ":" +
         std::to_string(where_.line()) + ")";
}

void Expectation::Meet(const Request& request) {
  std::lock_guard actions_lock(actions_mutex_);
  for (size_t i = 0; i < actions_.size(); ++i) {
    const Action action = actions_[i];  // A copy, since it may add further actions.
    action(request);
  }
  std::lock_guard lock(server_->mutex_);
  request_ = request;
  if (!standing_) --server_->unfinished_;
  server_->changed_.notify_all();
}

StandInServer::~StandInServer() {
  Stop();
  if (!pending_.empty()) ADD_FAILURE() << "Requests that never came:" << DescribePending();
}

Expectation& StandInServer::Add(uint32_t command) {
  Expectation& expectation = expectations_.emplace_back();
  expectation.server_ = this;
  expectation.command_ = command;
  return expectation;
}

Expectation& StandInServer::Expect(uint32_t command, uint32_t target, Bytes fields, std::source_location where) {
  std::lock_guard lock(mutex_);
  Expectation& expectation = Add(command);
  expectation.target_ = target;
  expectation.fields_ = std::move(fields);
  expectation.where_ = where;
  pending_.push_back(&expectation);
  ++unfinished_;
  return expectation;
}

Expectation& StandInServer::Always(uint32_t command) {
  std::lock_guard lock(mutex_);
  Expectation& expectation = Add(command);
  expectation.standing_ = true;
  return expectation;
}

void StandInServer::OnOtherRequests(Action handler) {
  std::lock_guard lock(mutex_);
  other_requests_ = std::move(handler);
}

void StandInServer::OnHandshake(std::function<void(stand_in::Handshake&)> handler) {
  std::lock_guard lock(mutex_);
  on_handshake_ = std::move(handler);
}

void StandInServer::Notify(uint32_t type_id, uint32_t target, const Bytes& payload) {
  SendFrame(stand_in::NotificationBody(type_id, target, payload));
}

void StandInServer::SendFrame(const Bytes& body) { SendRaw(stand_in::Frame(body)); }

void StandInServer::SendRaw(const Bytes& bytes) {
  for (const auto& client : Clients()) client->SendRaw(bytes);
}

void StandInServer::Drop() {
  for (const auto& client : Clients()) client->Drop();
}

void StandInServer::Stop() {
  std::unique_lock lock(mutex_);
  const auto pipes = std::move(pipes_);
  // Its threads need the mutex until they have ended.
  lock.unlock();
}

void StandInServer::Start() {
  const auto on_handshake = [this](stand_in::Handshake& handshake) {
    std::unique_lock lock(mutex_);
    const auto handler = on_handshake_;
    lock.unlock();
    if (handler) handler(handshake);
  };
  std::lock_guard lock(mutex_);
  if (pipes_) return;
  pipes_ = std::make_shared<stand_in::PipeServer>(
      stand_in::PipeServer::Handlers{[this](const Request& request) { Dispatch(request); }, on_handshake});
}

void StandInServer::WaitForExpectations() {
  std::unique_lock lock(mutex_);
  if (!changed_.wait_until(lock, qv::DeadlineAfter(kTestPatience), [this] { return unfinished_ == 0; })) {
    throw std::runtime_error("Requests that did not come:" + DescribePending());
  }
}

void StandInServer::WaitForConnectionCount(size_t count) {
  if (!Pipes()->WaitForConnectionCount(count, kTestPatience)) throw std::runtime_error("The client did not connect");
}

void StandInServer::WaitForNoClients() {
  if (!Pipes()->WaitForNoClients(kTestPatience)) throw std::runtime_error("A client stayed connected");
}

std::vector<Request> StandInServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

size_t StandInServer::RequestCount(uint32_t command) const {
  std::lock_guard lock(mutex_);
  return std::ranges::count(requests_, command, &Request::command);
}

std::vector<std::shared_ptr<stand_in::Client>> StandInServer::Clients() const {
  std::lock_guard lock(mutex_);
  if (!pipes_) return {};
  return pipes_->Clients();
}

std::shared_ptr<stand_in::PipeServer> StandInServer::Pipes() const {
  std::lock_guard lock(mutex_);
  if (!pipes_) throw std::logic_error("The stand-in server is stopped");
  return pipes_;
}

void StandInServer::Dispatch(const Request& request) {
  std::unique_lock lock(mutex_);
  Expectation* const match = TakeMatch(request);
  if (match) requests_.push_back(request);
  const Action other_requests = other_requests_;
  if (!match && !other_requests) {
    ADD_FAILURE() << "Unexpected request:\n  " << DescribeRequest(request.command, request.target, request.fields)
                  << "\nExpected:" << (pending_.empty() ? " none" : DescribePending());
  }
  lock.unlock();

  try {
    if (match) return match->Meet(request);
    if (other_requests) return other_requests(request);
  } catch (const std::exception& error) {
    ADD_FAILURE() << "An action of the stand-in server threw: " << error.what();
  }
  request.Fail(E_UNEXPECTED, L"The stand-in server did not expect this request.");
}

Expectation* StandInServer::TakeMatch(const Request& request) {
  bool is_first_in_order = true;
  for (Expectation* expectation : pending_) {
    if ((expectation->any_order_ || is_first_in_order) && expectation->Matches(request)) {
      pending_.remove(expectation);
      return expectation;
    }
    if (!expectation->any_order_) is_first_in_order = false;
  }
  for (Expectation& expectation : std::views::reverse(expectations_)) {
    if (expectation.standing_ && expectation.Matches(request)) return &expectation;
  }
  return nullptr;
}

std::string StandInServer::DescribePending() const {
  std::string text;
  for (const Expectation* expectation : pending_) text += "\n  " + expectation->Describe();
  return text;
}
