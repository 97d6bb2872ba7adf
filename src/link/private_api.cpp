#include "link/private_api.h"

#include <mutex>

#include "link/connection.h"
#include "link/event.h"
#include "link/handshake.h"
#include "link/logger.h"
#include "link/response.h"
#include "link/server_process.h"

namespace qv {
namespace {

constexpr int kConnectAttempts = 5;

// A request connects a second time when the server drops the first connection while it is being set up.
constexpr int kConnectsPerRequest = 2;

void SeedRandomEngine(std::mt19937& engine) {
  try {
    engine.seed(std::random_device()());
  } catch (const std::exception&) {
    engine.seed(GetTickCount());
  }
}

bool IsWorthRetrying(eTransportStatus status) {
  return status != TRANSPORT_OK && status != TRANSPORT_VERSION_MISMATCH && status != TRANSPORT_SHUTTING_DOWN;
}

eTransportStatus Fail(eTransportStatus status, const wchar_t* reason) {
  Log(kLogFailure, reason);
  return status;
}

eTransportStatus AskForPrivatePipe(const LinkTimings& timings, HANDLE close_event, uint32_t nonce,
                                   ConnectReply& reply) {
  CIPCChannel channel;
  if (!channel.Open(GetServerPipeName(), timings.free_pipe, close_event)) {
    return Fail(TRANSPORT_SERVER_CONNECTION_ERROR, L"Failed to open comms ");
  }
  const eTransportStatus status = Handshake(channel, nonce, DeadlineAfter(timings.handshake), reply);
  channel.Close();
  return status == TRANSPORT_OK ? status : Fail(status, L"Failed sending connect request");
}

}  // namespace

// Marks the calling thread as the one that connects.
class CHXPrivateAPI::ConnectingScope {
 public:
  explicit ConnectingScope(CHXPrivateAPI& api) : api_(api) { Mark(GetCurrentThreadId()); }
  ~ConnectingScope() { Mark(0); }

 private:
  void Mark(DWORD thread) {
    std::lock_guard lock(api_.state_mutex_);
    api_.state_.connecting_thread = thread;
  }

