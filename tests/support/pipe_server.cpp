#include "support/pipe_server.h"

#include <lmcons.h>

#include <cwctype>
#include <mutex>

#include "link/deadline.h"

namespace stand_in {
namespace {

constexpr size_t kRequestHeaderSize = 12;

// A client that has not opened its private pipe by then has gone away.
constexpr DWORD kPrivatePipeWaitMs = 10000;

std::wstring UserName() {
  wchar_t name[UNLEN + 1] = {};
  DWORD size = UNLEN + 1;
  GetUserNameW(name, &size);
  return name;
}

std::wstring NewPrivatePipeName() {
  static std::atomic<unsigned> count = 0;
  return L"stand_in_" + std::to_wstring(GetCurrentProcessId()) + L"_" + std::to_wstring(++count);
}

}  // namespace

std::wstring WellKnownPipeName() { return L"qv_zv_svr_" + UserName(); }

std::wstring ReadyEventName() {
  std::wstring name = L"Global\\qv_zv_run_svr";
  for (const wchar_t letter : UserName()) name += letter < 128 ? std::towlower(letter) : letter;
  return name;
}

Bytes ConnectReplyBody(const std::wstring& pipe_name, const std::array<uint32_t, 4>& version) {
  Bytes body = Bytes().U32(0x8001).WString(pipe_name).U32(GetCurrentProcessId());
  for (const uint32_t number : version) body.U32(number);
  return body;
}

Bytes ResponseBody(uint32_t command, uint32_t request_id, const Bytes& payload, uint32_t result,
                   const std::wstring& error_text) {
  return Bytes().U32(0).U32(command).U32(result).WString(error_text).U32(request_id) + payload;
}

Bytes NotificationBody(uint32_t type_id, uint32_t target, const Bytes& payload) {
  return Bytes().U32(1).U32(type_id).U32(target) + payload;
}

// One client's stay, from its instance of the well-known pipe to the end of its private pipe.
struct PipeServer::Visit {
  ServerPipe well_known{WellKnownPipeName()};
  const std::wstring pipe_name = NewPrivatePipeName();
  const std::shared_ptr<Client> client = std::make_shared<Client>(pipe_name);
  std::jthread thread;
  bool over = false;
};

PipeServer::PipeServer(Handlers handlers) : handlers_(std::move(handlers)) {
  acceptor_ = std::thread(&PipeServer::AcceptVisits, this, &AddVisit());
  ready_event_.reset(CreateEventW(nullptr, TRUE, FALSE, ReadyEventName().c_str()));
  SetEvent(ready_event_.get());
}

PipeServer::~PipeServer() {
  ready_event_.reset();
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    for (Visit& visit : visits_) {
      visit.well_known.Close();
      visit.client->Drop();
    }
  }
  acceptor_.join();
  visits_.clear();
}

std::vector<std::shared_ptr<Client>> PipeServer::Clients() const {
  std::lock_guard lock(mutex_);
  return clients_;
}

size_t PipeServer::ConnectionCount() const {
  std::lock_guard lock(mutex_);
  return connection_count_;
}

bool PipeServer::WaitForConnectionCount(size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_until(lock, qv::DeadlineAfter(timeout), [&] { return connection_count_ >= count; });
}

bool PipeServer::WaitForNoClients(std::chrono::milliseconds timeout) const {
  std::unique_lock lock(mutex_);
  return changed_.wait_until(lock, qv::DeadlineAfter(timeout), [&] { return clients_.empty(); });
}

PipeServer::Visit& PipeServer::AddVisit() {
  visits_.remove_if([](const Visit& visit) { return visit.over; });
  return visits_.emplace_back();
}

void PipeServer::AcceptVisits(Visit* visit) {
  for (;;) {
    visit->well_known.Accept();
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    // The next instance exists before this one can end, so that the well-known name never vanishes.
    Visit* next = &AddVisit();
    visit->thread = std::jthread([this, visit] { Serve(*visit); });
    visit = next;
  }
}

void PipeServer::Serve(Visit& visit) {
  ServerPipe& pipe = visit.client->pipe_;
  if (AnswerHandshake(visit) && pipe.Accept(kPrivatePipeWaitMs)) {
    while (const auto body = pipe.ReadFrame()) {
      if (body->size() < kRequestHeaderSize) break;
      handlers_.on_request(
          {body->U32At(0), body->U32At(4), body->U32At(8), body->From(kRequestHeaderSize), visit.client});
    }
  }
  pipe.Close();

  std::lock_guard lock(mutex_);
  std::erase(clients_, visit.client);
  visit.over = true;
  changed_.notify_all();
}

bool PipeServer::AnswerHandshake(Visit& visit) {
  bool answered = false;
  if (const auto request = visit.well_known.ReadFrame()) {
    Handshake handshake{*request, visit.pipe_name, Frame(ConnectReplyBody(visit.pipe_name))};
    if (handlers_.on_handshake) handlers_.on_handshake(handshake);
    answered = !handshake.drop && !handshake.reply.empty();
    if (answered) {
      {
        std::lock_guard lock(mutex_);
        clients_.push_back(visit.client);
        ++connection_count_;
        changed_.notify_all();
      }
      visit.well_known.Write(handshake.reply);
    }
    // The pipe stays until the client has read the reply, or given up, and closed its end.
    if (!handshake.drop) visit.well_known.ReadFrame();
  }
  visit.well_known.Close();
  return answered;
}

}  // namespace stand_in
