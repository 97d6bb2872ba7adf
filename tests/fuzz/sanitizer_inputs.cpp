#include "fuzz/input_kinds.h"
#include "objects/sanitizer/report.h"
#include "support/report_buffer.h"

namespace fuzz {
namespace {

using namespace report;

// Thread 7 is the main thread, and 8 was started by it; every reference of the samples resolves.
const std::vector<ThreadRow> kThreads = {{7, 0xFFFFFF, 0x1007, 0x51, 0x61}, {8, 7, 0x1008, 0x52, 0x62}};
const std::vector<StackRow> kStacks = {{0x51, {0xA1, 0xA2}}, {0x52, {0xB1}}, {0x53, {}}};
const std::vector<StringRow> kStrings = {
    {0x61, "main"}, {0x62, "worker"}, {0x63, "memcpy"}, {0x64, "2 32 8 3 abc 64 16 1 b"}, {0x65, "src/a.c"}};

Input WithTables(uint32_t kind, const Block& body) {
  return Buffer(kind, body).Threads(kThreads).Stacks(kStacks).Strings(kStrings).bytes();
}

Block FourGlobals() {
  std::vector<Global> globals;
  for (uint64_t i = 0; i < 4; ++i) {
    globals.push_back({.begin = 0x1000 + i,
                       .size = 0x10,
                       .size_with_redzone = 0x40,
                       .name = 0x61 + i,
                       .module_name = 0x63,
                       .source_file = 0x65,
                       .line = 10,
                       .column = 2,
                       .has_source_location = uint8_t(i % 2)});
  }
  return Globals(0x5555, 8, globals, {0x51, 0x52, 0x53, 0x51}, 4);
}

const Heap kHeap{.address = 0xABC0,
                 .alloc_thread = 8,
                 .free_thread = 7,
                 .alloc_stack = 0x51,
                 .free_stack = 0x52,
                 .bad_address = 0xABC8,
                 .offset = 8,
                 .chunk_begin = 0xABC0,
                 .chunk_size = 0x40,
                 .access_type = 1,
                 .alloc_type = 3};

}  // namespace

std::vector<Input> SanitizerReports() {
  // A chain of threads that all have one long name.
  std::vector<ThreadRow> named_alike;
  for (uint32_t id = 1; id <= 64; ++id) named_alike.push_back({id, id == 64 ? 0xFFFFFF : id + 1, id, 0, 0x61});
  const Input alike = Buffer(3, std::move(Body(1104).Put(1040, Heap{.alloc_thread = 1, .free_thread = 2}.Build())))
                          .Threads(named_alike)
                          .Stacks({})
                          .Strings({{0x61, std::string(2048, 'n')}})
                          .bytes();
  return {
      WithTables(1,
                 std::move(Body(1072, -42, "stack-overflow", 7).Put<uint64_t>(1032, 0x10).Put<uint64_t>(1064, 0x52))),
      WithTables(3, std::move(Body(1104, 30, "double-free", 8).Put<uint64_t>(1032, 0x52).Put(1040, kHeap.Build()))),
      WithTables(5, std::move(Body(1408).Put<uint64_t>(1032, 0x51).Put(1040, OnStack(0xAAAA, 8, 0x20, 0xBB, 4, 0x64)))),
      WithTables(9, std::move(Body(1800)
                                  .Put<uint64_t>(1032, 0x51)
                                  .Put<uint64_t>(1040, 3)
                                  .Put<uint64_t>(1048, 4)
                                  .Put(1056, FourGlobals())
                                  .Put(1424, Shadow(0x8888, 2, 0xF9))
                                  .Put<uint64_t>(1792, 0x63))),
      WithTables(13, std::move(Body(1792).Put<uint64_t>(1032, 0x52).Put(1056, OnHeap(kHeap)).Put(1424, Wild(0x2)))),
      WithTables(14, std::move(Body(1448)
                                   .Put(1032, OnStack(0x10, 7, 0, 0, 0, 0x64))
                                   .Put<uint64_t>(1400, 0x51)
                                   .Put<uint64_t>(1432, 0x63)
                                   .Put<uint8_t>(1440, 1))),
      alike,
  };
}

bool ReadSanitizerReport(std::span<const uint8_t> bytes) {
  qv::asan::Report report;
  return qv::asan::DecodeReport(bytes.data(), bytes.size(), report);
}

}  // namespace fuzz
