#include "link/response_store.h"

#include <algorithm>
#include <mutex>

namespace qv {

const WaitErrorCategory& WaitErrorCategory::Instance() {
  static const WaitErrorCategory category;
  return category;
}

std::string WaitErrorCategory::message(int value) const {
  switch (value) {
    case WaitSuccess:
      return "WaitSuccess";
    case WaitAbandoned:
      return "WaitAbandoned";
    case WaitAbort:
      return "WaitAbort";
    default:
      return "WaitUnknown";
  }
}

void CResponseStore::Await(uint32_t id) {
  std::lock_guard lock(mutex_);
  responses_.try_emplace(id);
}

void CResponseStore::Forget(uint32_t id) {
  std::lock_guard lock(mutex_);
  responses_.erase(id);
}

bool CResponseStore::IsAwaiting() const {
  std::lock_guard lock(mutex_);
  return std::ranges::any_of(responses_, [](const auto& entry) { return !entry.second.has_value(); });
}

void CResponseStore::Deliver(uint32_t id, std::shared_ptr<CResponse> response) {
  {
    std::lock_guard lock(mutex_);
    const auto entry = responses_.find(id);
    if (entry == responses_.end() || entry->second.has_value()) return;
    entry->second.emplace(std::move(response));
  }
  signal_.notify_all();
}

bool CResponseStore::WaitUntil(uint32_t id, std::shared_ptr<CResponse>& response, Deadline deadline,
                               std::error_code& error) {
  std::unique_lock lock(mutex_);
  const auto entry = responses_.try_emplace(id).first;
  signal_.wait_until(lock, deadline, [&] { return aborted_ || entry->second.has_value(); });

  auto delivered = std::move(entry->second);
  responses_.erase(entry);
  if (aborted_ || !delivered) {
    error.assign(aborted_ ? WaitAbort : WaitAbandoned, WaitErrorCategory::Instance());
    return false;
  }
  response = std::move(*delivered);
  return true;
}

void CResponseStore::Abort() {
  {
    std::lock_guard lock(mutex_);
    aborted_ = true;
  }
  signal_.notify_all();
}

}  // namespace qv
