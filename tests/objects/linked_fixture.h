// Process and thread objects made over a link to the stand-in server of the same process, as a target's methods would
// make them.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "idl/error_codes.h"
#include "link/private_api.h"
#include "objects/process/process.h"
#include "objects/thread/thread.h"
#include "support/library.h"
#include "support/stand_in_server.h"

inline testing::Matcher<HRESULT> Is(eErrorCode code) { return testing::Eq(static_cast<HRESULT>(code)); }

// A link without an event side.
class TestLink : public qv::CHXPrivateAPI {
 public:
  TestLink() : CHXPrivateAPI({.shortest_pause = {}, .longest_pause = {}, .server_start = {}}) {}
  ~TestLink() override { Shutdown(); }

 private:
  void OnNotification(const std::shared_ptr<qv::CNotification>&) override {}
  void OnServerConnected() override {}
};

class LinkedObjectTest : public testing::Test {
 protected:
  com::Ptr<CHXZVProcess> Process(uint32_t process_id, uint32_t handle) {
    return com::Make<CHXZVProcess>(qv::ProcessId{process_id}, handle, link);
  }
  com::Ptr<CHXZVThread> Thread(uint32_t process_id, uint32_t thread_id, uint32_t handle) {
    return com::Make<CHXZVThread>(qv::ProcessId{process_id}, qv::ThreadId{thread_id}, handle, link);
  }

  Apartment apartment;
  StandInServer server;
  std::shared_ptr<TestLink> link = std::make_shared<TestLink>();
};
