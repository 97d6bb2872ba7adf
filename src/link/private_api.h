#pragma once

#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "com/handle.h"
#include "com/sync.h"
#include "link/deadline.h"
#include "link/thread.h"
#include "link/transport_status.h"
#include "link/waitable_queue.h"

namespace qv {

class CConnection;
class CNotification;
class CRequest;
class CResponse;

// The pauses and waits of connecting. Only tests have a reason to change them.
struct LinkTimings {
  std::chrono::milliseconds shortest_pause{500};  // After each failed attempt.
  std::chrono::milliseconds longest_pause{1500};
  std::chrono::milliseconds server_start{500};  // From starting the server to looking for its ready event.
  std::chrono::milliseconds server_ready{10000};
  std::chrono::milliseconds free_pipe{10000};
  std::chrono::milliseconds handshake{10000};
};

// The link to the server: connects, reconnects, carries requests and hands notifications to the derived class. It must
// be owned by a std::shared_ptr. Every operation may be called on any thread, by many at once.
class CHXPrivateAPI : public std::enable_shared_from_this<CHXPrivateAPI> {
 public:
  virtual ~CHXPrivateAPI();

  // Finds or starts the server and connects, in up to five attempts; returns at once when the link is up. A caller that
  // waited for another caller's attempts, and saw them fail, fails with them: so no caller waits for more than the
  // attempts in progress and its own. After a version mismatch the link is closed for good.
  eTransportStatus Connect();

  // Fails every waiting caller and calls no OnServerConnectionLost. A link that is up, or being connected, is closed
  // for good; one that had already broken stays as it is, so a later request connects again. Waits for neither the
  // server nor another caller. Always TRANSPORT_OK.
  eTransportStatus Disconnect();

  bool IsConnected() const;

  // Counts the connections made so far. It goes up before OnServerConnected runs for a new one.
  uint64_t ConnectionNumber() const;

  // Sends the request, after connecting if the link is down, and waits for the answer. The result is the link's failure
  // or else the server's result, whose error text is then in `response`.
  HRESULT ExecuteRequest(uint32_t target, const CRequest& request, CResponse& response) {
    return ExecuteRequestUntil(target, request, response, kNoDeadline);
  }

  // Gives up with HXAPI_WAIT_ERROR when no answer has come by the deadline. A later one is dropped.
  HRESULT ExecuteRequestUntil(uint32_t target, const CRequest& request, CResponse& response, Deadline deadline);

  // ExecuteRequest with the link's status kept apart from `response.Result`. `connection_number` gets the
  // ConnectionNumber of the connection that carried the request.
  eTransportStatus SendAndWait(uint32_t target, const CRequest& request, CResponse& response,
                               uint64_t* connection_number = nullptr, Deadline deadline = kNoDeadline);

  // Sends a request whose answer nobody waits for. It never connects, nor waits for a connect: while the link is down
  // the status is TRANSPORT_NOT_CONNECTED.
  eTransportStatus Send(uint32_t target, const CRequest& request);

  bool IsNotificationThread() const { return notification_thread_.IsCurrent(); }

 protected:
  // Starts the notification thread. Does not connect.
  explicit CHXPrivateAPI(const LinkTimings& timings = {});

  // Ends both threads; queued notifications are dropped. The derived destructor must call it first, because until then
  // the read thread may call OnServerConnectionLost. It may run on the notification thread.
  void Shutdown();

  // Queues a notification for OnNotification. False after Shutdown.
  bool QueueNotification(std::shared_ptr<CNotification> notification);

  // The same for notifications that arrived together, in order; `notifications` is empty afterwards.
  bool QueueNotifications(std::vector<std::shared_ptr<CNotification>>& notifications);

  // On the notification thread, one at a time and in order, with no lock of the link held. The object stays alive
  // throughout, whatever references are dropped meanwhile. An exception is logged and goes no further.
  virtual void OnNotification(const std::shared_ptr<CNotification>& notification) = 0;

  // On the connecting thread, under the connect lock, at the end of each successful connect. Requests made from here
  // use the new connection and never start another connect. Those of other threads wait until this returns, so it must
  // not take a lock that a caller may hold over a request.
  virtual void OnServerConnected() = 0;

  // On the read thread when a connection breaks: after the link shows as down, and before the waiting callers fail. It
  // must not wait, send or take a reference to this object.
  virtual void OnServerConnectionLost() {}

 private:
  // The notifications that arrived together, in order, with the object that receives them: a stream costs the two
  // threads one reference to that object for each batch, not one for each notification.
  struct NotificationBatch {
    std::weak_ptr<CHXPrivateAPI> receiver;
    std::vector<std::shared_ptr<CNotification>> notifications;
  };
  using NotificationQueue = CWaitableQueue<NotificationBatch>;

  struct State {
    std::shared_ptr<CConnection> connection;  // The latest one, open or not.
    uint64_t connection_number = 0;
    DWORD connecting_thread = 0;

    bool IsOpen() const;
    bool IsReady() const;  // For a request of the calling thread.
  };
  class ConnectingScope;

  static void NotificationThreadProc(NotificationQueue& queue);

  State GetState() const;
  eTransportStatus ConnectInAttempts();
  eTransportStatus ConnectOnce();
  eTransportStatus EnsureServerRuns();
  eTransportStatus OpenConnection();
  eTransportStatus Activate(std::shared_ptr<CConnection> connection);
  void CloseForGood();

  // False when the link was closed for good meanwhile.
  bool Pause(std::chrono::milliseconds duration) const;

  const LinkTimings timings_;
  std::atomic<uint32_t> request_counter_ = 0;

  // Both are set once, for good. The event ends every wait of a connect in progress.
  std::atomic<bool> closed_ = false;
  const com::Handle close_event_;

  com::Mutex connect_mutex_;  // Held over a whole Connect. Guards random_ and last_connect_.
  std::mt19937 random_;
  eTransportStatus last_connect_ = TRANSPORT_OK;  // How the latest Connect that made attempts ended.
  std::atomic<uint64_t> connects_ended_ = 0;      // Those Connects, counted as they end.

  mutable com::Mutex state_mutex_;  // Guards state_; never held over a wait.
  State state_;

  // Shared with the thread, which outlives this object when it is the one that drops the last reference.
  const std::shared_ptr<NotificationQueue> notifications_;
  const CThread notification_thread_;
};

}  // namespace qv
