/*
 * Supplies AddressSanitizer report buffers, one of every kind from the shared samples and one
 * built to invite repeated work, and passes bytes to the library's decoder.
 */
#include "fuzz/input_kinds.h"
#include "objects/sanitizer/report.h"
#include "support/report_buffer.h"
#include "support/sanitizer_reports.h"

namespace fuzz {

std::vector<Input> SanitizerReports() {
  using namespace report;
  std::vector<Input> reports;
  for (const Bytes& sample : OneOfEveryKind()) reports.push_back(sample);
  // A chain of threads that all have one long name.
  std::vector<ThreadRow> named_alike;
  // Row 1 points to 2, row 2 to 3, and row 64 ends the chain with 0xFFFFFF. All of them refer to
  // string 0x61, so copying the name for each thread would turn 2048 characters into 64 * 2048 =
  // 131072.
  for (uint32_t id = 1; id <= 64; ++id) named_alike.push_back({id, id == 64 ? 0xFFFFFF : id + 1, id, 0, 0x61});
  reports.push_back(Buffer(3, std::move(Body(1104).Put(1040, Heap{.alloc_thread = 1, .free_thread = 2}.Build())))
                        .Threads(named_alike)
                        .Stacks({})
                        .Strings({{0x61, std::string(2048, 'n')}})
                        .bytes());
  return reports;
}

bool ReadSanitizerReport(std::span<const uint8_t> bytes) {
  qv::asan::Report report;
  return qv::asan::DecodeReport(bytes.data(), bytes.size(), report);
}

}  // namespace fuzz
