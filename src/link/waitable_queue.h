#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "com/sync.h"

namespace qv {

// An unbounded first-in, first-out queue between threads.
template <typename T>
class CWaitableQueue {
 public:
  // False, with nothing queued, once the queue is stopped.
  bool Push(T item) {
    {
      std::lock_guard lock(mutex_);
      if (stopped_) return false;
      items_.push_back(std::move(item));
    }
    signal_.notify_all();
    return true;
  }

  // Waits for the oldest item. Gives nothing once the queue is stopped, even if items remain.
  std::optional<T> Pop() {
    std::unique_lock lock(mutex_);
    signal_.wait(lock, [this] { return stopped_ || !items_.empty(); });
    if (stopped_) return std::nullopt;
    std::optional<T> item(std::move(items_.front()));
    items_.pop_front();
    return item;
  }

  void Stop() {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    signal_.notify_all();
  }

 private:
  com::Mutex mutex_;  // Guards items_ and stopped_.
  com::Condition signal_;
  std::deque<T> items_;
  bool stopped_ = false;
};

}  // namespace qv
