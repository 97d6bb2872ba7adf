/*
 * Supplies the link tests with a link and a server for it to talk to. TestLink passes the virtual
 * callbacks of CHXPrivateAPI on to functions that a test can replace, and LinkTest pairs one such
 * link with a StandInServer.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <memory>

#include "idl/error_codes.h"
#include "link/message_factories.h"
#include "link/notification.h"
#include "link/private_api.h"
#include "messages/responses/power.h"
#include "support/results.h"
#include "support/stand_in_server.h"

namespace qv {

inline constexpr uint32_t kPowerStatus = 0x463E6016;      // No fields; answered with one u32.
inline constexpr uint32_t kConnectEvent = 0x342EB5AF;     // No payload.
inline constexpr uint32_t kCommsDisconnect = 0x5C8D5ACE;  // No payload.

// Retries follow each other at once; the handshake timeout keeps its default.
inline constexpr LinkTimings kNoPauses{.shortest_pause = {}, .longest_pause = {}, .server_start = {}};

// The link with callbacks that a test sets, before it connects.
class TestLink : public CHXPrivateAPI {
 public:
  explicit TestLink(const LinkTimings& timings = kNoPauses) : CHXPrivateAPI(timings) {}
  ~TestLink() override {
    // Has to happen here, while the callback members still exist. By the time the base class
    // destructor runs they are gone.
    Shutdown();
    on_destroyed();
  }

  using CHXPrivateAPI::QueueNotification;

  // Asks for a target's power status.
  HRESULT Call(uint32_t target, uint32_t* status = nullptr) {
    CPowerStatusResponse response;
    const HRESULT result = ExecuteRequest(target, CPowerStatusRequest{}, response);
    if (status) *status = response.Status;
    return result;
  }
  // The caller's status must outlive the call. A future from std::async waits in its destructor,
  // so dropping it blocks until Call returns.
  std::future<HRESULT> CallAsync(uint32_t target, uint32_t* status = nullptr) {
    return std::async(std::launch::async, [=, this] { return Call(target, status); });
  }

  std::function<void(const CNotification&)> on_notification = [](const CNotification&) {};
  std::function<void()> on_connected = [] {};
  std::function<void()> on_lost = [] {};
  std::function<void()> on_destroyed = [] {};
  std::atomic<int> losses = 0;

 private:
  void OnNotification(const std::shared_ptr<CNotification>& notification) override { on_notification(*notification); }
  void OnServerConnected() override { on_connected(); }
  void OnServerConnectionLost() override {
    // Counted first, so that on_lost already sees the new number.
    ++losses;
    on_lost();
  }
};

class LinkTest : public testing::Test {
 protected:
  // Checks that a call goes through, on the connection with this number.
  void ExpectWorkingConnection(size_t number) {
    server.Expect(kPowerStatus, 99).Reply(Bytes().U32(1));
    EXPECT_EQ(S_OK, link->Call(99));
    EXPECT_EQ(number, link->ConnectionNumber());
  }

  // Declared before the link, so it is destroyed after it.
  StandInServer server;
  std::shared_ptr<TestLink> link = std::make_shared<TestLink>();
};

}  // namespace qv
