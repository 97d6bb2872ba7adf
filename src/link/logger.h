#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "com/sync.h"

namespace qv {

// The levels of the library's own lines. A lower number is more severe.
inline constexpr int32_t kLogFailure = 1;
inline constexpr int32_t kLogPipeFailure = 2;
inline constexpr int32_t kLogTraffic = 4;

enum eLogCategory : uint32_t {
  LOG_CATEGORY_TELVO = 1,
  LOG_CATEGORY_FILESERVER = 2,
  LOG_CATEGORY_CLIENT = 4,
  LOG_CATEGORY_TARGET = 8,
  LOG_CATEGORY_CLIENT_CONTROLLER = 16,
  LOG_CATEGORY_TARGET_CONTROLLER = 32,
  LOG_CATEGORY_SERVICE = 64,
  LOG_CATEGORY_EVENTNOTIFY = 128,
  LOG_CATEGORY_API = 256,
  LOG_CATEGORY_RESPONSE = 512,
  LOG_CATEGORY_FSD = 1024,
  LOG_CATEGORY_COREFILE = 2048,
};

const wchar_t* GetLogCategoryName(uint32_t category);

class ILogSink {
 public:
  virtual ~ILogSink() = default;

  // Gets whole lines, one at a time, under the logger's lock: it must not log.
  virtual void Write(const std::wstring& line) = 0;

  int32_t MaxLevel = kLogTraffic;
  bool Enabled = true;
};

// The process-wide logger; any thread may use it. The library itself adds no sink and leaves the threshold alone, so
// it writes no output.
class CLogger {
 public:
  static CLogger& Instance();

  // Lines above the threshold are not worth building.
  bool Accepts(int32_t level) const { return level <= threshold_.load(std::memory_order_relaxed); }
  void SetThreshold(int32_t level) { threshold_ = level; }

  void AddSink(std::unique_ptr<ILogSink> sink);

  // Writes the calling thread's id and the seconds since the logger was created.
  std::wostream& WritePrefix(std::wostream& stream) const;

  void Write(int32_t level, const std::wstring& line);

 private:
  CLogger();

  com::Mutex mutex_;  // Guards sinks_ and serialises their calls.
  std::vector<std::unique_ptr<ILogSink>> sinks_;
  std::atomic<int32_t> threshold_ = kLogPipeFailure;
  int64_t start_count_ = 0;
  int64_t frequency_ = 0;
};

// One line in the making. It starts with the prefix and the category, and goes to the logger when it is destroyed.
class CLogLine : public std::wostringstream {
 public:
  explicit CLogLine(int32_t level, eLogCategory category = LOG_CATEGORY_API);
  ~CLogLine() override;

 private:
  int32_t level_;
};

// Logs the parts as one line. Guard parts that are costly to compute with CLogger::Accepts.
template <typename... Parts>
void Log(int32_t level, const Parts&... parts) noexcept {
  if (!CLogger::Instance().Accepts(level)) return;
  try {
    CLogLine line(level);
    (line << ... << parts);
  } catch (...) {
    // A line that cannot be built must not fail the operation that it describes.
  }
}

// Runs `work` where an exception has no caller to go to: a standard one is logged, any other is ignored. False when it
// threw.
template <typename Work>
bool RunAndLogException(Work&& work) noexcept {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    Log(kLogFailure, error.what());
    return false;
  } catch (...) {
    return false;
  }
}

}  // namespace qv
