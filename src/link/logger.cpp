/*
 * Builds each log line in a CLogLine and hands it to the sinks when that object is destroyed. The
 * constructor writes the prefix and the category, the caller streams the rest, and the destructor
 * passes the text to CLogger::Write. One mutex covers both the sink list and the calls into the
 * sinks.
 */
#include "link/logger.h"

#include <windows.h>

#include <bit>
#include <iomanip>
#include <iterator>
#include <mutex>

namespace qv {

const wchar_t* GetLogCategoryName(uint32_t category) {
  static constexpr const wchar_t* kNamesByBit[] = {
      L"TELVO",       L"FILESERVER", L"CLIENT",   L"TARGET", L"CLIENT_CONTROLLER", L"TARGET_CONTROLLER", L"SERVICE",
      L"EVENTNOTIFY", L"API",        L"RESPONSE", L"FSD",    L"COREFILE"};
  // The names stand in bit order: 16 has four trailing zeros and gives CLIENT_CONTROLLER, while 0
  // or a combination such as 3 gives UNKNOWN_CATEGORY.
  const size_t bit = std::countr_zero(category);
  return std::has_single_bit(category) && bit < std::size(kNamesByBit) ? kNamesByBit[bit] : L"UNKNOWN_CATEGORY";
}

CLogger& CLogger::Instance() {
  // Built on the first call, which is also when the seconds in the prefix start.
  static CLogger logger;
  return logger;
}

CLogger::CLogger() {
  LARGE_INTEGER value;
  if (QueryPerformanceCounter(&value)) start_count_ = value.QuadPart;
  if (QueryPerformanceFrequency(&value)) frequency_ = value.QuadPart;
}

void CLogger::AddSink(std::unique_ptr<ILogSink> sink) {
  std::lock_guard lock(mutex_);
  sinks_.push_back(std::move(sink));
}

std::wostream& CLogger::WritePrefix(std::wostream& stream) const {
  LARGE_INTEGER now;
  const bool has_clock = frequency_ != 0 && QueryPerformanceCounter(&now);
  const double seconds = has_clock ? static_cast<double>(now.QuadPart - start_count_) / frequency_ : 0;

  // A stream of its own, so that the caller's keeps its formatting.
  std::wostringstream prefix;
  prefix << L"0x" << std::hex << std::setfill(L'0') << std::setw(6) << GetCurrentThreadId() << L'\t';
  prefix << std::fixed << std::setprecision(16) << std::setfill(L' ') << std::setw(24) << seconds << L'\t';
  return stream << prefix.view();
}

void CLogger::Write(int32_t level, const std::wstring& line) {
  std::lock_guard lock(mutex_);
  for (const auto& sink : sinks_) {
    // The logger's own threshold is not checked here; Log does that before it builds a line.
    if (sink->Enabled && sink->MaxLevel >= level) sink->Write(line);
  }
}

CLogLine::CLogLine(int32_t level, eLogCategory category) : level_(level) {
  CLogger::Instance().WritePrefix(*this) << L"MSG\t" << GetLogCategoryName(category) << L' ';
}

CLogLine::~CLogLine() {
  try {
    CLogger::Instance().Write(level_, str());
  } catch (...) {
    // There is nowhere left to report a line that could not be written.
  }
}

}  // namespace qv
