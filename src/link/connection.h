#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/deadline.h"
#include "link/ipc_channel.h"
#include "link/response_store.h"
#include "link/thread.h"
#include "link/transport_status.h"

namespace qv {

class CNotification;
class CRequest;
class CResponse;

// The start of the body of every request.
struct MessageHeader {
  uint32_t cmd;
  uint32_t tgt;
  uint32_t id;
};
static_assert(sizeof(MessageHeader) == 12);

// One private pipe to the server, from its opening to its end, with its read thread and the callers that wait on it.
// It is never reopened, so a wait cannot outlive its connection or be confused by the next one.
class CConnection {
 public:
  // Both run on the read thread and must not wait for the server.
  struct Listener {
    // Gets the notifications that arrived together, in order, and may take them out of the vector. A notification is
    // held back only while the next frame is already at hand.
    std::function<void(std::vector<std::shared_ptr<CNotification>>&)> on_notifications;
    // Called once: after IsOpen has turned false, and before the waiting callers fail.
    std::function<void()> on_ended;
  };

  // `request_counter` runs on from one connection to the next; it must outlive this one.
  CConnection(std::atomic<uint32_t>& request_counter, Listener listener)
      : request_counter_(request_counter), listener_(std::move(listener)) {}
  ~CConnection() { Close(); }

  // These two come first, in this order, before other threads get at the connection.
  bool Open(const std::wstring& pipe_name, std::chrono::milliseconds timeout, HANDLE close_event) {
    return channel_.Open(pipe_name, timeout, close_event);
  }
  void StartReadThread();

  bool IsOpen() const { return channel_.IsOpen(); }

  // Ends the connection, and returns when the pipe is closed and every wait has been failed.
  void Close();

  // The same for a connection that is no longer open, but what had already arrived is still handed on.
  void WaitForEnd() const { read_thread_.Join(); }

  // When this succeeds and a response is expected, WaitForResponseUntil must follow. Otherwise the response is dropped.
  eTransportStatus SendRequest(uint32_t target, const CRequest& request, uint32_t& id, bool expect_response);

  // On TRANSPORT_OK, `response` holds either the payload or the server's result and error text.
  eTransportStatus WaitForResponseUntil(CResponse& response, uint32_t id, Deadline deadline);

 private:
  void ReadThreadProc();

  // False when the connection has to end.
  bool ReadMessage();
  bool FailUnreadableResponse();

  // False when the response cannot be read.
  bool ReadResponse();
  void ReadNotification();
  void HandOnNotifications();

  std::atomic<uint32_t>& request_counter_;
  const Listener listener_;
  CIPCChannel channel_;
  CResponseStore responses_;
  std::vector<std::shared_ptr<CNotification>> arrived_;  // For the read thread: read, and not yet handed on.
  CThread read_thread_;
};

}  // namespace qv
