#pragma once

#include <atomic>

namespace com {

// While one of these exists, the module does not offer itself for unloading.
class ModuleLock {
 public:
  ModuleLock() { Acquire(); }
  ModuleLock(const ModuleLock&) : ModuleLock() {}
  ModuleLock& operator=(const ModuleLock&) = default;
  ~ModuleLock() { Release(); }

  // For a client's IClassFactory::LockServer, which no object owns.
  static void Acquire() { ++count_; }
  static void Release() { --count_; }

  static long Count() { return count_; }

 private:
  static inline std::atomic<long> count_ = 0;
};

}  // namespace com
