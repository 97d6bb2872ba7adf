#pragma once

#include <atomic>
#include <mutex>
#include <vector>

#include "com/sync.h"

namespace qv {

// An unbounded first-in, first-out queue between threads. Items are handed over in batches: what arrived together is
// queued with one wake-up, and the consumer takes whatever is there at once, so that a stream of items costs neither a
// wake-up nor a wait for each. The two sides swap their vectors, which therefore stop allocating once they are large
// enough.
template <typename T>
class CWaitableQueue {
 public:
  // Moves the items to the end of the queue, in order; false, with nothing queued, once the queue is stopped. `items`
  // is empty afterwards in either case.
  bool Push(std::vector<T>& items) {
    bool queued = false;
    {
      std::lock_guard lock(mutex_);
      if (!stopped_) {
        if (items_.empty()) {
          items_.swap(items);
        } else {
          for (T& item : items) items_.push_back(std::move(item));
        }
        queued = true;
      }
    }
    items.clear();
    if (queued) signal_.notify_all();
    return queued;
  }

  // Waits for items and moves all of them into `taken`, which must be empty, oldest first. False, with nothing taken,
  // once the queue is stopped, even if items remain; a consumer also asks IsStopped before each item that it took.
  bool PopAll(std::vector<T>& taken) {
    std::unique_lock lock(mutex_);
    signal_.wait(lock, [this] { return stopped_ || !items_.empty(); });
    if (stopped_) return false;
    items_.swap(taken);
    return true;
  }

  bool IsStopped() const { return stopped_; }

  void Stop() {
    {
      std::lock_guard lock(mutex_);
      stopped_ = true;
    }
    signal_.notify_all();
  }

 private:
  com::Mutex mutex_;  // Guards items_, and the setting of stopped_.
  com::Condition signal_;
  std::vector<T> items_;
  std::atomic<bool> stopped_ = false;
};

}  // namespace qv
