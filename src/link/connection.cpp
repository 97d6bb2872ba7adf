#include "link/connection.h"

#include "link/logger.h"
#include "link/message_factories.h"
#include "link/notification.h"
#include "link/request.h"
#include "link/response.h"
#include "link/wire/codec.h"

namespace qv {
namespace {

constexpr uint32_t kRequestIdMask = 0x7FFFFFFF;
constexpr uint32_t kResponseKind = 0;
constexpr uint32_t kNotificationKind = 1;

void LogSent(const MessageHeader& header, const CRequest& request) {
  if (!CLogger::Instance().Accepts(kLogTraffic)) return;
  Log(kLogTraffic, L"SENT: ", request.GetName());
  Log(kLogTraffic, std::hex, L" cmd:=0x", header.cmd, L" tgt:=0x", header.tgt, L" id:=0x", header.id);
  RunAndLogException([&] { Log(kLogTraffic, request.ToText()); });
}

}  // namespace

void CConnection::StartReadThread() {
  read_thread_ = CThread([this] { ReadThreadProc(); });
}

void CConnection::Close() {
  channel_.Abort();
  WaitForEnd();
}

eTransportStatus CConnection::SendRequest(uint32_t target, const CRequest& request, uint32_t& id,
                                          bool expect_response) {
  if (!channel_.BeginWrite()) return TRANSPORT_WAIT_ERROR;
  // Drawn under the write lock, so that ids go out in increasing order.
  id = ++request_counter_ & kRequestIdMask;

  bool built = false;
  RunAndLogException([&] {
    const MessageHeader header{request.GetCommandId(), target, id};
    if (!channel_.WriteBytes(&header, sizeof header) || !request.Write(channel_)) return;
    LogSent(header, request);
    if (expect_response) responses_.Await(id);
    built = true;
  });
  if (!built) {
    channel_.CancelWrite();
    return TRANSPORT_WRITE_ERROR;
  }

  if (channel_.EndWrite()) return TRANSPORT_OK;
  responses_.Forget(id);
  return TRANSPORT_WRITE_ERROR;
}

eTransportStatus CConnection::WaitForResponseUntil(CResponse& response, uint32_t id, Deadline deadline) {
  std::shared_ptr<CResponse> received;
  std::error_code error;
  if (!responses_.WaitUntil(id, received, deadline, error)) return TRANSPORT_WAIT_ERROR;
  if (!received) return TRANSPORT_INVALID_RESPONSE_TYPE;
  if (received->Result == 0) {
    return response.TakeFrom(std::move(received)) ? TRANSPORT_OK : TRANSPORT_INVALID_RESPONSE_TYPE;
  }
  response.Result = received->Result;
  response.ErrorText = std::move(received->ErrorText);
  return TRANSPORT_OK;
}

void CConnection::ReadThreadProc() {
  Log(kLogTraffic, L"Started read thread 0x", std::hex, GetCurrentThreadId());
  bool goes_on = true;
  for (;;) {
    // A burst of notifications goes to the notification thread in one piece, and none waits while this one waits.
    if (!channel_.HasWholeFrame()) HandOnNotifications();
    if (!goes_on || !channel_.BeginRead()) break;
    // Readers report bad input by their result, so an exception is a lack of memory. The message is lost then, and
    // only the end of the connection can release a caller that waits for it.
    if (!RunAndLogException([&] { goes_on = ReadMessage(); })) goes_on = false;
    channel_.EndRead();
  }
  const DWORD error = GetLastError();
  HandOnNotifications();
  Log(kLogTraffic, L"Exited read thread 0x", std::hex, GetCurrentThreadId(), L" LastError: ", std::dec, error);

  // The link is down before anybody hears of it, so that an immediate retry reconnects.
  channel_.Abort();
  RunAndLogException(listener_.on_ended);
  responses_.Abort();
  channel_.Close();
}

bool CConnection::ReadMessage() {
  uint32_t kind = 0;
  if (!ReadField(channel_, kind)) return false;
  if (kind == kResponseKind) {
    // What arrived before an answer is queued before its caller goes on.
    HandOnNotifications();
    return ReadResponse() || FailUnreadableResponse();
  }
  if (kind == kNotificationKind) ReadNotification();
  return true;
}

bool CConnection::ReadResponse() {
  uint32_t type_id = 0;
  if (!ReadField(channel_, type_id)) {
    Log(kLogFailure, L"Failed to read ", sizeof type_id, L" bytes from IPC.");
    return false;
  }
  std::shared_ptr<CResponse> response = CreateResponse(type_id);
  if (!response) {
    Log(kLogFailure, L"Un-identified response type ", TypeIdText(type_id));
    return false;
  }
  if (!response->Read(channel_)) return false;
  Log(kLogTraffic, L"RECV: ", response->GetName());
  const uint32_t id = response->RequestId;
  responses_.Deliver(id, std::move(response));
  return true;
}

bool CConnection::FailUnreadableResponse() {
  channel_.RestartRead();
  uint32_t kind_and_type_id[2];
  CResponse envelope;
  if (channel_.ReadBytes(kind_and_type_id, sizeof kind_and_type_id) && envelope.Read(channel_)) {
    responses_.Deliver(envelope.RequestId, nullptr);
    return true;
  }
  // Without the request id there is no telling whose answer this was, and that caller would wait for ever.
  return !responses_.IsAwaiting();
}

void CConnection::ReadNotification() {
  uint32_t type_id = 0;
  if (!ReadField(channel_, type_id)) return;
  std::shared_ptr<CNotification> notification = CreateNotification(type_id);
  if (notification && notification->Read(channel_)) arrived_.push_back(std::move(notification));
}

void CConnection::HandOnNotifications() {
  if (arrived_.empty()) return;
  RunAndLogException([&] { listener_.on_notifications(arrived_); });
  arrived_.clear();
}

}  // namespace qv