  CHXPrivateAPI& api_;
};

bool CHXPrivateAPI::State::IsOpen() const { return connection && connection->IsOpen(); }

// Other threads wait out OnServerConnected, or a cancel could overtake the renewal of the same subscription.
bool CHXPrivateAPI::State::IsReady() const {
  return IsOpen() && (connecting_thread == 0 || connecting_thread == GetCurrentThreadId());
}

CHXPrivateAPI::CHXPrivateAPI(const LinkTimings& timings)
    : timings_(timings),
      close_event_(CreateManualResetEvent()),
      notifications_(std::make_shared<NotificationQueue>()),
      notification_thread_([queue = notifications_] { NotificationThreadProc(*queue); }) {
  Log(kLogTraffic, L"*** LOGGING STARTED ***");
  SeedRandomEngine(random_);
}

CHXPrivateAPI::~CHXPrivateAPI() { Shutdown(); }

void CHXPrivateAPI::Shutdown() {
  if (IsProcessExiting()) return;
  notifications_->Stop();
  notification_thread_.Join();
  Disconnect();
}

CHXPrivateAPI::State CHXPrivateAPI::GetState() const {
  if (IsProcessExiting()) return {};
  std::lock_guard lock(state_mutex_);
  return state_;
}

bool CHXPrivateAPI::IsConnected() const { return GetState().IsOpen(); }

uint64_t CHXPrivateAPI::ConnectionNumber() const { return GetState().connection_number; }

eTransportStatus CHXPrivateAPI::Connect() {
  if (closed_ || IsProcessExiting()) return TRANSPORT_SHUTTING_DOWN;
  if (const State state = GetState(); state.connecting_thread == GetCurrentThreadId()) {
    return state.IsOpen() ? TRANSPORT_OK : TRANSPORT_SERVER_CONNECTION_ERROR;
  }

  const uint64_t ended = connects_ended_;
  std::lock_guard lock(connect_mutex_);
  if (IsConnected()) return TRANSPORT_OK;
  // Otherwise every caller in line would make its five attempts in turn, and the last would wait for all of them.
  if (connects_ended_ != ended && last_connect_ != TRANSPORT_OK) return last_connect_;
  const ConnectingScope scope(*this);
  last_connect_ = ConnectInAttempts();
  ++connects_ended_;
  return last_connect_;
}

eTransportStatus CHXPrivateAPI::ConnectInAttempts() {
  std::uniform_int_distribution pauses(timings_.shortest_pause.count(), timings_.longest_pause.count());
  for (int attempt = 1;; ++attempt) {
    const eTransportStatus status = ConnectOnce();
    if (!IsWorthRetrying(status)) return status;
    if (!Pause(std::chrono::milliseconds(pauses(random_)))) return TRANSPORT_SHUTTING_DOWN;
    if (attempt == kConnectAttempts) return status;
  }
}

eTransportStatus CHXPrivateAPI::ConnectOnce() {
  // The server never sees two connections of one client, and the loss of one is announced before the next begins.
  if (const auto previous = GetState().connection) previous->WaitForEnd();

  if (const eTransportStatus status = EnsureServerRuns(); status != TRANSPORT_OK) return status;
  if (const eTransportStatus status = OpenConnection(); status != TRANSPORT_OK) return status;
  RunAndLogException([this] { OnServerConnected(); });
  return TRANSPORT_OK;
}

eTransportStatus CHXPrivateAPI::EnsureServerRuns() {
  const auto server_runs = [this] { return IsServerRunning(timings_.server_ready, close_event_.get()); };
  const bool running = server_runs();
  if (closed_) return TRANSPORT_SHUTTING_DOWN;
  if (running) return TRANSPORT_OK;

  Log(kLogTraffic, L"Server not running");
  if (!StartServer()) return Fail(TRANSPORT_SERVER_START_FAILED, L"Failed to start server");
  if (!Pause(timings_.server_start)) return TRANSPORT_SHUTTING_DOWN;
  return server_runs() ? TRANSPORT_OK : Fail(TRANSPORT_SERVER_INIT_CHECK_FAILED, L"Server failed to initialize");
}

eTransportStatus CHXPrivateAPI::OpenConnection() {
  const uint32_t nonce = std::uniform_int_distribution<uint32_t>(1, 0x7FFFFFFF)(random_);
  ConnectReply reply;
  const eTransportStatus status = AskForPrivatePipe(timings_, close_event_.get(), nonce, reply);
  if (status != TRANSPORT_OK) return status;

  CConnection::Listener listener{.on_notifications = [this](auto& notifications) { QueueNotifications(notifications); },
                                 .on_ended =
                                     [this] {
                                       if (!closed_) OnServerConnectionLost();
                                     }};
  auto connection = std::make_shared<CConnection>(request_counter_, std::move(listener));
  if (reply.PrivatePipeName.empty() ||
      !connection->Open(reply.PrivatePipeName, timings_.free_pipe, close_event_.get())) {
    return Fail(TRANSPORT_SERVER_CONNECTION_ERROR, L"Failed to open communication path");
  }
  if (reply.ServerVersion != kRequiredServerVersion) {
    CloseForGood();
    return TRANSPORT_VERSION_MISMATCH;
  }
  return Activate(std::move(connection));
}

// One step under the state lock, so that Disconnect either prevents the connection or finds it with its read thread.
eTransportStatus CHXPrivateAPI::Activate(std::shared_ptr<CConnection> connection) {
  std::lock_guard lock(state_mutex_);
  if (closed_) return TRANSPORT_SHUTTING_DOWN;
  connection->StartReadThread();
  state_.connection.swap(connection);
  ++state_.connection_number;
  return TRANSPORT_OK;
}

eTransportStatus CHXPrivateAPI::Disconnect() {
  if (IsProcessExiting()) return TRANSPORT_OK;
  std::unique_lock lock(state_mutex_);
  if (state_.IsOpen() || state_.connecting_thread != 0) CloseForGood();
  const std::shared_ptr<CConnection> connection = state_.connection;
  lock.unlock();

  if (connection) connection->Close();
  return TRANSPORT_OK;
}

void CHXPrivateAPI::CloseForGood() {
  closed_ = true;
  SetEvent(close_event_.get());
}

bool CHXPrivateAPI::Pause(std::chrono::milliseconds duration) const {
  return WaitForSingleObject(close_event_.get(), static_cast<DWORD>(duration.count())) == WAIT_TIMEOUT;
}

HRESULT CHXPrivateAPI::ExecuteRequestUntil(uint32_t target, const CRequest& request, CResponse& response,
                                           Deadline deadline) {
  const eTransportStatus status = SendAndWait(target, request, response, nullptr, deadline);
  return status == TRANSPORT_OK ? static_cast<HRESULT>(response.Result) : TransportStatusToHResult(status);
}

eTransportStatus CHXPrivateAPI::SendAndWait(uint32_t target, const CRequest& request, CResponse& response,
                                            uint64_t* connection_number, Deadline deadline) {
  State state = GetState();
  for (int connects = 0; !state.IsReady(); ++connects) {
    if (connects == kConnectsPerRequest || Connect() != TRANSPORT_OK) return TRANSPORT_NOT_CONNECTED;
    state = GetState();
  }
  if (connection_number) *connection_number = state.connection_number;

  uint32_t id = 0;
  const eTransportStatus status = state.connection->SendRequest(target, request, id, true);
  return status == TRANSPORT_OK ? state.connection->WaitForResponseUntil(response, id, deadline) : status;
}

eTransportStatus CHXPrivateAPI::Send(uint32_t target, const CRequest& request) {
  const State state = GetState();
  uint32_t id = 0;
  return state.IsOpen() ? state.connection->SendRequest(target, request, id, false) : TRANSPORT_NOT_CONNECTED;
}

bool CHXPrivateAPI::QueueNotification(std::shared_ptr<CNotification> notification) {
  std::vector<std::shared_ptr<CNotification>> one;
  one.push_back(std::move(notification));
  return QueueNotifications(one);
}

bool CHXPrivateAPI::QueueNotifications(std::vector<std::shared_ptr<CNotification>>& notifications) {
  std::vector<NotificationBatch> batch(1);
  batch.front().receiver = weak_from_this();
  batch.front().notifications.swap(notifications);
  return notifications_->Push(batch);
}

void CHXPrivateAPI::NotificationThreadProc(NotificationQueue& queue) {
  Log(kLogTraffic, L"Started notification thread 0x", std::hex, GetCurrentThreadId());
  std::vector<NotificationBatch> batches;
  while (queue.PopAll(batches)) {
    for (NotificationBatch& batch : batches) {
      for (std::shared_ptr<CNotification>& notification : batch.notifications) {
        // Stopping drops what was taken together with the notification just delivered, too.
        if (queue.IsStopped()) break;
        // This may turn out to be the last reference: the object is then destroyed here, which stops the queue.
        if (const auto receiver = batch.receiver.lock()) {
          RunAndLogException([&] { receiver->OnNotification(notification); });
        }
        // Its block goes back at once, for the read thread to make one of the next notifications in.
        notification.reset();
      }
    }
    batches.clear();
  }
  Log(kLogTraffic, L"Exited notification thread 0x", std::hex, GetCurrentThreadId());
}

}  // namespace qv
