// The objects of a decoded AddressSanitizer report, over records with a different value in every field.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "objects/sanitizer/error_objects.h"
#include "support/properties.h"

namespace {

using namespace qv::asan;
using testing::ElementsAre;

// Wraps the frames in a shared StackTrace. Even an empty list would give a stack that exists,
// which is not the same as a default Stack: that one stands for a stack the report does not know,
// and the getters answer it with S_FALSE or E_UNEXPECTED.
Stack MakeStack(std::vector<uint64_t> frames) {
  auto stack = std::make_shared<StackTrace>();
  stack->Frames = std::move(frames);
  return stack;
}

// The stack and the parent stay unset unless given, which the tests use for a thread whose origin
// is unknown. Nesting one call as the last argument of another builds a chain from child to
// parent.
Thread MakeThread(uint32_t os_id, std::wstring name, Stack stack = {}, Thread parent = {}) {
  auto thread = std::make_shared<ThreadInfo>();
  thread->OsId = os_id;
  thread->Name = std::make_shared<const std::wstring>(std::move(name));
  thread->Stack = std::move(stack);
  thread->Parent = std::move(parent);
  return thread;
}

// Fills the three fields that ExpectHead reads back. The record is taken and returned by value in
// its own type, so a test can go on setting the fields that belong to that kind of error alone.
template <class Record>
Record WithHead(Record record, int32_t score, std::wstring description, uint32_t thread) {
  record.ScarinessScore = score;
  record.ScarinessDescription = std::move(description);
  record.ThreadId = thread;
  return record;
}

// Puts the error in a Report with a fixed shadow offset and granularity, which the test over all
// kinds reads back. The result is checked with EXPECT because the ASSERT macros return without a
// value and so cannot be used in a function that returns one.
com::Ptr<IASanErrorDescription> DescriptionOf(Error error) {
  com::Ptr<IASanErrorDescription> description;
  EXPECT_EQ(S_OK, CreateASanErrorDescription(
                      description.GetAddressOf(),
                      Report{.ShadowOffset = 0x7FFF8000, .ShadowGranularity = 16, .Details = std::move(error)}));
  return description;
}

// Goes the way a client does: reads the VARIANT, then asks the object in it for I. The description
// and the VARIANT are both gone when the caller uses the result, so the returned pointer has to
// keep the error object alive by itself.
template <class I>
com::Ptr<I> ErrorObject(Error error) {
  const com::Variant object = Get(DescriptionOf(std::move(error)).Get(), &IASanErrorDescription::get_Description);
  // The VARIANT is a union, so punkVal means something only when the tag is VT_UNKNOWN.
  EXPECT_EQ(VT_UNKNOWN, object.get().vt);
  return com::Query<I>(object.get().punkVal);
}

// Copies the frames out through the two collection getters, so a stack passes only if get_Count
// and get_Item agree. With a count of 2, items 0 and 1 must both answer S_OK; an item that fails
// is reported and leaves its slot at 0.
std::vector<uint64_t> FramesOf(IASanStackTrace* stack) {
  std::vector<uint64_t> frames(Get(stack, &IASanStackTrace::get_Count));
  for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(S_OK, stack->get_Item(i, &frames[i]));
  return frames;
}

// Takes the getter as a member pointer because the interfaces name their stacks differently, such
// as get_Stack, get_FreeStack or get_SecondFreeStack. The child object lives until the frames have
// been copied, and the result does not refer to it.
template <class I>
std::vector<uint64_t> Frames(I* object, HRESULT (STDMETHODCALLTYPE I::*getter)(IASanStackTrace**)) {
  return FramesOf(GetChild(object, getter).Get());
}

// The counterpart of WithHead. The score and its description sit on a child object of their own,
// while the thread id is read from the error itself, so the three values come back by two routes.
template <class I>
void ExpectHead(I* error, int score, const wchar_t* description, unsigned int thread) {
  const auto scariness = GetChild(error, &I::get_ScarinessScore);
  EXPECT_EQ(score, Get(scariness.Get(), &IASanScarinessScore::get_Score));
  EXPECT_EQ(description, Get(scariness.Get(), &IASanScarinessScore::get_Description));
  EXPECT_EQ(thread, Get(error, &I::get_ThreadId));
}

template <class R, class I>
com::Ptr<R> DescribedAs(I* error, HRESULT (STDMETHODCALLTYPE I::*getter)(IASanAddressDescription**),
                        eASanAddressType type) {
  const auto description = GetChild(error, getter);
  EXPECT_EQ(type, Get(description.Get(), &IASanAddressDescription::get_AddressType));
  const com::Variant object = Get(description.Get(), &IASanAddressDescription::get_Description);
  EXPECT_EQ(VT_UNKNOWN, object.get().vt);
  return com::Query<R>(object.get().punkVal);
}

// The access values fit together: 0x5008 - 0x5020 = -0x18 = -24, a bad address 24 bytes to the
// left of the chunk. The negative offset also shows that the sign survives. FreeThread is left
// empty on purpose of the record, as a chunk may have a free stack without a known thread.
HeapAddress SampleHeap() {
  return {.Address = 0x5000,
          .AllocThread = MakeThread(0x301, L"allocator", MakeStack({0xC1})),
          .FreeThread = {},
          .AllocStack = MakeStack({0xD1, 0xD2}),
          .FreeStack = MakeStack({0xE1}),
          .Access = {.BadAddress = 0x5008,
                     .Offset = -24,
                     .ChunkBegin = 0x5020,
                     .ChunkSize = 0x30,
                     .AccessType = ASAN_ACCESS_LEFT,
                     .AllocType = ASAN_ALLOC_NEW_BRACKETS}};
}

// Has to change in step with SampleHeap, since the values are repeated here as literals. It walks
// the whole tree, from the heap address to the allocating thread and that thread's stack, and to
// the chunk access. The empty FreeThread is not looked at; an absent one is covered in
// ThreadsLeadToTheirParents.
void ExpectSampleHeap(IASanHeapAddress* heap) {
  EXPECT_EQ(0x5000u, Get(heap, &IASanHeapAddress::get_Address));
  const auto allocator = GetChild(heap, &IASanHeapAddress::get_AllocThread);
  EXPECT_EQ(0x301u, Get(allocator.Get(), &IASanThreadInfo::get_Id));
  EXPECT_EQ(L"allocator", Get(allocator.Get(), &IASanThreadInfo::get_Name));
  EXPECT_THAT(Frames(allocator.Get(), &IASanThreadInfo::get_Stack), ElementsAre(0xC1));
  EXPECT_THAT(Frames(heap, &IASanHeapAddress::get_AllocStack), ElementsAre(0xD1, 0xD2));
  EXPECT_THAT(Frames(heap, &IASanHeapAddress::get_FreeStack), ElementsAre(0xE1));
  const auto access = GetChild(heap, &IASanHeapAddress::get_ChunkAccess);
  EXPECT_EQ(0x5008u, Get(access.Get(), &IASanChunkAccess::get_BadAddress));
  EXPECT_EQ(-24, Get(access.Get(), &IASanChunkAccess::get_Offset));
  EXPECT_EQ(0x5020u, Get(access.Get(), &IASanChunkAccess::get_ChunkBegin));
  EXPECT_EQ(0x30u, Get(access.Get(), &IASanChunkAccess::get_ChunkSize));
  EXPECT_EQ(ASAN_ACCESS_LEFT, Get(access.Get(), &IASanChunkAccess::get_AccessType));
  EXPECT_EQ(ASAN_ALLOC_NEW_BRACKETS, Get(access.Get(), &IASanChunkAccess::get_AllocType));
}

TEST(AsanObjectsTest, TheDescriptionGivesAnObjectOfTheErrorsKind) {
  using Check = bool (*)(IUnknown*);
  // Default records are enough here, as only the kind matters. The lambdas capture nothing, so
  // they convert to the plain function pointer Check and fit in one table. Where a kind has a
  // second interface, the same object must answer to both.
  const std::pair<Error, Check> kKinds[] = {
      {StackOverflowError{},
       [](IUnknown* o) { return Answers<IASanStackOverflowError>(o) && Answers<IASanStackOverflowError2>(o); }},
      {DeadlySignalError{}, [](IUnknown* o) { return Answers<IASanDeadlySignalError>(o); }},
      {DoubleFreeError{}, [](IUnknown* o) { return Answers<IASanDoubleFreeError>(o); }},
      {NewDeleteSizeMismatchError{}, [](IUnknown* o) { return Answers<IASanNewDeleteSizeMismatchError>(o); }},
      {FreeNotMallocedError{}, [](IUnknown* o) { return Answers<IASanFreeNotMallocedError>(o); }},
      {AllocTypeMismatchError{}, [](IUnknown* o) { return Answers<IASanAllocTypeMismatchError>(o); }},
      {MallocUsableSizeNotOwnedError{}, [](IUnknown* o) { return Answers<IASanMallocUsableSizeNotOwnedError>(o); }},
      {SanitizerGetAllocatedSizeNotOwnedError{},
       [](IUnknown* o) { return Answers<IASanSanitizerGetAllocatedSizeNotOwnedError>(o); }},
      {ParamOverlapError{}, [](IUnknown* o) { return Answers<IASanParamOverlapError>(o); }},
      {NegativeSizeParamError{}, [](IUnknown* o) { return Answers<IASanNegativeSizeParamError>(o); }},
      {BadParamsToAnnotateContiguousContainerError{},
       [](IUnknown* o) { return Answers<IASanBadParamsToAnnotateContiguousContainerError>(o); }},
      {InvalidPointerPairError{},
       [](IUnknown* o) {
         return Answers<IASanInvalidPointerPairError>(o) && Answers<IASanInvalidPointerPairError2>(o);
       }},
      {GenericError{}, [](IUnknown* o) { return Answers<IASanGenericError>(o) && Answers<IASanGenericError2>(o); }},
  };
  // DescriptionOf takes its own copy of the error, so the table entry is still whole when its
  // index is read below.
  for (const auto& [error, answers] : kKinds) {
    const auto description = DescriptionOf(error);
    // The error type is the position in the variant plus one: the alternative at index 0 must
    // report 1, the one at index 4 must report 5. The order of this table does not matter, but
    // reordering the alternatives of Error, or inserting one in the middle, changes the types
    // reported.
    EXPECT_EQ(static_cast<eASanErrorType>(error.index() + 1),
              Get(description.Get(), &IASanErrorDescription::get_ErrorType));
    EXPECT_EQ(0x7FFF8000u, Get(description.Get(), &IASanErrorDescription::get_ShadowOffset));
    EXPECT_EQ(16u, Get(description.Get(), &IASanErrorDescription::get_ShadowGranularity));
    // The caller's VARIANT is cleared before it receives the object.
    com::Variant object(com::Bstr(L"was here"));
    // Detach hands the string to the raw VARIANT, so the getter meets one that is already in use
    // and the wrapper does not free the string a second time.
    VARIANT out = object.Detach();
    ASSERT_EQ(S_OK, description->get_Description(&out));
    // The copy takes a reference of its own and must be made before out is cleared. Clearing out
    // ahead of the ASSERT below means that a wrong type, which leaves the test at once, does not
    // leak the reference.
    const com::Variant received(com::Variant::Copy(out));
    VariantClear(&out);
    ASSERT_EQ(VT_UNKNOWN, received.get().vt);
    // The index is printed because a failure inside the loop would not otherwise tell which kind
    // it was.
    EXPECT_TRUE(answers(received.get().punkVal)) << error.index();
  }
}

TEST(AsanObjectsTest, EveryReadOfTheDescriptionMakesANewObject) {
  const auto description = DescriptionOf(WithHead(GenericError{}, 9, L"twice", 0x44));
  const com::Variant first = Get(description.Get(), &IASanErrorDescription::get_Description);
  const com::Variant second = Get(description.Get(), &IASanErrorDescription::get_Description);
  // Both VARIANTS are still held here, so the two addresses cannot be equal merely because freed
  // memory was used again.
  EXPECT_NE(first.get().punkVal, second.get().punkVal);
  // The second object must carry the same values as the first, which shows that a read leaves the
  // report's data in place and does not move it out.
  for (const com::Variant* object : {&first, &second}) {
    ExpectHead(com::Query<IASanGenericError>(object->get().punkVal).Get(), 9, L"twice", 0x44);
  }
}

TEST(AsanObjectsTest, AStackOverflowAndADeadlySignal) {
  // A score below zero checks that the value stays signed on its way through the object.
  StackOverflowError overflow = WithHead(StackOverflowError{}, -5, L"overflow", 0x1001);
  overflow.Address = 0x11;
  overflow.Pc = 0x12;
  overflow.Bp = 0x13;
  overflow.Sp = 0x14;
  overflow.CallStack = MakeStack({0x15, 0x16});
  const auto stack = ErrorObject<IASanStackOverflowError>(overflow);
  ExpectHead(stack.Get(), -5, L"overflow", 0x1001);
  EXPECT_EQ(0x11u, Get(stack.Get(), &IASanStackOverflowError::get_Address));
  EXPECT_EQ(0x12u, Get(stack.Get(), &IASanStackOverflowError::get_Pc));
  EXPECT_EQ(0x13u, Get(stack.Get(), &IASanStackOverflowError::get_Bp));
  EXPECT_EQ(0x14u, Get(stack.Get(), &IASanStackOverflowError::get_Sp));
  // The call stack is not on the first interface. It is reached by querying the same object for
  // IASanStackOverflowError2, as a client that knows the newer interface would.
  EXPECT_THAT(Frames(com::Query<IASanStackOverflowError2>(stack.Get()).Get(), &IASanStackOverflowError2::get_Stack),
              ElementsAre(0x15, 0x16));

  DeadlySignalError signal = WithHead(DeadlySignalError{}, 7, L"signal", 0x1002);
  signal.Address = 0x21;
  signal.Pc = 0x22;
  signal.Bp = 0x23;
  signal.Sp = 0x24;
  signal.SignalNumber = -11;
  signal.WriteFlag = ASAN_WRITE;
  // The record holds a bool but the getter gives a VARIANT_BOOL. VARIANT_TRUE is -1, so passing on
  // true as 1 would fail the comparison below.
  signal.IsMemoryAccess = true;
  const auto deadly = ErrorObject<IASanDeadlySignalError>(signal);
  ExpectHead(deadly.Get(), 7, L"signal", 0x1002);
  EXPECT_EQ(0x21u, Get(deadly.Get(), &IASanDeadlySignalError::get_Address));
  EXPECT_EQ(0x22u, Get(deadly.Get(), &IASanDeadlySignalError::get_Pc));
  EXPECT_EQ(0x23u, Get(deadly.Get(), &IASanDeadlySignalError::get_Bp));
  EXPECT_EQ(0x24u, Get(deadly.Get(), &IASanDeadlySignalError::get_Sp));
  EXPECT_EQ(-11, Get(deadly.Get(), &IASanDeadlySignalError::get_SignalNumber));
  EXPECT_EQ(ASAN_WRITE, Get(deadly.Get(), &IASanDeadlySignalError::get_WriteFlag));
  EXPECT_EQ(VARIANT_TRUE, Get(deadly.Get(), &IASanDeadlySignalError::get_IsMemoryAccess));
}

TEST(AsanObjectsTest, ErrorsOnTheHeap) {
  DoubleFreeError twice = WithHead(DoubleFreeError{}, 1, L"double", 0x2001);
  // This is the stack of the second free, 0x31. The heap record has a FreeStack of its own, 0xE1,
  // and the two must not be mixed up.
  twice.SecondFreeStack = MakeStack({0x31});
  twice.Heap = SampleHeap();
  const auto double_free = ErrorObject<IASanDoubleFreeError>(twice);
  ExpectHead(double_free.Get(), 1, L"double", 0x2001);
  EXPECT_THAT(Frames(double_free.Get(), &IASanDoubleFreeError::get_SecondFreeStack), ElementsAre(0x31));
  // These heap errors hold a HeapAddress directly, not one of several kinds of address. Their
  // get_AddressDescription therefore leads straight to an IASanHeapAddress, with no type tag or
  // VARIANT to go through.
  ExpectSampleHeap(GetChild(double_free.Get(), &IASanDoubleFreeError::get_AddressDescription).Get());

  NewDeleteSizeMismatchError sized = WithHead(NewDeleteSizeMismatchError{}, 2, L"sized", 0x2002);
  sized.FreeStack = MakeStack({0x32});
  sized.Heap = SampleHeap();
  sized.DeleteSize = 0x33;
  const auto size_mismatch = ErrorObject<IASanNewDeleteSizeMismatchError>(sized);
  ExpectHead(size_mismatch.Get(), 2, L"sized", 0x2002);
  EXPECT_THAT(Frames(size_mismatch.Get(), &IASanNewDeleteSizeMismatchError::get_FreeStack), ElementsAre(0x32));
  ExpectSampleHeap(GetChild(size_mismatch.Get(), &IASanNewDeleteSizeMismatchError::get_AddressDescription).Get());
  EXPECT_EQ(0x33u, Get(size_mismatch.Get(), &IASanNewDeleteSizeMismatchError::get_DeleteSize));

  AllocTypeMismatchError typed = WithHead(AllocTypeMismatchError{}, 3, L"typed", 0x2003);
  typed.FreeStack = MakeStack({0x34});
  typed.Heap = SampleHeap();
  // The error's own AllocType differs from its DeallocType and also from the
  // ASAN_ALLOC_NEW_BRACKETS inside the sample heap's access, so a value taken from either wrong
  // place shows up.
  typed.AllocType = ASAN_ALLOC_NEW;
  typed.DeallocType = ASAN_ALLOC_NEW_BRACKETS;
  const auto type_mismatch = ErrorObject<IASanAllocTypeMismatchError>(typed);
  ExpectHead(type_mismatch.Get(), 3, L"typed", 0x2003);
  EXPECT_THAT(Frames(type_mismatch.Get(), &IASanAllocTypeMismatchError::get_FreeStack), ElementsAre(0x34));
  ExpectSampleHeap(GetChild(type_mismatch.Get(), &IASanAllocTypeMismatchError::get_AddressDescription).Get());
  EXPECT_EQ(ASAN_ALLOC_NEW, Get(type_mismatch.Get(), &IASanAllocTypeMismatchError::get_AllocType));
  EXPECT_EQ(ASAN_ALLOC_NEW_BRACKETS, Get(type_mismatch.Get(), &IASanAllocTypeMismatchError::get_DeallocType));
}

TEST(AsanObjectsTest, ErrorsAtDescribedAddresses) {
  FreeNotMallocedError freed = WithHead(FreeNotMallocedError{}, 4, L"freed", 0x3001);
  freed.FreeStack = MakeStack({0x41});
  // The alternative stored in Description decides the reported address type. A bare uint64_t means
  // a wild address; the records assigned further down stand for shadow, heap and stack addresses.
  freed.Description = uint64_t{0x4242};
  const auto not_malloced = ErrorObject<IASanFreeNotMallocedError>(freed);
  ExpectHead(not_malloced.Get(), 4, L"freed", 0x3001);
  EXPECT_THAT(Frames(not_malloced.Get(), &IASanFreeNotMallocedError::get_FreeStack), ElementsAre(0x41));
  // A wild address is a number, not an object.
  const auto wild = GetChild(not_malloced.Get(), &IASanFreeNotMallocedError::get_AddressDescription);
  EXPECT_EQ(ASAN_ADDR_TYPE_WILD, Get(wild.Get(), &IASanAddressDescription::get_AddressType));
  const com::Variant address = Get(wild.Get(), &IASanAddressDescription::get_Description);
  // The tag is checked before ullVal is read, and it also fixes the width: a 64-bit address must
  // not come back in a narrower integer type.
  EXPECT_EQ(VT_UI8, address.get().vt);
  EXPECT_EQ(0x4242u, address.get().ullVal);

  MallocUsableSizeNotOwnedError usable = WithHead(MallocUsableSizeNotOwnedError{}, 5, L"usable", 0x3002);
  usable.CallStack = MakeStack({0x43});
  // 0xF5 has its top bit set. Read as a signed byte it would be 245 - 256 = -11, so the comparison
  // with 0xF5 holds only if the byte stays unsigned.
  usable.Description = ShadowAddress{.Address = 0x4444, .Kind = ASAN_SHADOW_KIND_GAP, .ShadowByte = 0xF5};
  const auto not_owned = ErrorObject<IASanMallocUsableSizeNotOwnedError>(usable);
  ExpectHead(not_owned.Get(), 5, L"usable", 0x3002);
  EXPECT_THAT(Frames(not_owned.Get(), &IASanMallocUsableSizeNotOwnedError::get_Stack), ElementsAre(0x43));
  const auto shadow = DescribedAs<IASanShadowAddress>(
      not_owned.Get(), &IASanMallocUsableSizeNotOwnedError::get_AddressDescription, ASAN_ADDR_TYPE_SHADOW);
  EXPECT_EQ(0x4444u, Get(shadow.Get(), &IASanShadowAddress::get_Address));
  EXPECT_EQ(ASAN_SHADOW_KIND_GAP, Get(shadow.Get(), &IASanShadowAddress::get_Kind));
  EXPECT_EQ(0xF5, Get(shadow.Get(), &IASanShadowAddress::get_ShadowByte));

  SanitizerGetAllocatedSizeNotOwnedError sized = WithHead(SanitizerGetAllocatedSizeNotOwnedError{}, 6, L"s", 0x3003);
  sized.CallStack = MakeStack({0x45});
  sized.Description = SampleHeap();
  const auto size_query = ErrorObject<IASanSanitizerGetAllocatedSizeNotOwnedError>(sized);
  ExpectHead(size_query.Get(), 6, L"s", 0x3003);
  EXPECT_THAT(Frames(size_query.Get(), &IASanSanitizerGetAllocatedSizeNotOwnedError::get_Stack), ElementsAre(0x45));
  ExpectSampleHeap(DescribedAs<IASanHeapAddress>(size_query.Get(),
                                                 &IASanSanitizerGetAllocatedSizeNotOwnedError::get_AddressDescription,
                                                 ASAN_ADDR_TYPE_HEAP)
                       .Get());

  NegativeSizeParamError negative = WithHead(NegativeSizeParamError{}, 8, L"negative", 0x3004);
  negative.CallStack = MakeStack({0x46});
  // The owner is built without a stack or a parent, which must not stop the thread object from
  // being handed out. Each variable is given as address, size and name, in that order.
  negative.Description = StackAddress{.Address = 0x4700,
                                      .Owner = MakeThread(0x302, L"worker"),
                                      .Offset = 0x48,
                                      .FramePc = 0x4900,
                                      .AccessSize = 0x4A,
                                      .Variables = {{0x4B00, 0x4C, L"buffer"}, {0x4D00, 0x4E, L"count"}}};
  negative.Size = 0x4F;
  const auto negative_size = ErrorObject<IASanNegativeSizeParamError>(negative);
  ExpectHead(negative_size.Get(), 8, L"negative", 0x3004);
  EXPECT_THAT(Frames(negative_size.Get(), &IASanNegativeSizeParamError::get_Stack), ElementsAre(0x46));
  EXPECT_EQ(0x4Fu, Get(negative_size.Get(), &IASanNegativeSizeParamError::get_Size));
  const auto on_stack = DescribedAs<IASanStackAddress>(
      negative_size.Get(), &IASanNegativeSizeParamError::get_AddressDescription, ASAN_ADDR_TYPE_STACK);
  EXPECT_EQ(0x4700u, Get(on_stack.Get(), &IASanStackAddress::get_Address));
  EXPECT_EQ(0x302u, Get(GetChild(on_stack.Get(), &IASanStackAddress::get_Thread).Get(), &IASanThreadInfo::get_Id));
  EXPECT_EQ(0x48u, Get(on_stack.Get(), &IASanStackAddress::get_Offset));
  EXPECT_EQ(0x4900u, Get(on_stack.Get(), &IASanStackAddress::get_FramePc));
  EXPECT_EQ(0x4Au, Get(on_stack.Get(), &IASanStackAddress::get_AccessSize));
  const auto variables = GetObjects<IASanStackVariable>(on_stack.Get(), &IASanStackAddress::get_Variables);
  // An ASSERT, because the lines below index the vector and must not run on a shorter one.
  // Checking the name of the second variable shows that the order of the record is kept.
  ASSERT_EQ(2u, variables.size());
  EXPECT_EQ(0x4B00u, Get(variables[0].Get(), &IASanStackVariable::get_Address));
  EXPECT_EQ(0x4Cu, Get(variables[0].Get(), &IASanStackVariable::get_Size));
  EXPECT_EQ(L"buffer", Get(variables[0].Get(), &IASanStackVariable::get_Name));
  EXPECT_EQ(L"count", Get(variables[1].Get(), &IASanStackVariable::get_Name));
}

TEST(AsanObjectsTest, ErrorsWithTwoAddresses) {
  // Two fields that look like flags behave differently: HasDynamicInit comes back as the number it
  // holds, 0x64, while HasSourceLocation is turned from 1 into VARIANT_TRUE.
  GlobalVariable global{.Begin = 0x6100,
                        .Size = 0x62,
                        .SizeWithRedzone = 0x63,
                        .Name = L"table",
                        .ModuleName = L"game.elf",
                        .HasDynamicInit = 0x64,
                        .SourceFileName = L"table.cpp",
                        .SourceLine = 65,
                        .SourceColumn = 66,
                        .HasSourceLocation = 1};
  // Only the name is set, so HasSourceLocation keeps its default, which must read as
  // VARIANT_FALSE.
  GlobalVariable other;
  other.Name = L"other";
  ParamOverlapError overlap = WithHead(ParamOverlapError{}, 10, L"overlap", 0x4001);
  overlap.CallStack = MakeStack({0x51});
  overlap.Length1 = 0x52;
  overlap.Length2 = 0x53;
  // The two descriptions are of different kinds, wild and global, so getters that returned them in
  // the wrong order would fail on the type alone.
  overlap.Description1 = uint64_t{0x54};
  // Globals and RegistrationSites are parallel lists: site i belongs to global i. The empty second
  // entry is a null Stack, an unknown site for the global named other.
  overlap.Description2 = GlobalAddress{
      .Address = 0x6000, .Globals = {global, other}, .RegistrationSites = {MakeStack({0x67}), {}}, .AccessSize = 0x68};
  overlap.Function = L"memcpy";
  const auto param_overlap = ErrorObject<IASanParamOverlapError>(overlap);
  ExpectHead(param_overlap.Get(), 10, L"overlap", 0x4001);
  EXPECT_THAT(Frames(param_overlap.Get(), &IASanParamOverlapError::get_Stack), ElementsAre(0x51));
  EXPECT_EQ(0x52u, Get(param_overlap.Get(), &IASanParamOverlapError::get_Length1));
  EXPECT_EQ(0x53u, Get(param_overlap.Get(), &IASanParamOverlapError::get_Length2));
  EXPECT_EQ(L"memcpy", Get(param_overlap.Get(), &IASanParamOverlapError::get_Function));
  EXPECT_EQ(ASAN_ADDR_TYPE_WILD,
            Get(GetChild(param_overlap.Get(), &IASanParamOverlapError::get_AddressDescription1).Get(),
                &IASanAddressDescription::get_AddressType));
  const auto globals = DescribedAs<IASanGlobalAddress>(
      param_overlap.Get(), &IASanParamOverlapError::get_AddressDescription2, ASAN_ADDR_TYPE_GLOBAL);
  EXPECT_EQ(0x6000u, Get(globals.Get(), &IASanGlobalAddress::get_Address));
  EXPECT_EQ(0x68u, Get(globals.Get(), &IASanGlobalAddress::get_AccessSize));
  // get_Size is the number of globals in the list, here 2, and not a size in bytes.
  EXPECT_EQ(2, Get(globals.Get(), &IASanGlobalAddress::get_Size));
  const auto variables = GetObjects<IASanGlobalVariable>(globals.Get(), &IASanGlobalAddress::get_Globals);
  ASSERT_EQ(2u, variables.size());
  IASanGlobalVariable* table = variables[0].Get();
  EXPECT_EQ(0x6100u, Get(table, &IASanGlobalVariable::get_Address));
  EXPECT_EQ(0x62u, Get(table, &IASanGlobalVariable::get_Size));
  EXPECT_EQ(0x63u, Get(table, &IASanGlobalVariable::get_SizeWithRedzone));
  EXPECT_EQ(L"table", Get(table, &IASanGlobalVariable::get_Name));
  EXPECT_EQ(L"game.elf", Get(table, &IASanGlobalVariable::get_ModuleName));
  EXPECT_EQ(0x64u, Get(table, &IASanGlobalVariable::get_HasDynamicInit));
  EXPECT_EQ(L"table.cpp", Get(table, &IASanGlobalVariable::get_SourceFileName));
  EXPECT_EQ(65, Get(table, &IASanGlobalVariable::get_SourceLine));
  EXPECT_EQ(66, Get(table, &IASanGlobalVariable::get_SourceColumn));
  EXPECT_EQ(VARIANT_TRUE, Get(table, &IASanGlobalVariable::get_HasSourceLocation));
  EXPECT_EQ(VARIANT_FALSE, Get(variables[1].Get(), &IASanGlobalVariable::get_HasSourceLocation));
  // One site for each global, also for the one whose site is unknown.
  const auto sites = GetObjects<IASanStackTrace>(globals.Get(), &IASanGlobalAddress::get_RegistrationSites);
  ASSERT_EQ(2u, sites.size());
  EXPECT_THAT(FramesOf(sites[0].Get()), ElementsAre(0x67));
  UINT64 count = 0;
  // The unknown site is an object over a null stack rather than a null pointer, so positions still
  // match those of the globals. Both of its getters answer E_UNEXPECTED even though the out
  // pointer is valid.
  EXPECT_EQ(E_UNEXPECTED, sites[1]->get_Count(&count));
  EXPECT_EQ(E_UNEXPECTED, sites[1]->get_Item(0, &count));

  InvalidPointerPairError pair = WithHead(InvalidPointerPairError{}, 11, L"pair", 0x4002);
  pair.Pc = 0x71;
  pair.Bp = 0x72;
  pair.Sp = 0x73;
  pair.Description1 = uint64_t{0x74};
  pair.Description2 = ShadowAddress{.Address = 0x75};
  pair.CallStack = MakeStack({0x76});
  const auto pointers = ErrorObject<IASanInvalidPointerPairError>(pair);
  ExpectHead(pointers.Get(), 11, L"pair", 0x4002);
  EXPECT_EQ(0x71u, Get(pointers.Get(), &IASanInvalidPointerPairError::get_Pc));
  EXPECT_EQ(0x72u, Get(pointers.Get(), &IASanInvalidPointerPairError::get_Bp));
  EXPECT_EQ(0x73u, Get(pointers.Get(), &IASanInvalidPointerPairError::get_Sp));
  EXPECT_EQ(ASAN_ADDR_TYPE_WILD,
            Get(GetChild(pointers.Get(), &IASanInvalidPointerPairError::get_AddressDescription1).Get(),
                &IASanAddressDescription::get_AddressType));
  EXPECT_EQ(0x75u,
            Get(DescribedAs<IASanShadowAddress>(pointers.Get(), &IASanInvalidPointerPairError::get_AddressDescription2,
                                                ASAN_ADDR_TYPE_SHADOW)
                    .Get(),
                &IASanShadowAddress::get_Address));
  EXPECT_THAT(Frames(com::Query<IASanInvalidPointerPairError2>(pointers.Get()).Get(),
                     &IASanInvalidPointerPairError2::get_Stack),
              ElementsAre(0x76));
}

TEST(AsanObjectsTest, AGenericErrorAndAContainerAnnotation) {
  GenericError access = WithHead(GenericError{}, 12, L"access", 0x5001);
  access.Description = uint64_t{0x81};
  access.Pc = 0x82;
  access.Bp = 0x83;
  access.Sp = 0x84;
  access.AccessSize = 0x85;
  access.BugDescription = L"heap-use-after-free";
  access.IsWrite = true;
  // Like 0xF5 above, 0xFD would turn negative if it passed through a signed byte: 253 - 256 = -3.
  access.ShadowByteValue = 0xFD;
  access.CallStack = MakeStack({0x86});
  const auto generic = ErrorObject<IASanGenericError>(access);
  ExpectHead(generic.Get(), 12, L"access", 0x5001);
  EXPECT_EQ(ASAN_ADDR_TYPE_WILD, Get(GetChild(generic.Get(), &IASanGenericError::get_AddressDescription).Get(),
                                     &IASanAddressDescription::get_AddressType));
  EXPECT_EQ(0x82u, Get(generic.Get(), &IASanGenericError::get_Pc));
  EXPECT_EQ(0x83u, Get(generic.Get(), &IASanGenericError::get_Bp));
  EXPECT_EQ(0x84u, Get(generic.Get(), &IASanGenericError::get_Sp));
  EXPECT_EQ(0x85u, Get(generic.Get(), &IASanGenericError::get_AccessSize));
  EXPECT_EQ(L"heap-use-after-free", Get(generic.Get(), &IASanGenericError::get_BugDescription));
  EXPECT_EQ(VARIANT_TRUE, Get(generic.Get(), &IASanGenericError::get_IsWrite));
  EXPECT_EQ(0xFD, Get(generic.Get(), &IASanGenericError::get_ShadowByteValue));
  EXPECT_THAT(Frames(com::Query<IASanGenericError2>(generic.Get()).Get(), &IASanGenericError2::get_Stack),
              ElementsAre(0x86));

  BadParamsToAnnotateContiguousContainerError bounds =
      WithHead(BadParamsToAnnotateContiguousContainerError{}, 13, L"bounds", 0x5002);
  bounds.CallStack = MakeStack({0x91});
  // Both mids, 0x94 and 0x95, lie beyond the end at 0x93. The object passes the bounds on as they
  // were recorded and does not check them against each other.
  bounds.Begin = 0x92;
  bounds.End = 0x93;
  bounds.OldMid = 0x94;
  bounds.NewMid = 0x95;
  const auto container = ErrorObject<IASanBadParamsToAnnotateContiguousContainerError>(bounds);
  ExpectHead(container.Get(), 13, L"bounds", 0x5002);
  EXPECT_THAT(Frames(container.Get(), &IASanBadParamsToAnnotateContiguousContainerError::get_Stack), ElementsAre(0x91));
  EXPECT_EQ(0x92u, Get(container.Get(), &IASanBadParamsToAnnotateContiguousContainerError::get_Begin));
  EXPECT_EQ(0x93u, Get(container.Get(), &IASanBadParamsToAnnotateContiguousContainerError::get_End));
  EXPECT_EQ(0x94u, Get(container.Get(), &IASanBadParamsToAnnotateContiguousContainerError::get_OldMid));
  EXPECT_EQ(0x95u, Get(container.Get(), &IASanBadParamsToAnnotateContiguousContainerError::get_NewMid));
}

TEST(AsanObjectsTest, ThreadsLeadToTheirParents) {
  HeapAddress heap;
  // The child has a parent but no stack, and the parent has a stack but no parent, so each absence
  // can be tested on a thread that has the other part.
  heap.AllocThread = MakeThread(0x601, L"child", {}, MakeThread(0x602, L"parent", MakeStack({0xF1})));
  const auto object = com::Make<CHXZVASanHeapAddress>(heap);
  const auto child = GetChild(object.Get(), &IASanHeapAddress::get_AllocThread);
  EXPECT_EQ(0x601u, Get(child.Get(), &IASanThreadInfo::get_Id));
  EXPECT_EQ(L"child", Get(child.Get(), &IASanThreadInfo::get_Name));
  const auto parent = GetChild(child.Get(), &IASanThreadInfo::get_Parent);
  EXPECT_EQ(0x602u, Get(parent.Get(), &IASanThreadInfo::get_Id));
  EXPECT_EQ(L"parent", Get(parent.Get(), &IASanThreadInfo::get_Name));
  EXPECT_THAT(Frames(parent.Get(), &IASanThreadInfo::get_Stack), ElementsAre(0xF1));

  // What is not known is S_FALSE, and null.
  IASanThreadInfo* thread = reinterpret_cast<IASanThreadInfo*>(0x1234);
  EXPECT_EQ(S_FALSE, parent->get_Parent(&thread));
  EXPECT_EQ(nullptr, thread);
  IASanStackTrace* stack = reinterpret_cast<IASanStackTrace*>(0x1234);
  EXPECT_EQ(S_FALSE, child->get_Stack(&stack));
  EXPECT_EQ(nullptr, stack);
  thread = reinterpret_cast<IASanThreadInfo*>(0x1234);
  EXPECT_EQ(S_FALSE, object->get_FreeThread(&thread));
  EXPECT_EQ(nullptr, thread);
  stack = reinterpret_cast<IASanStackTrace*>(0x1234);
  EXPECT_EQ(S_FALSE, object->get_AllocStack(&stack));
  EXPECT_EQ(nullptr, stack);
  // With nothing to return, even a null out pointer gives S_FALSE. The getter must therefore skip
  // the write of null when there is nowhere to put it.
  EXPECT_EQ(S_FALSE, object->get_FreeStack(nullptr));
  thread = reinterpret_cast<IASanThreadInfo*>(0x1234);
  EXPECT_EQ(S_FALSE, com::Make<CHXZVASanStackAddress>(StackAddress{})->get_Thread(&thread));
  EXPECT_EQ(nullptr, thread);

  // A thread object over nothing answers nothing.
  const auto nothing = com::Make<CHXZVASanThreadInfo>(Thread());
  unsigned int id = 0;
  EXPECT_EQ(E_UNEXPECTED, nothing->get_Id(&id));
  EXPECT_EQ(E_UNEXPECTED, nothing->get_Parent(&thread));
}

TEST(AsanObjectsTest, GettersRefuseNullPointersAndMissingStacks) {
  const auto stack = com::Make<CHXZVASanStackTrace>(MakeStack({0xA, 0xB}));
  UINT64 frame = 7;
  // The stack has two frames, so 0 and 1 are valid and 2 is the first index out of range. The
  // index is checked before the pointer: 2 with a null pointer is still E_FAIL, while 1 with a
  // null pointer is E_POINTER. The 7 shows that a failed call leaves the caller's frame untouched.
  EXPECT_EQ(E_FAIL, stack->get_Item(2, &frame));
  EXPECT_EQ(E_FAIL, stack->get_Item(2, nullptr));
  EXPECT_EQ(7u, frame);
  EXPECT_EQ(E_POINTER, stack->get_Item(1, nullptr));
  EXPECT_EQ(E_POINTER, stack->get_Count(nullptr));

  // An error without its call stack: E_UNEXPECTED, before the pointer is looked at.
  const auto error = ErrorObject<IASanDoubleFreeError>(DoubleFreeError{});
  IASanStackTrace* none = nullptr;
  // An error's own stack is treated as required, so its absence is a failure. That is stricter
  // than the stacks of a heap address or a thread, where an unknown one is S_FALSE.
  EXPECT_EQ(E_UNEXPECTED, error->get_SecondFreeStack(&none));
  EXPECT_EQ(E_UNEXPECTED, error->get_SecondFreeStack(nullptr));
  EXPECT_EQ(nullptr, none);
  EXPECT_EQ(E_UNEXPECTED, ErrorObject<IASanGenericError2>(GenericError{})->get_Stack(&none));

  EXPECT_EQ(E_POINTER, error->get_ScarinessScore(nullptr));
  EXPECT_EQ(E_POINTER, error->get_ThreadId(nullptr));
  // The heap address is part of the record by value, so there is an object to return even for a
  // default error, and a null pointer is refused with E_POINTER. The getters for optional parts
  // answer S_FALSE instead.
  EXPECT_EQ(E_POINTER, error->get_AddressDescription(nullptr));
  const auto description = DescriptionOf(GenericError{});
  EXPECT_EQ(E_POINTER, description->get_Description(nullptr));
  EXPECT_EQ(E_POINTER, description->get_ErrorType(nullptr));
  const auto address = com::Make<CHXZVASanAddressDescription>(AddressDescription(uint64_t{1}));
  EXPECT_EQ(E_POINTER, address->get_Description(nullptr));
  EXPECT_EQ(E_POINTER, com::Make<CHXZVASanGlobalAddress>(GlobalAddress{})->get_RegistrationSites(nullptr));
  // The factory follows the same rule as the getters, and an empty Report is enough to show it.
  EXPECT_EQ(E_POINTER, CreateASanErrorDescription(nullptr, Report{}));
}

}  // namespace
