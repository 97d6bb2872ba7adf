#include "support/footprint.h"

#include <windows.h>
// After windows.h.
#include <psapi.h>
#include <tlhelp32.h>
#include <winternl.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "com/handle.h"
#include "link/deadline.h"
#include "support/stand_in_server.h"

namespace {

constexpr NTSTATUS kBufferTooSmall = NTSTATUS(0xC0000004);

size_t PrivateBytes() {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                            sizeof counters)) {
    throw std::runtime_error("No memory counters");
  }
  // Wine gives the private bytes only as the page file's usage, which Windows makes the same.
  return std::max(counters.PrivateUsage, counters.PagefileUsage);
}

}  // namespace

size_t ThreadCount() {
  const com::Handle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  THREADENTRY32 entry{};
  entry.dwSize = sizeof entry;
  size_t count = 0;
  for (BOOL more = Thread32First(snapshot.get(), &entry); more; more = Thread32Next(snapshot.get(), &entry)) {
    count += entry.th32OwnerProcessID == GetCurrentProcessId();
  }
  return count;
}

namespace {

size_t Handles() {
  std::vector<uint8_t> buffer(1 << 20);
  for (;;) {
    ULONG needed = 0;
    const NTSTATUS status =
        NtQuerySystemInformation(SystemHandleInformation, buffer.data(), ULONG(buffer.size()), &needed);
    if (status == kBufferTooSmall) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (status != 0) throw std::runtime_error("No list of handles");
    break;
  }
  const auto& information = *reinterpret_cast<const SYSTEM_HANDLE_INFORMATION*>(buffer.data());
  const std::span entries(information.Handle, information.Count);
  return size_t(std::ranges::count(entries, ULONG(GetCurrentProcessId()), &SYSTEM_HANDLE_ENTRY::OwnerPid));
}

}  // namespace

Footprint MeasureFootprint() {
  // Handles first: the snapshot of threads takes one for a moment.
  const size_t handles = Handles();
  return {PrivateBytes(), ThreadCount(), handles};
}

Footprint SettledFootprint(const Footprint& before) {
  const auto deadline = qv::DeadlineAfter(kTestPatience);
  for (;;) {
    const Footprint now = MeasureFootprint();
    if ((now.threads <= before.threads && now.handles <= before.handles) ||
        std::chrono::steady_clock::now() > deadline) {
      return now;
    }
    std::this_thread::yield();
  }
}

std::ostream& operator<<(std::ostream& stream, const Footprint& footprint) {
  return stream << footprint.private_bytes / 1024 << " KiB, " << footprint.threads << " threads, " << footprint.handles
                << " handles";
}
