// The AddressSanitizer report decoder, over buffers laid out by hand.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "objects/sanitizer/report.h"
#include "support/report_buffer.h"

namespace {

using namespace report;
using qv::asan::Report;
using testing::ElementsAre;
using testing::IsNull;

// Thread 7 is the main thread; 8 was started by it and has no name.
const std::vector<ThreadRow> kThreads = {{7, 0xFFFFFF, 0x1007, 0x51, 0x61}, {8, 7, 0x1008, 0x52, 0}};
// Stack 0x53 exists but has no frames. It must decode to an empty stack, while an id that the
// table lacks, such as 0x77, gives a null one.
const std::vector<StackRow> kStacks = {{0x51, {0xA1, 0xA2}}, {0x52, {0xB1}}, {0x53, {}}};
// Bodies and threads refer to these texts by id. Ids from 0x64 up are left out on purpose by the
// tests that need a missing string.
const std::vector<StringRow> kStrings = {{0x61, "main"}, {0x62, "memcpy"}, {0x63, "use after free"}};

// A refused buffer becomes nullopt. Callers often pass the bytes of a temporary buffer and read
// the report later, so the decoded report has to own its data and must not point into the input.
std::optional<Report> Decode(const Bytes& bytes) {
  Report report;
  if (!qv::asan::DecodeReport(bytes.data(), bytes.size(), report)) return std::nullopt;
  return report;
}

// The buffer with the usual tables; it must decode.
Report DecodeWithTables(uint32_t kind, const Block& body) {
  // Threads, stacks and strings must be added in this order, because the decoder finds each table
  // by where the one before it ends. The exception stands in for ASSERT, which cannot be used in a
  // function that returns a value.
  const auto report = Decode(Buffer(kind, body).Threads(kThreads).Stacks(kStacks).Strings(kStrings).bytes());
  if (!report) throw std::runtime_error("the report did not decode");
  return *report;
}

template <class Error>
Error Details(const Report& report) {
  // The expectation logs the index of the alternative that is really there. On a mismatch std::get
  // then throws, which ends the test, so no caller reads a wrong error type.
  EXPECT_TRUE(std::holds_alternative<Error>(report.Details)) << report.Details.index();
  return std::get<Error>(report.Details);
}

// A thread's name as the report holds it, or "(none)".
std::wstring NameOf(const qv::asan::Thread& thread) { return thread->Name ? *thread->Name : L"(none)"; }

std::vector<uint64_t> Frames(const qv::asan::Stack& stack) {
  // The marker 0xDEAD keeps a null stack apart from one without frames; an empty list for both
  // would hide the difference.
  if (!stack) return {0xDEAD};
  return stack->Frames;
}

TEST(AsanDecoderTest, AStackOverflowHasItsHeadRegistersAndStack) {
  // The body has a common head with score, description and thread, and the fields of the error
  // itself start at offset 1032. Here five 8-byte values follow, so the fixed size is 1032 + 40 =
  // 1072.
  Block body = Body(1072, -42, "stack-overflow on address", 7);
  body.Put<uint64_t>(1032, 0x1111).Put<uint64_t>(1040, 0x2222).Put<uint64_t>(1048, 0x3333);
  body.Put<uint64_t>(1056, 0x4444).Put<uint64_t>(1064, 0x52);
  const Report report = DecodeWithTables(1, body);

  EXPECT_EQ(1u, report.Kind());
  EXPECT_EQ(kShadowOffset, report.ShadowOffset);
  EXPECT_EQ(kShadowGranularity, report.ShadowGranularity);
  const auto error = Details<qv::asan::StackOverflowError>(report);
  EXPECT_EQ(-42, error.ScarinessScore);
  EXPECT_EQ(L"stack-overflow on address", error.ScarinessDescription);
  // The body names thread 7, but the report gives the operating system's id for it, 0x1007, found
  // through the thread table.
  EXPECT_EQ(0x1007u, error.ThreadId);
  EXPECT_EQ(0x1111u, error.Address);
  EXPECT_EQ(0x2222u, error.Pc);
  EXPECT_EQ(0x3333u, error.Bp);
  EXPECT_EQ(0x4444u, error.Sp);
  // The raw stack id is kept beside the stack it resolves to. Id 0x52 has the single frame 0xB1.
  EXPECT_EQ(0x52u, error.StackId);
  EXPECT_THAT(Frames(error.CallStack), ElementsAre(0xB1));
}

TEST(AsanDecoderTest, AScarinessDescriptionWithoutNulTakesTheWholeField) {
  // The text fills all 1024 bytes of the field, so the decoder has to stop at the field's end and
  // not search for a NUL in the bytes behind it.
  const std::string text(1024, 'x');
  const Report report = DecodeWithTables(1, Body(1072, 1, text));
  EXPECT_EQ(std::wstring(1024, L'x'), Details<qv::asan::StackOverflowError>(report).ScarinessDescription);
}

TEST(AsanDecoderTest, ADeadlySignalMapsItsWriteFlag) {
  // Each pair is the written value and the expected one. Only exactly 1 and 2 are kept. 3 becomes
  // 0, which shows that the field is compared as a number and not tested bit by bit.
  const std::pair<uint32_t, uint32_t> kFlags[] = {{1, 1}, {2, 2}, {0, 0}, {3, 0}, {0xFFFFFFFF, 0}};
  for (const auto& [written, read] : kFlags) {
    Block body = Body(1088);
    body.Put<uint64_t>(1032, 0x11).Put<uint64_t>(1040, 0x22).Put<uint64_t>(1048, 0x33).Put<uint64_t>(1056, 0x44);
    // The flag byte is 0x80 so that IsMemoryAccess has to mean nonzero: a test for 1 or for the
    // lowest bit would give false.
    body.Put<uint64_t>(1064, 0x55).Put<int32_t>(1072, -11).Put(1076, written).Put<uint8_t>(1080, 0x80);
    const auto error = Details<qv::asan::DeadlySignalError>(DecodeWithTables(2, body));
    EXPECT_EQ(read, error.WriteFlag) << written;
    EXPECT_EQ(0x11u, error.Address);
    EXPECT_EQ(0x22u, error.Pc);
    EXPECT_EQ(0x33u, error.Bp);
    EXPECT_EQ(0x44u, error.Sp);
    EXPECT_EQ(0x55u, error.Extra);
    EXPECT_EQ(-11, error.SignalNumber);
    EXPECT_TRUE(error.IsMemoryAccess);
  }
}

TEST(AsanDecoderTest, AHeapAddressResolvesItsThreadsStacksAndChunk) {
  // Each pair of references has one hit and one miss: thread 8 and stack 0x51 are in the tables,
  // thread 99 and stack 0x77 are not. A lookup that mixes up allocation and free is therefore
  // visible.
  const Heap heap{.address = 0xABC0,
                  .alloc_thread = 8,
                  .free_thread = 99,
                  .alloc_stack = 0x51,
                  .free_stack = 0x77,
                  .bad_address = 0xABC8,
                  .offset = -16,
                  .chunk_begin = 0xABD8,
                  .chunk_size = 0x40,
                  .access_type = 1,
                  .alloc_type = 3};
  // The heap block takes 64 bytes, from 1040 up to 1104, where this body ends. Other errors
  // continue with their own fields at 1104.
  const auto error = Details<qv::asan::DoubleFreeError>(
      DecodeWithTables(3, std::move(Body(1104).Put<uint64_t>(1032, 0x52).Put(1040, heap.Build()))));
  EXPECT_THAT(Frames(error.SecondFreeStack), ElementsAre(0xB1));
  const qv::asan::HeapAddress& found = error.Heap;
  EXPECT_EQ(0xABC0u, found.Address);
  // The checks below dereference this handle, so a null one has to end the test here.
  ASSERT_TRUE(found.AllocThread);
  EXPECT_EQ(0x1008u, found.AllocThread->OsId);
  EXPECT_EQ(L"(none)", NameOf(found.AllocThread));
  // The chain is followed by table ids: thread 8 has stack 0x52 and parent 7, and thread 7 has
  // stack 0x51 and parent 0xFFFFFF, which stands for no parent and ends the chain with null.
  EXPECT_THAT(Frames(found.AllocThread->Stack), ElementsAre(0xB1));
  ASSERT_TRUE(found.AllocThread->Parent);
  EXPECT_EQ(0x1007u, found.AllocThread->Parent->OsId);
  EXPECT_EQ(L"main", NameOf(found.AllocThread->Parent));
  EXPECT_THAT(Frames(found.AllocThread->Parent->Stack), ElementsAre(0xA1, 0xA2));
  EXPECT_THAT(found.AllocThread->Parent->Parent, IsNull());
  // An unknown thread id does not make the report fail. The reference just stays null, and the
  // same holds for the unknown free stack below.
  EXPECT_THAT(found.FreeThread, IsNull());
  EXPECT_THAT(Frames(found.AllocStack), ElementsAre(0xA1, 0xA2));
  EXPECT_THAT(found.FreeStack, IsNull());
  EXPECT_EQ(0xABC8u, found.Access.BadAddress);
  // The offset is signed: the bad address 0xABC8 lies 16 bytes before the chunk at 0xABD8. The
  // decoder passes on the stored value.
  EXPECT_EQ(-16, found.Access.Offset);
  EXPECT_EQ(0xABD8u, found.Access.ChunkBegin);
  EXPECT_EQ(0x40u, found.Access.ChunkSize);
  EXPECT_EQ(1u, found.Access.AccessType);
  EXPECT_EQ(2u, found.Access.AllocType);  // new[]
}

TEST(AsanDecoderTest, SizeAndTypeMismatchesCarryTheirOwnFields) {
  // The same heap block serves both errors of this test, since their bodies differ only from
  // offset 1104 on.
  const Heap heap{.address = 0x900, .alloc_type = 2};
  const auto sized = Details<qv::asan::NewDeleteSizeMismatchError>(DecodeWithTables(
      4, std::move(Body(1112).Put<uint64_t>(1032, 0x51).Put(1040, heap.Build()).Put<uint64_t>(1104, 24))));
  EXPECT_THAT(Frames(sized.FreeStack), ElementsAre(0xA1, 0xA2));
  EXPECT_EQ(0x900u, sized.Heap.Address);
  EXPECT_EQ(1u, sized.Heap.Access.AllocType);  // new
  EXPECT_EQ(24u, sized.DeleteSize);

  // Allocation types: 2 is new, 3 is new[], and anything else malloc.
  const auto typed = Details<qv::asan::AllocTypeMismatchError>(DecodeWithTables(
      6, std::move(Body(1112).Put<uint64_t>(1032, 0x52).Put(1040, heap.Build()).Put(1104, 2u).Put(1108, 9u))));
  EXPECT_THAT(Frames(typed.FreeStack), ElementsAre(0xB1));
  // Both types are 32-bit values, at 1104 and 1108, in the eight bytes that the size mismatch uses
  // for its delete size. The written 2 becomes 1, and the unknown 9 becomes 0.
  EXPECT_EQ(1u, typed.AllocType);
  EXPECT_EQ(0u, typed.DeallocType);
}

TEST(AsanDecoderTest, AddressDescriptionsOfEveryType) {
  // An address description has a fixed size of 368 bytes whatever its type, 1040 to 1408 here, so
  // fields behind it keep their place. The type stored in the block decides which alternative of
  // the variant is filled.
  const auto wild = Details<qv::asan::FreeNotMallocedError>(
      DecodeWithTables(5, std::move(Body(1408).Put<uint64_t>(1032, 0x51).Put(1040, Wild(0x7777)))));
  EXPECT_THAT(Frames(wild.FreeStack), ElementsAre(0xA1, 0xA2));
  EXPECT_EQ(0x7777u, std::get<uint64_t>(wild.Description));

  const auto shadow = Details<qv::asan::MallocUsableSizeNotOwnedError>(
      DecodeWithTables(7, std::move(Body(1408).Put<uint64_t>(1032, 0x52).Put(1040, Shadow(0x8888, 2, 0xF9)))));
  EXPECT_THAT(Frames(shadow.CallStack), ElementsAre(0xB1));
  const auto& in_shadow = std::get<qv::asan::ShadowAddress>(shadow.Description);
  EXPECT_EQ(0x8888u, in_shadow.Address);
  EXPECT_EQ(2u, in_shadow.Kind);
  EXPECT_EQ(0xF9u, in_shadow.ShadowByte);

  const auto heap = Details<qv::asan::SanitizerGetAllocatedSizeNotOwnedError>(DecodeWithTables(
      8, std::move(Body(1408).Put<uint64_t>(1032, 0x51).Put(1040, OnHeap({.address = 0x9999, .free_thread = 7})))));
  const auto& on_heap = std::get<qv::asan::HeapAddress>(heap.Description);
  EXPECT_EQ(0x9999u, on_heap.Address);
  ASSERT_TRUE(on_heap.FreeThread);
  EXPECT_EQ(L"main", NameOf(on_heap.FreeThread));

  // The size follows the description at 1408, which makes this body 8 bytes longer than the
  // others. The value is -16 in 64 bits and is reported unsigned, with its bits unchanged.
  const auto stack = Details<qv::asan::NegativeSizeParamError>(
      DecodeWithTables(10, std::move(Body(1416)
                                         .Put<uint64_t>(1032, 0x52)
                                         .Put(1040, OnStack(0xAAAA, 8, 0x20, 0xBBBB, 4, 0x64))
                                         .Put<uint64_t>(1408, 0xFFFFFFFFFFFFFFF0))));
  EXPECT_EQ(0xFFFFFFFFFFFFFFF0u, stack.Size);
  const auto& on_stack = std::get<qv::asan::StackAddress>(stack.Description);
  EXPECT_EQ(0xAAAAu, on_stack.Address);
  // The stack address names thread 8 by its table id, and the owner is resolved to a full thread
  // record, just as for heap addresses.
  ASSERT_TRUE(on_stack.Owner);
  EXPECT_EQ(0x1008u, on_stack.Owner->OsId);
  EXPECT_EQ(0x20u, on_stack.Offset);
  EXPECT_EQ(0xBBBBu, on_stack.FramePc);
  EXPECT_EQ(4u, on_stack.AccessSize);
  EXPECT_TRUE(on_stack.Variables.empty());  // The table has no string 0x64.

  // An unknown type is a wild address 0, whatever the block holds.
  const auto unknown = Details<qv::asan::FreeNotMallocedError>(
      DecodeWithTables(5, std::move(Body(1408).Put(1040, std::move(Description(7).Put<uint64_t>(8, 0x1234))))));
  EXPECT_EQ(0u, std::get<uint64_t>(unknown.Description));
}

TEST(AsanDecoderTest, AGlobalAddressUsesAtMostFourGlobals) {
  std::vector<Global> globals;
  // Each global adds its index to some of its fields, so a wrong step between the entries shows as
  // a wrong begin address.
  for (uint64_t i = 0; i < 4; ++i) {
    globals.push_back({.begin = 0x1000 + i,
                       .size = 0x10 + i,
                       .size_with_redzone = 0x40 + i,
                       .name = 0x61,
                       .module_name = 0x62,
                       .has_dynamic_init = 5 + i,
                       .source_file = 0x63,
                       .line = 100,
                       .column = 7,
                       .has_source_location = 0,
                       .extra = 0x99});
  }
  // The second global has a source location with a known file. The third one has a location as
  // well, but none of its three string ids is in the table, so each must get its own placeholder.
  globals[1].has_source_location = 1;
  globals[2].name = 0x70;
  globals[2].module_name = 0x71;
  globals[2].source_file = 0x72;
  globals[2].has_source_location = 0xFF;
  // Nine claimed: the block holds four, and those are what the target meant.
  const Block description = Globals(0x5555, 8, globals, {0x51, 0x77, 0x52, 0x53}, 9);
  // Two descriptions of 368 bytes follow each other at 1056 and 1424. The second ends at 1792,
  // where the id of the function's name takes the last 8 of the 1800 bytes.
  const auto error =
      Details<qv::asan::ParamOverlapError>(DecodeWithTables(9, std::move(Body(1800)
                                                                             .Put<uint64_t>(1032, 0x51)
                                                                             .Put<uint64_t>(1040, 3)
                                                                             .Put<uint64_t>(1048, 4)
                                                                             .Put(1056, Wild(0x10))
                                                                             .Put(1424, description)
                                                                             .Put<uint64_t>(1792, 0x62))));
  EXPECT_EQ(3u, error.Length1);
  EXPECT_EQ(4u, error.Length2);
  EXPECT_EQ(0x10u, std::get<uint64_t>(error.Description1));
  EXPECT_EQ(L"memcpy", error.Function);

  const auto& global = std::get<qv::asan::GlobalAddress>(error.Description2);
  EXPECT_EQ(0x5555u, global.Address);
  EXPECT_EQ(8u, global.AccessSize);
  // The claimed count of nine is cut to four and not refused. The registration sites are cut in
  // the same way, so an index is valid in both lists.
  ASSERT_EQ(4u, global.Globals.size());
  ASSERT_EQ(4u, global.RegistrationSites.size());
  EXPECT_THAT(Frames(global.RegistrationSites[0]), ElementsAre(0xA1, 0xA2));
  EXPECT_THAT(global.RegistrationSites[1], IsNull());
  EXPECT_THAT(Frames(global.RegistrationSites[2]), ElementsAre(0xB1));
  // Stack 0x53 is in the table without frames. A null stack would give 0xDEAD here, so this tells
  // it apart from site 1.
  EXPECT_THAT(Frames(global.RegistrationSites[3]), ElementsAre());

  const qv::asan::GlobalVariable& plain = global.Globals[0];
  EXPECT_EQ(0x1000u, plain.Begin);
  EXPECT_EQ(0x10u, plain.Size);
  EXPECT_EQ(0x40u, plain.SizeWithRedzone);
  EXPECT_EQ(L"main", plain.Name);
  EXPECT_EQ(L"memcpy", plain.ModuleName);
  // The value is passed on as stored and not reduced to 0 or 1; the 0xFF of HasSourceLocation
  // further down is treated the same way.
  EXPECT_EQ(5u, plain.HasDynamicInit);
  EXPECT_EQ(0x99u, plain.Extra);
  // Without a source location, the block's file, line and column are not looked at.
  EXPECT_EQ(L"", plain.SourceFileName);
  EXPECT_EQ(0, plain.SourceLine);
  EXPECT_EQ(0, plain.SourceColumn);
  EXPECT_EQ(0u, plain.HasSourceLocation);

  EXPECT_EQ(L"use after free", global.Globals[1].SourceFileName);
  EXPECT_EQ(100, global.Globals[1].SourceLine);
  EXPECT_EQ(7, global.Globals[1].SourceColumn);

  const qv::asan::GlobalVariable& missing = global.Globals[2];
  EXPECT_EQ(L"<missing name>", missing.Name);
  EXPECT_EQ(L"<missing module name>", missing.ModuleName);
  EXPECT_EQ(L"<missing filename>", missing.SourceFileName);
  EXPECT_EQ(0xFFu, missing.HasSourceLocation);
  // The last entry is still read from its own place, 0x1000 + 3, although the claimed count was
  // too large.
  EXPECT_EQ(0x1003u, global.Globals[3].Begin);
}

TEST(AsanDecoderTest, AContainerAnnotationHasItsBounds) {
  const auto error = Details<qv::asan::BadParamsToAnnotateContiguousContainerError>(
      DecodeWithTables(11, std::move(Body(1072)
                                         .Put<uint64_t>(1032, 0x51)
                                         .Put<uint64_t>(1040, 0x100)
                                         .Put<uint64_t>(1048, 0x200)
                                         .Put<uint64_t>(1056, 0x180)
                                         .Put<uint64_t>(1064, 0x1C0))));
  // The stack comes first at 1032, then the four bounds at 8-byte steps. Old and new middle are
  // the last two and easily swapped, hence the different values.
  EXPECT_THAT(Frames(error.CallStack), ElementsAre(0xA1, 0xA2));
  EXPECT_EQ(0x100u, error.Begin);
  EXPECT_EQ(0x200u, error.End);
  EXPECT_EQ(0x180u, error.OldMid);
  EXPECT_EQ(0x1C0u, error.NewMid);
}

TEST(AsanDecoderTest, ThePointerPairAndTheGenericErrorTakeTheirStackFromThePc) {
  const Report pair = DecodeWithTables(13, std::move(Body(1792)
                                                         .Put<uint64_t>(1032, 0x52)
                                                         .Put<uint64_t>(1040, 0x66)
                                                         .Put<uint64_t>(1048, 0x67)
                                                         .Put(1056, Wild(0x1))
                                                         .Put(1424, Wild(0x2))));
  // The written kinds 13 and 14 are reported as 12 and 13, because the decoder refuses the written
  // kind 12 and the reported numbers close that gap.
  EXPECT_EQ(12u, pair.Kind());
  const auto pointers = Details<qv::asan::InvalidPointerPairError>(pair);
  // These two bodies have no separate stack id. The pc value itself is the key into the stack
  // table, so 0x52 is both the pc and the id that yields frame 0xB1.
  EXPECT_EQ(0x52u, pointers.Pc);
  EXPECT_EQ(0x66u, pointers.Bp);
  EXPECT_EQ(0x67u, pointers.Sp);
  EXPECT_EQ(1u, std::get<uint64_t>(pointers.Description1));
  EXPECT_EQ(2u, std::get<uint64_t>(pointers.Description2));
  EXPECT_THAT(Frames(pointers.CallStack), ElementsAre(0xB1));

  // Here the description comes first and takes 1032 to 1400, and pc, bp and sp follow it. In the
  // pointer pair the registers stand before the descriptions, so offsets cannot be carried over
  // from one kind to the other.
  const Report generic = DecodeWithTables(14, std::move(Body(1448)
                                                            .Put(1032, Wild(0x3))
                                                            .Put<uint64_t>(1400, 0x51)
                                                            .Put<uint64_t>(1408, 0x76)
                                                            .Put<uint64_t>(1416, 0x77)
                                                            .Put<uint64_t>(1424, 2)
                                                            .Put<uint64_t>(1432, 0x63)
                                                            .Put<uint8_t>(1440, 2)
                                                            .Put<uint8_t>(1441, 0xFA)));
  EXPECT_EQ(13u, generic.Kind());
  const auto access = Details<qv::asan::GenericError>(generic);
  EXPECT_EQ(3u, std::get<uint64_t>(access.Description));
  EXPECT_EQ(0x51u, access.Pc);
  EXPECT_EQ(0x76u, access.Bp);
  EXPECT_EQ(0x77u, access.Sp);
  EXPECT_EQ(2u, access.AccessSize);
  EXPECT_EQ(L"use after free", access.BugDescription);
  // The written byte is 2, so any nonzero value has to count as a write.
  EXPECT_TRUE(access.IsWrite);
  EXPECT_EQ(0xFAu, access.ShadowByteValue);
  EXPECT_THAT(Frames(access.CallStack), ElementsAre(0xA1, 0xA2));
}

// All tables may be absent: a buffer that stops right behind its body is valid. The body names a
// thread, stacks and strings nevertheless, and each kind of unresolved reference has its own
// result: a special thread id, a null handle or a placeholder text.
TEST(AsanDecoderTest, ABufferThatEndsAfterItsBodyLeavesEveryReferenceOpen) {
  Block body = Body(1448, 5, "x", 7);
  body.Put(1032, OnStack(0x10, 7, 0, 0, 0, 0x64)).Put<uint64_t>(1400, 0x51).Put<uint64_t>(1432, 0x63);
  const auto report = Decode(Buffer(14, body).bytes());
  ASSERT_TRUE(report);
  const auto error = Details<qv::asan::GenericError>(*report);
  EXPECT_EQ(qv::asan::kUnknownThread, error.ThreadId);
  EXPECT_EQ(L"<missing bug description>", error.BugDescription);
  EXPECT_THAT(error.CallStack, IsNull());
  const auto& on_stack = std::get<qv::asan::StackAddress>(error.Description);
  EXPECT_THAT(on_stack.Owner, IsNull());
  EXPECT_TRUE(on_stack.Variables.empty());

  // The function name of a parameter overlap has a placeholder of its own, so it needs a body of
  // that kind.
  const auto overlap = Decode(Buffer(9, Body(1800)).bytes());
  ASSERT_TRUE(overlap);
  EXPECT_EQ(L"<missing function name>", Details<qv::asan::ParamOverlapError>(*overlap).Function);
}

TEST(AsanDecoderTest, ExtraBodyBytesAreSkippedBeforeTheTables) {
  // The 13 extra bytes put the thread table at 40 + 1072 + 13 = 1125, which is not a multiple of
  // 8. The decoder must take the body length from the header, not the fixed size of the kind, and
  // must cope with unaligned values.
  const auto report = Decode(Buffer(1, Body(1072, 0, "", 8), 13).Threads(kThreads).bytes());
  ASSERT_TRUE(report);
  EXPECT_EQ(0x1008u, Details<qv::asan::StackOverflowError>(*report).ThreadId);
}

TEST(AsanDecoderTest, ThreadsResolveTheirParentsUntilTheChainEndsOrRepeats) {
  const std::vector<ThreadRow> threads = {
      {1, 2, 0x101, 0, 0x61},        // 1 -> 2 -> 3 -> 1: cut where 1 comes again.
      {2, 3, 0x102, 0, 0x69},        // A name that the table lacks.
      {3, 1, 0x103, 0, 0},           //
      {0, 1, 0x100, 0, 0},           // Thread 0 has no parent, whatever it says.
      {4, 4, 0x104, 0, 0},           // Its own parent.
      {5, 0xFFFFFF, 0x105, 0x51, 0}  //
  };
  // The two threads of one heap block let a single buffer check two chains. The block is returned
  // by value and read after the report is gone, so its thread handles must keep their records
  // alive.
  const auto resolve = [&](uint32_t alloc, uint32_t free) {
    const auto report =
        Decode(Buffer(3, std::move(Body(1104).Put(1040, Heap{.alloc_thread = alloc, .free_thread = free}.Build())))
                   .Threads(threads)
                   .Stacks(kStacks)
                   .Strings(kStrings)
                   .bytes());
    if (!report) throw std::runtime_error("the report did not decode");
    return Details<qv::asan::DoubleFreeError>(*report).Heap;
  };
  // This loop has no limit of its own. If the decoder left a cycle in the parents, it would never
  // end.
  const auto chain = [](qv::asan::Thread thread) {
    std::vector<uint32_t> ids;
    for (; thread; thread = thread->Parent) ids.push_back(thread->OsId);
    return ids;
  };

  const auto heap = resolve(1, 0);
  // Thread 3 names 1 as its parent, but 1 is already in the chain, so the link is left null and
  // three threads remain.
  EXPECT_THAT(chain(heap.AllocThread), ElementsAre(0x101, 0x102, 0x103));
  EXPECT_EQ(L"main", NameOf(heap.AllocThread));
  // Name id 0x69 is not in the table and gives a placeholder, while id 0 means that the thread has
  // no name at all, so the handle stays null.
  EXPECT_EQ(L"<missing thread name>", NameOf(heap.AllocThread->Parent));
  EXPECT_EQ(L"(none)", NameOf(heap.AllocThread->Parent->Parent));
  // Id 0 is looked up like any other thread id and does not mean that the reference is empty.
  EXPECT_THAT(chain(heap.FreeThread), ElementsAre(0x100));

  const auto other = resolve(4, 5);
  EXPECT_THAT(chain(other.AllocThread), ElementsAre(0x104));
  EXPECT_THAT(chain(other.FreeThread), ElementsAre(0x105));
  EXPECT_THAT(Frames(other.FreeThread->Stack), ElementsAre(0xA1, 0xA2));

  // Each reference is a record of its own.
  const auto twice = resolve(5, 5);
  // The handles are compared here, not their contents: both references name thread 5 and still get
  // separate records.
  EXPECT_NE(twice.AllocThread, twice.FreeThread);
  EXPECT_EQ(twice.AllocThread->OsId, twice.FreeThread->OsId);
}

TEST(AsanDecoderTest, AVeryLongChainOfParentsIsBuiltAndReleased) {
  // The chain is long enough to exhaust the call stack if one call were nested per parent. That
  // goes for building it and also for releasing it, since a handle that frees its parent from its
  // own destructor would nest just as deeply.
  constexpr uint32_t kCount = 200000;
  std::vector<ThreadRow> threads;
  // Thread n has parent n + 1, and the last one has 0xFFFFFF, so starting at 1 visits all 200000
  // threads.
  for (uint32_t id = 1; id <= kCount; ++id) threads.push_back({id, id == kCount ? 0xFFFFFF : id + 1, id, 0, 0});
  {
    const auto report =
        Decode(Buffer(3, std::move(Body(1104).Put(1040, Heap{.alloc_thread = 1}.Build()))).Threads(threads).bytes());
    ASSERT_TRUE(report);
    size_t length = 0;
    // The report still owns the chain while the loop walks it, so stepping on frees nothing. The
    // whole chain is released at once when the report goes out of scope with this block.
    for (auto thread = Details<qv::asan::DoubleFreeError>(*report).Heap.AllocThread; thread; thread = thread->Parent) {
      ++length;
    }
    EXPECT_EQ(kCount, length);
  }
}

TEST(AsanDecoderTest, ThreadsThatNameOneStringShareItsText) {
  // Else a buffer of many threads that all name one long string would cost their number times its length.
  constexpr uint32_t kCount = 1000;
  std::vector<ThreadRow> threads;
  for (uint32_t id = 1; id <= kCount; ++id) threads.push_back({id, id == kCount ? 0xFFFFFF : id + 1, id, 0, 0x61});
  const std::string name(4096, 'n');
  // The empty stack table cannot be left out, because the strings are looked for behind it.
  const auto report =
      Decode(Buffer(3, std::move(Body(1104).Put(1040, Heap{.alloc_thread = 1, .free_thread = 2}.Build())))
                 .Threads(threads)
                 .Stacks({})
                 .Strings({{0x61, name}})
                 .bytes());
  ASSERT_TRUE(report);
  // Details returns a copy, and binding a reference to its member extends the life of the whole
  // copy to the end of the scope.
  const auto& heap = Details<qv::asan::DoubleFreeError>(*report).Heap;
  const std::wstring* text = heap.AllocThread->Name.get();
  ASSERT_TRUE(text);
  EXPECT_EQ(std::wstring(name.begin(), name.end()), *text);
  size_t sharing = 0;
  for (const auto& start : {heap.AllocThread, heap.FreeThread}) {
    // The addresses of the texts are compared, not the characters, since equal copies would hide
    // the cost that this test is about.
    for (auto thread = start; thread; thread = thread->Parent) sharing += thread->Name.get() == text;
  }
  // The chain from thread 1 has 1000 records and the one from thread 2 has 999, so 1999 records
  // must point to the same text.
  EXPECT_EQ(2 * kCount - 1, sharing);
}

TEST(AsanDecoderTest, TheLaterOfTwoEntriesWithOneIdWins) {
  const auto report = Decode(Buffer(1, std::move(Body(1072, 0, "", 7).Put<uint64_t>(1064, 0x51)))
                                 .Threads({{7, 0xFFFFFF, 0x1, 0, 0}, {7, 0xFFFFFF, 0x2, 0, 0}})
                                 .Stacks({{0x51, {1}}, {0x51, {2, 3}}})
                                 .bytes());
  ASSERT_TRUE(report);
  const auto error = Details<qv::asan::StackOverflowError>(*report);
  EXPECT_EQ(0x2u, error.ThreadId);
  // The later stack replaces the earlier one as a whole. Its frames are 2 and 3, and the 1 of the
  // first entry is not merged in.
  EXPECT_THAT(Frames(error.CallStack), ElementsAre(2, 3));
}

TEST(AsanDecoderTest, AStackEntryMayRunPastItsTableAndTheStringsFollowIt) {
  // The table claims room for the entry's head only; its frame is read anyway, and the strings start after it.
  Buffer buffer(9, std::move(Body(1800).Put<uint64_t>(1032, 0x51).Put<uint64_t>(1792, 0x62)));
  // The length 8 + 16 covers the table's own length field and the entry's head, which is made of
  // the id, the count 1 and four more bytes. The frame 0xF1 lies 8 bytes past that end. Looking
  // for the strings at the claimed end would read the frame as the start of a table.
  buffer.Threads({}).Raw(Bytes().U64(8 + 16).U64(0x51).U32(1).U32(0).U64(0xF1)).Strings({{0x62, "memcpy"}});
  const auto report = Decode(buffer.bytes());
  ASSERT_TRUE(report);
  const auto error = Details<qv::asan::ParamOverlapError>(*report);
  EXPECT_THAT(Frames(error.CallStack), ElementsAre(0xF1));
  EXPECT_EQ(L"memcpy", error.Function);
}

TEST(AsanDecoderTest, AStringEndsAtItsFirstNulAndIsPaddedFromTheBufferStart) {
  // A parameter overlap is used because its function name shows the decoded text directly.
  Buffer buffer(9, std::move(Body(1800).Put<uint64_t>(1792, 0x62)));
  buffer.Threads({}).Stacks({});
  // 1856 bytes so far, a multiple of 8: after 8 + 16 + 5 bytes, three of padding.
  ASSERT_EQ(0u, buffer.bytes().size() % 8);
  // The stored length 5 counts abc and two NULs, and the text ends at the first of them. The
  // table's leading word is 0, and the entry is found all the same.
  buffer.Raw(Bytes().U64(0).U64(0x62).U64(5).Raw(Hex("6162630000")).Zeros(3));
  // A second entry follows so that a wrong padding of the first one matters: reading would go on
  // at the wrong byte. It takes 16 + 2 + 6 = 24 bytes, which brings the buffer to a multiple of 8
  // again.
  buffer.Raw(Bytes().U64(0x63).U64(2).Raw(Hex("7a00")).Zeros(6));
  const auto report = Decode(buffer.bytes());
  ASSERT_TRUE(report);
  EXPECT_EQ(L"abc", Details<qv::asan::ParamOverlapError>(*report).Function);
}

// The variables that a frame description of a stack address gives.
std::vector<qv::asan::StackVariable> Variables(const std::string& text) {
  // The text is stored as string 0x64, and the stack address refers to it as its frame
  // description. Each case thus goes through the whole decoder and not just through the parser of
  // the description.
  Block body = Body(1408);
  body.Put(1040, OnStack(0x10, 7, 0, 0, 0, 0x64));
  const auto report = Decode(Buffer(5, body).Threads(kThreads).Stacks(kStacks).Strings({{0x64, text}}).bytes());
  if (!report) throw std::runtime_error("the report did not decode");
  return std::get<qv::asan::StackAddress>(Details<qv::asan::FreeNotMallocedError>(*report).Description).Variables;
}

// The expected side needs only these three values. C++20 may swap the operands of this operator,
// so it also serves when the decoded variable stands on the left.
struct Variable {
  uint64_t begin, size;
  std::wstring name;
  bool operator==(const qv::asan::StackVariable& other) const {
    return begin == other.Begin && size == other.Size && name == other.Name;
  }
};

TEST(AsanDecoderTest, FrameDescriptionsListTheFramesVariables) {
  // A description is a count, then begin, size, name length and name for each variable. In the
  // first case, 2 announces two variables: 32 8 3 abc is eight bytes at 32 named abc, and 64 16 1
  // b follows. Blanks, tabs, newlines and a plus sign before a number are accepted, and text
  // behind the last variable is ignored. A begin or a size of 0 gives no variable.
  const std::pair<std::string, std::vector<Variable>> kCases[] = {
      {"2 32 8 3 abc 64 16 1 b", {{32, 8, L"abc"}, {64, 16, L"b"}}},
      {"  2\t32 +8 3 abc\n64 16 1 b trailing", {{32, 8, L"abc"}, {64, 16, L"b"}}},
      {"1 0 8 1 a", {}},
      {"1 32 0 1 a", {}},
      {"0 32 8 1 a", {}},
      {"-1 32 8 1 a", {}},
      {"", {}},
      {"many", {}},
      // A count larger than the list: the list ends where the text does.
      {"9 32 8 3 abc", {{32, 8, L"abc"}}},
      // Without a single blank before the name the list ends.
      {"2 32 8 3 abc 64 16 1xb", {{32, 8, L"abc"}}},
      // A negative length, or one past the end of the text, ends the list and keeps what came before.
      {"2 32 8 3 abc 64 16 -1 b", {{32, 8, L"abc"}}},
      {"2 32 8 3 abc 64 16 2 b", {{32, 8, L"abc"}}},
      {"2 32 8 3 abc 64 16 99999999999999999999 b", {{32, 8, L"abc"}}},
      // Numbers saturate, and a negative begin keeps its bits.
      {"1 99999999999999999999 8 1 a", {{0x7FFFFFFFFFFFFFFF, 8, L"a"}}},
      {"1 -99999999999999999999 8 1 a", {{0x8000000000000000, 8, L"a"}}},
      {"1 -5 8 0 ", {{0xFFFFFFFFFFFFFFFB, 8, L""}}},
      // Names are UTF-8, and their length is in bytes.
      {"1 32 8 5 caf\xC3\xA9", {{32, 8, L"caf\u00E9"}}},
  };
  for (const auto& [text, expected] : kCases) {
    // The matcher also compares the number of variables, so a case fails when the parser finds one
    // too many. The text is printed to identify the case.
    EXPECT_THAT(Variables(text), testing::ElementsAreArray(expected)) << text;
  }
}

TEST(AsanDecoderTest, MalformedBuffersAreRefused) {
  // Each of these buffers ends with the table it is named after, and the tables before it are
  // empty. A case can then damage one table at a known offset.
  const Bytes threads = Buffer(1, Body(1072)).Threads(kThreads).bytes();
  const Bytes stacks = Buffer(1, Body(1072)).Threads({}).Stacks(kStacks).bytes();
  const Bytes strings = Buffer(1, Body(1072)).Threads({}).Stacks({}).Strings(kStrings).bytes();
  // The buffer is taken by value, so the shared original stays intact. The value is written as 8
  // bytes, lowest first, and at() throws if the offset does not fit.
  const auto with = [](Bytes bytes, size_t offset, uint64_t value) {
    for (size_t i = 0; i < 8; ++i) bytes.at(offset + i) = static_cast<uint8_t>(value >> (8 * i));
    return bytes;
  };
  const auto cut = [](Bytes bytes, size_t count) {
    bytes.resize(bytes.size() - count);
    return bytes;
  };
  const auto kind = [](uint32_t kind, size_t body) { return Buffer(kind, Block(body)).bytes(); };
  // The header has 40 bytes, so the thread table starts at 1112. An empty thread table is just its
  // 8-byte length, which puts the stack table at kTables + 8.
  constexpr size_t kTables = 40 + 1072;
  // This buffer ends exactly where the string table would begin, so a case can append a hand-made
  // one.
  const Bytes empty_tables = Buffer(1, Body(1072)).Threads({}).Stacks({}).bytes();

  // Offset 32 holds the body length. The huge one would wrap to 24 if 40 were added to it, so it
  // has to be compared with the bytes that are left. A thread entry takes 24 bytes, which is why
  // 32 entry bytes do not fit. Likewise, 2^32 - 1 frames of 8 bytes overflow a 32-bit product, and
  // the largest string length overflows a signed sum.
  const std::pair<const char*, Bytes> kCases[] = {
      {"nothing", {}},
      {"a short header", Bytes().U32(1).Zeros(35)},
      {"another version", with(threads, 0, 2)},
      {"a body past the end", with(kind(1, 1072), 32, 1073)},
      {"a huge body", with(kind(1, 1072), 32, 0xFFFFFFFFFFFFFFF0)},
      {"kind 0", kind(0, 1072)},
      {"kind 12", kind(12, 2000)},
      {"kind 15", kind(15, 2000)},
      {"a body below its fixed size", kind(14, 1447)},
      {"a thread table without its length", kind(1, 1072) + Bytes().U32(8)},
      {"a thread table below 8 bytes", with(threads, kTables, 0)},
      {"a thread table of 32 entry bytes", with(threads, kTables, 40)},
      {"a thread table past the end", with(threads, kTables, 8 + 24 * 3)},
      {"a stack table below 8 bytes", with(stacks, kTables + 8, 7)},
      {"a stack table past the end", with(stacks, kTables + 8, 1000)},
      {"frames past the end", kind(1, 1072) + Bytes().U64(8).U64(8 + 16).U64(1).U32(2).U32(0).U64(5)},
      {"a stack of 2^32 - 1 frames", kind(1, 1072) + Bytes().U64(8).U64(8 + 16).U64(1).U32(0xFFFFFFFF).U32(0)},
      {"a string table of 7 bytes", empty_tables + Bytes().Zeros(7)},
      {"a string entry without its length", empty_tables + Bytes().U64(0).U64(1).U32(0)},
      {"a string of length 0", empty_tables + Bytes().U64(0).U64(1).U64(0)},
      {"a string without a NUL", empty_tables + Bytes().U64(0).U64(1).U64(3).Raw(Hex("616263")).Zeros(5)},
      {"a string past the end", empty_tables + Bytes().U64(0).U64(1).U64(0x7FFFFFFFFFFFFFFF).Zeros(16)},
      {"string padding past the end", cut(strings, 1)},
      {"a few bytes after a string", strings + Bytes().Zeros(4)},
  };
  for (const auto& [what, bytes] : kCases) {
    Report report;
    EXPECT_FALSE(qv::asan::DecodeReport(bytes.data(), bytes.size(), report)) << what;
  }
  Report report;
  // A null pointer has to be refused even with a nonzero size, before the header is read.
  EXPECT_FALSE(qv::asan::DecodeReport(nullptr, 100, report));
  // The intact buffers decode.
  for (const Bytes* bytes : {&threads, &stacks, &strings, &empty_tables}) {
    // The cases above start from these buffers, so their refusals come from the change made and
    // not from a faulty base. The same report object is filled four times in a row.
    EXPECT_TRUE(qv::asan::DecodeReport(bytes->data(), bytes->size(), report));
  }
}

}  // namespace
