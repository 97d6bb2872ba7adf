#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "com/sync.h"
#include "link/deadline.h"

namespace qv {

class CResponse;

enum eWaitError {
  WaitSuccess = 0,
  WaitAbandoned = 1,  // The deadline passed.
  WaitAbort = 2,      // The connection ended.
};

class WaitErrorCategory final : public std::error_category {
 public:
  static const WaitErrorCategory& Instance();

  const char* name() const noexcept override { return "WaitError"; }
  std::string message(int value) const override;
};

// Where the read thread of one connection meets the callers that wait for its responses. For any thread.
class CResponseStore {
 public:
  // Announces a wait, before the request is sent. WaitUntil or Forget must follow.
  void Await(uint32_t id);
  void Forget(uint32_t id);

  // Whether any announced wait still lacks its response.
  bool IsAwaiting() const;

  // Drops the response unless the id still awaits one. A null response stands for an answer that could not be read.
  void Deliver(uint32_t id, std::shared_ptr<CResponse> response);

  // Whatever the outcome, the id is forgotten afterwards. An abort wins over a response that is already there.
  bool WaitUntil(uint32_t id, std::shared_ptr<CResponse>& response, Deadline deadline, std::error_code& error);

  // Fails every present and future wait. There is no way back: the next connection has its own store.
  void Abort();

 private:
  mutable com::Mutex mutex_;  // Guards responses_ and aborted_.
  com::Condition signal_;
  std::map<uint32_t, std::optional<std::shared_ptr<CResponse>>> responses_;  // By awaited id; empty until delivered.
  bool aborted_ = false;
};

}  // namespace qv
