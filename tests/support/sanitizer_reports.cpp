#include "support/sanitizer_reports.h"

#include "support/report_buffer.h"

namespace report {
namespace {

// Thread 7 is the main thread, and 8 was started by it.
const std::vector<ThreadRow> kThreads = {{7, 0xFFFFFF, 0x1007, 0x51, 0x61}, {8, 7, 0x1008, 0x52, 0x62}};
const std::vector<StackRow> kStacks = {{0x51, {0xA1, 0xA2}}, {0x52, {0xB1}}, {0x53, {}}};
const std::vector<StringRow> kStrings = {
    {0x61, "main"}, {0x62, "worker"}, {0x63, "memcpy"}, {0x64, "2 32 8 3 abc 64 16 1 b"}, {0x65, "src/a.c"}};

Bytes WithTables(uint32_t kind, const Block& body) {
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

std::vector<Bytes> OneOfEveryKind() {
  return {
      WithTables(1,
                 std::move(Body(1072, -42, "stack-overflow", 7).Put<uint64_t>(1032, 0x10).Put<uint64_t>(1064, 0x52))),
      WithTables(2, std::move(Body(1088, 40, "SEGV", 8)
                                  .Put<uint64_t>(1032, 0xDEAD)
                                  .Put<uint64_t>(1040, 0xA1)
                                  .Put<uint64_t>(1048, 0x7F00)
                                  .Put<uint64_t>(1056, 0x7E00)
                                  .Put<int32_t>(1072, 11)
                                  .Put<uint32_t>(1076, 1)
                                  .Put<uint8_t>(1080, 1))),
      WithTables(3, std::move(Body(1104, 30, "double-free", 8).Put<uint64_t>(1032, 0x52).Put(1040, kHeap.Build()))),
      WithTables(4, std::move(Body(1112).Put<uint64_t>(1032, 0x51).Put(1040, kHeap.Build()).Put<uint64_t>(1104, 24))),
      WithTables(5, std::move(Body(1408).Put<uint64_t>(1032, 0x51).Put(1040, OnStack(0xAAAA, 8, 0x20, 0xBB, 4, 0x64)))),
      WithTables(6, std::move(Body(1112)
                                  .Put<uint64_t>(1032, 0x52)
                                  .Put(1040, kHeap.Build())
                                  .Put<uint32_t>(1104, 2)
                                  .Put<uint32_t>(1108, 3))),
      WithTables(7, std::move(Body(1408).Put<uint64_t>(1032, 0x51).Put(1040, FourGlobals()))),
      WithTables(8, std::move(Body(1408).Put<uint64_t>(1032, 0x52).Put(1040, Shadow(0x8888, 2, 0xF9)))),
      WithTables(9, std::move(Body(1800)
                                  .Put<uint64_t>(1032, 0x51)
                                  .Put<uint64_t>(1040, 3)
                                  .Put<uint64_t>(1048, 4)
                                  .Put(1056, FourGlobals())
                                  .Put(1424, Shadow(0x8888, 2, 0xF9))
                                  .Put<uint64_t>(1792, 0x63))),
      WithTables(10, std::move(Body(1416).Put<uint64_t>(1032, 0x52).Put(1040, OnHeap(kHeap)).Put<uint64_t>(1408, 16))),
      WithTables(11, std::move(Body(1072)
                                   .Put<uint64_t>(1032, 0x51)
                                   .Put<uint64_t>(1040, 0x100)
                                   .Put<uint64_t>(1048, 0x200)
                                   .Put<uint64_t>(1056, 0x140)
                                   .Put<uint64_t>(1064, 0x180))),
      WithTables(13, std::move(Body(1792).Put<uint64_t>(1032, 0x52).Put(1056, OnHeap(kHeap)).Put(1424, Wild(0x2)))),
      WithTables(14, std::move(Body(1448)
                                   .Put(1032, OnStack(0x10, 7, 0, 0, 0, 0x64))
                                   .Put<uint64_t>(1400, 0x51)
                                   .Put<uint64_t>(1432, 0x63)
                                   .Put<uint8_t>(1440, 1))),
  };
}

}  // namespace report
