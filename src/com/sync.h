// Locks that make no kernel call unless they have to wait, and own no handle. They work with the standard lock guards.
#pragma once

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <mutex>

namespace com {

class Mutex {
 public:
  Mutex() = default;
  Mutex(const Mutex&) = delete;
  Mutex& operator=(const Mutex&) = delete;

  void lock() { AcquireSRWLockExclusive(&lock_); }
  bool try_lock() { return TryAcquireSRWLockExclusive(&lock_); }
  void unlock() { ReleaseSRWLockExclusive(&lock_); }

 private:
  friend class Condition;
  SRWLOCK lock_ = SRWLOCK_INIT;
};

class RecursiveMutex {
 public:
  RecursiveMutex() { InitializeCriticalSection(&section_); }
  RecursiveMutex(const RecursiveMutex&) = delete;
  RecursiveMutex& operator=(const RecursiveMutex&) = delete;
  ~RecursiveMutex() { DeleteCriticalSection(&section_); }

  void lock() { EnterCriticalSection(&section_); }
  bool try_lock() { return TryEnterCriticalSection(&section_); }
  void unlock() { LeaveCriticalSection(&section_); }

 private:
  CRITICAL_SECTION section_;
};

class Condition {
 public:
  Condition() = default;
  Condition(const Condition&) = delete;
  Condition& operator=(const Condition&) = delete;

  void notify_one() { WakeConditionVariable(&condition_); }
  void notify_all() { WakeAllConditionVariable(&condition_); }

  template <class Predicate>
  void wait(std::unique_lock<Mutex>& lock, Predicate done) {
    while (!done()) Sleep(lock, INFINITE);
  }

  // False when the deadline passed first. Changes of the wall clock do not move the deadline.
  template <class Predicate>
  bool wait_until(std::unique_lock<Mutex>& lock, std::chrono::steady_clock::time_point deadline, Predicate done) {
    while (!done()) {
      const auto now = std::chrono::steady_clock::now();
      if (now >= deadline) return false;
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now);
      Sleep(lock, static_cast<DWORD>(std::min<long long>(left.count(), INFINITE - 1)));
    }
    return true;
  }

 private:
  void Sleep(std::unique_lock<Mutex>& lock, DWORD milliseconds) {
    SleepConditionVariableSRW(&condition_, &lock.mutex()->lock_, milliseconds, 0);
  }

  CONDITION_VARIABLE condition_ = CONDITION_VARIABLE_INIT;
};

}  // namespace com
