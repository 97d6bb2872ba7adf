// The synchronisation-primitive objects: the order of the array, and each object over a record with a different value
// in every field.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "objects/sync/sync_primitives.h"
#include "support/properties.h"

namespace {

using testing::ElementsAre;

// The record's identity, as every object shows it: list `n` gets kernel id 100 + n, user id 0x1000 + n, name "n".
template <class Record>
Record Named(int list) {
  // Only the identity is set; the other fields keep the record's defaults. The three values differ
  // for the same list, so a getter that returned the wrong one would not match: list 13 gets 113,
  // 0x100D and "13".
  Record record;
  record.KernelID = 100 + list;
  record.UserID = 0x1000 + list;
  record.Name = std::to_string(list);
  return record;
}

// One record in each list; the lists are numbered in wire order.
qv::SyncPrimInfo OneOfEach() {
  // With a single record per list, the number in an object's identity tells which list it came
  // from. That matters where two lists share a record type, as 7 and 8 share SemaphoreInfo:
  // swapping them would still compile, and only the numbers would show it. Keep these numbers in
  // step with kOrder in the first test.
  qv::SyncPrimInfo info;
  info.UltDataQueueList = {Named<qv::UltQueueDataResourcePoolInfo>(0)};
  info.UltWaitQueueList = {Named<qv::UltWaitingQueueResourcePoolInfo>(1)};
  info.UltQueueList = {Named<qv::UltQueueInfo>(2)};
  info.UltRwLockList = {Named<qv::UltRwlockInfo>(3)};
  info.UltSemaList = {Named<qv::UltSemaphoreInfo>(4)};
  info.UltCondList = {Named<qv::UltConditionVariableInfo>(5)};
  info.UltMutexList = {Named<qv::UltMutexInfo>(6)};
  info.ZorvanSemaphoreList = {Named<qv::SemaphoreInfo>(7)};
  info.ZorvanKernelSemaphoreList = {Named<qv::SemaphoreInfo>(8)};
  info.ZorvanEventFlagList = {Named<qv::EventFlagInfo>(9)};
  info.ZorvanKernelEventFlagList = {Named<qv::EventFlagInfo>(10)};
  info.ZorvanMutexList = {Named<qv::MutexInfo>(11)};
  info.PosixMutexList = {Named<qv::MutexInfo>(12)};
  info.ZorvanBarrierList = {Named<qv::BarrierInfo>(13)};
  info.PosixBarrierList = {Named<qv::BarrierInfo>(14)};
  info.ZorvanRwlockList = {Named<qv::RwlockInfo>(15)};
  info.PosixRwlockList = {Named<qv::RwlockInfo>(16)};
  info.ZorvanConditionVariableList = {Named<qv::ConditionVariableInfo>(17)};
  info.PosixConditionVariableList = {Named<qv::ConditionVariableInfo>(18)};
  info.ZorvanEventQueueList = {Named<qv::EventQueueInfo>(19)};
  return info;
}

// Runs the builder and hands back its array. The lambda returns nothing, so a failure can reach
// com::Catch only as an exception, which it turns into an HRESULT. A failure is recorded without
// stopping, so callers that index the objects check their count first.
com::Variant Build(const qv::SyncPrimInfo& info) {
  com::Variant array;
  EXPECT_EQ(S_OK, com::Catch([&] { qv::BuildSyncPrimitiveArray(info, array.Receive()); }));
  return array;
}

// A property read through IDispatch, by name.
com::Variant Property(IDispatch* object, const wchar_t* name) {
  // GetIDsOfNames takes non-const strings, hence the cast. A failed lookup is recorded and the
  // read goes on, because gtest's ASSERT macros cannot leave a function that returns a value; the
  // name in the message tells which property failed.
  DISPID id = 0;
  LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
  EXPECT_EQ(S_OK, object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id)) << name;
  DISPPARAMS none = {};
  com::Variant result;
  EXPECT_EQ(S_OK, object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, result.Receive(),
                                 nullptr, nullptr))
      << name;
  return result;
}

template <class Object, class Record>
com::Ptr<Object> Make(const Record& record) {
  return com::Make<Object>(record);
}

// For arrays of plain 32-bit numbers: the platform objects' waiting thread ids, and the
// schedulers' resource counts and operations. The schedulers' waiting threads are objects instead
// and go through Threads.
std::vector<uint32_t> U32s(const com::Variant& array) { return ElementsOf<uint32_t>(array.get(), VT_UI4); }

// Builds an array with one object per list and walks it beside a table of the expected order. The
// interface check tells the kind of object and the identity tells the list it was built from, so
// exchanging two lists of the same record type cannot pass unnoticed. The captureless lambdas
// convert to the Check function pointer and cover objects that must answer two interfaces.
TEST(SyncPrimitivesTest, TheArrayListsThePlatformsThenPosixThenTheSchedulersObjects) {
  using Check = bool (*)(IUnknown*);
  // The wire number of the list at each place, and the interface of its objects.
  const std::pair<int, Check> kOrder[] = {
      {13, Answers<IZorvanBarrier>},
      {17, Answers<IZorvanConditionVariable>},
      {9, Answers<IZorvanEventFlag>},
      {19, [](IUnknown* o) { return Answers<IZorvanEventQueue>(o) && Answers<IZorvanEventQueue2>(o); }},
      {10, Answers<IZorvanKernelEventFlag>},
      {8, Answers<IZorvanKernelSemaphore>},
      {11, Answers<IZorvanMutex>},
      {15, [](IUnknown* o) { return Answers<IZorvanRwlock>(o) && Answers<IZorvanRwlock2>(o); }},
      {7, Answers<IZorvanSemaphore>},
      {14, Answers<IPosixBarrier>},
      {18, Answers<IPosixConditionVariable>},
      {12, Answers<IPosixMutex>},
      {16, [](IUnknown* o) { return Answers<IPosixRwlock>(o) && Answers<IPosixRwlock2>(o); }},
      {6, Answers<IUltMutex>},
      {5, Answers<IUltConditionVariable>},
      {4, Answers<IUltSemaphore>},
      {3, Answers<IUltRwlock>},
      {2, Answers<IUltQueue>},
      {1, Answers<IUltWaitingQueueResourcePool>},
      {0, Answers<IUltQueueDataResourcePool>},
  };
  // The temporary array lives until the end of this statement. The objects are used after that, so
  // the returned pointers must hold references of their own.
  const auto objects = ObjectsOf<IDispatch>(Build(OneOfEach()).get());
  ASSERT_EQ(std::size(kOrder), objects.size());
  for (size_t place = 0; place < objects.size(); ++place) {
    const auto& [list, answers] = kOrder[place];
    IDispatch* object = objects[place].Get();
    EXPECT_TRUE(answers(object)) << place;
    // Through its first interface's IDispatch, each shows the identity of its record.
    EXPECT_EQ(100 + list, Property(object, L"KernelId").get().lVal) << place;
    EXPECT_EQ(0x1000u + list, Property(object, L"UserId").get().ullVal) << place;
    // Comparing with a raw BSTR stops at the first null character, which is enough for names made
    // of digits; a name with a null inside is tested through Get below.
    EXPECT_EQ(std::to_wstring(list), Property(object, L"Name").get().bstrVal) << place;
  }
}

// Fills the semaphore list before the barrier list to show that the order of the array comes from
// the builder and not from the order of assignment: the names read 3, 1, 2. Within one list the
// records keep their order.
TEST(SyncPrimitivesTest, ListsKeepTheirRecordsInOrderAndAnEmptySnapshotIsAnEmptyArray) {
  qv::SyncPrimInfo info;
  info.ZorvanSemaphoreList = {Named<qv::SemaphoreInfo>(1), Named<qv::SemaphoreInfo>(2)};
  info.ZorvanBarrierList = {Named<qv::BarrierInfo>(3)};
  const auto objects = ObjectsOf<IDispatch>(Build(info).get());
  ASSERT_EQ(3u, objects.size());
  EXPECT_EQ(L"3", Get(com::Query<IZorvanBarrier>(objects[0].Get()).Get(), &IZorvanBarrier::get_Name));
  EXPECT_EQ(L"1", Get(com::Query<IZorvanSemaphore>(objects[1].Get()).Get(), &IZorvanSemaphore::get_Name));
  EXPECT_EQ(L"2", Get(com::Query<IZorvanSemaphore>(objects[2].Get()).Get(), &IZorvanSemaphore::get_Name));

  // No records still gives an array of VARIANTs with no elements, so a caller can loop over the
  // result without a special case for VT_EMPTY.
  const com::Variant empty = Build({});
  EXPECT_EQ(VT_ARRAY | VT_VARIANT, empty.get().vt);
  EXPECT_TRUE(ObjectsOf<IDispatch>(empty.get()).empty());

  // A failure leaves the caller's VARIANT alone.
  EXPECT_EQ(E_POINTER, com::Catch([&] { qv::BuildSyncPrimitiveArray(info, nullptr); }));
}

// Makes each object directly from a record, without the array builder, and reads its getters.
// Where two classes share a record type, one of them is usually enough here; the array test checks
// the interface and identity of both.
TEST(SyncPrimitivesTest, ThePlatformsObjects) {
  // The values are picked to expose a wrong type. KernelID -1 needs a signed getter; UserID would
  // become 1 if cut to 32 bits; CreationProcessID has its top bit set and must stay unsigned, so
  // 0xFFFFFFF7 may not come back as -9.
  qv::SemaphoreInfo semaphore{.KernelID = -1,
                              .UserID = 0xFFFFFFFF00000001,
                              .Name = std::string("se\0ma", 5),
                              .Count = 2,
                              .Attributes = -3,
                              .InitialValue = 4,
                              .MaxValue = 5,
                              .RefCount = 6,
                              .CreationProcessID = 0xFFFFFFF7,
                              .WaitingThreads = {8, 9}};
  const auto sema = Make<CHXZVZorvanKernelSemaphore>(semaphore);
  EXPECT_EQ(-1, Get(sema.Get(), &IZorvanKernelSemaphore::get_KernelId));
  EXPECT_EQ(0xFFFFFFFF00000001u, Get(sema.Get(), &IZorvanKernelSemaphore::get_UserId));
  // The length of 5 is given on both sides because a constructor from a plain literal would stop
  // at the null and compare just "se". The getter has to carry the length through to the BSTR.
  EXPECT_EQ(std::wstring(L"se\0ma", 5), Get(sema.Get(), &IZorvanKernelSemaphore::get_Name));
  EXPECT_EQ(2, Get(sema.Get(), &IZorvanKernelSemaphore::get_Count));
  EXPECT_EQ(-3, Get(sema.Get(), &IZorvanKernelSemaphore::get_Attributes));
  EXPECT_EQ(4, Get(sema.Get(), &IZorvanKernelSemaphore::get_InitialValue));
  EXPECT_EQ(5, Get(sema.Get(), &IZorvanKernelSemaphore::get_MaxValue));
  EXPECT_EQ(6, Get(sema.Get(), &IZorvanKernelSemaphore::get_ReferenceCount));
  EXPECT_EQ(0xFFFFFFF7u, Get(sema.Get(), &IZorvanKernelSemaphore::get_ProcessId));
  EXPECT_THAT(U32s(Get(sema.Get(), &IZorvanKernelSemaphore::get_WaitingThreads)), ElementsAre(8, 9));

  // CurrentValue uses bits at both ends of the 64; cut to 32 bits it would read 0x11. Designated
  // initialisers must follow the order in which the record declares its fields.
  const auto flag = Make<CHXZVZorvanEventFlag>(qv::EventFlagInfo{.CurrentValue = 0x8000000000000011,
                                                                 .Attributes = 12,
                                                                 .RefCount = 13,
                                                                 .CreationProcessID = 14,
                                                                 .WaitingThreads = {15}});
  EXPECT_EQ(0x8000000000000011u, Get(flag.Get(), &IZorvanEventFlag::get_Value));
  EXPECT_EQ(12, Get(flag.Get(), &IZorvanEventFlag::get_Attributes));
  EXPECT_EQ(13, Get(flag.Get(), &IZorvanEventFlag::get_ReferenceCount));
  EXPECT_EQ(14u, Get(flag.Get(), &IZorvanEventFlag::get_ProcessId));
  EXPECT_THAT(U32s(Get(flag.Get(), &IZorvanEventFlag::get_WaitingThreads)), ElementsAre(15));

  const auto mutex = Make<CHXZVPosixMutex>(
      qv::MutexInfo{.Attributes = 21, .Ceiling = 22, .OwnerThreadID = 23, .Count = 24, .WaitingThreads = {25, 26}});
  EXPECT_EQ(21, Get(mutex.Get(), &IPosixMutex::get_Attributes));
  EXPECT_EQ(22, Get(mutex.Get(), &IPosixMutex::get_Ceiling));
  EXPECT_EQ(23u, Get(mutex.Get(), &IPosixMutex::get_Owner));
  EXPECT_EQ(24, Get(mutex.Get(), &IPosixMutex::get_Count));
  EXPECT_THAT(U32s(Get(mutex.Get(), &IPosixMutex::get_WaitingThreads)), ElementsAre(25, 26));

  const auto barrier = Make<CHXZVPosixBarrier>(qv::BarrierInfo{.Count = 31, .WaitingThreads = {32}});
  EXPECT_EQ(31, Get(barrier.Get(), &IPosixBarrier::get_Count));
  EXPECT_THAT(U32s(Get(barrier.Get(), &IPosixBarrier::get_WaitingThreads)), ElementsAre(32));

  const auto condition = Make<CHXZVZorvanConditionVariable>(qv::ConditionVariableInfo{.WaitingThreads = {33, 34}});
  EXPECT_THAT(U32s(Get(condition.Get(), &IZorvanConditionVariable::get_WaitingThreads)), ElementsAre(33, 34));

  // The two waiting lists differ in length as well as in content, so exchanging readers and
  // writers fails both checks below.
  const auto rwlock = Make<CHXZVPosixRwlock>(qv::RwlockInfo{.Attribute = 41,
                                                            .NumReaders = 42,
                                                            .OwnerThreadID = 43,
                                                            .WaitingReadThreads = {44},
                                                            .WaitingWriteThreads = {45, 46}});
  EXPECT_EQ(43u, Get(rwlock.Get(), &IPosixRwlock::get_Owner));
  EXPECT_THAT(U32s(Get(rwlock.Get(), &IPosixRwlock::get_WaitingReadThreads)), ElementsAre(44));
  EXPECT_THAT(U32s(Get(rwlock.Get(), &IPosixRwlock::get_WaitingWriteThreads)), ElementsAre(45, 46));
  // Attributes and NumReaders belong to the second interface, so they are read through a query on
  // the same object.
  const auto second = com::Query<IPosixRwlock2>(rwlock.Get());
  EXPECT_EQ(41, Get(second.Get(), &IPosixRwlock2::get_Attributes));
  EXPECT_EQ(42, Get(second.Get(), &IPosixRwlock2::get_NumReaders));

  // A lock that does not report its readers still reports the rest.
  const auto partial =
      com::Query<IZorvanRwlock2>(Make<CHXZVZorvanRwlock>(qv::RwlockInfo{.Attribute = 47, .OwnerThreadID = 48}).Get());
  // The record above leaves NumReaders out, which the getter answers with E_FAIL. The starting
  // value 99 shows that the failed call writes nothing to the caller's variable.
  int readers = 99;
  EXPECT_EQ(E_FAIL, partial->get_NumReaders(&readers));
  EXPECT_EQ(99, readers);
  EXPECT_EQ(47, Get(partial.Get(), &IZorvanRwlock2::get_Attributes));
  EXPECT_EQ(48u, Get(com::Query<IZorvanRwlock>(partial.Get()).Get(), &IZorvanRwlock::get_Owner));

  const auto queue = Make<CHXZVZorvanEventQueue>(
      qv::EventQueueInfo{.Events = {0x51, 0x52}, .SubscribedEvents = {0x53}, .FileDescriptor = 54});
  EXPECT_THAT(ElementsOf<uint8_t>(Get(queue.Get(), &IZorvanEventQueue::get_Events).get(), VT_UI1),
              ElementsAre(0x51, 0x52));
  const auto subscribed = com::Query<IZorvanEventQueue2>(queue.Get());
  EXPECT_THAT(ElementsOf<uint8_t>(Get(subscribed.Get(), &IZorvanEventQueue2::get_SubscribedEvents).get(), VT_UI1),
              ElementsAre(0x53));
  EXPECT_EQ(54u, Get(subscribed.Get(), &IZorvanEventQueue2::get_FileDescriptor));
}

// The ids of an array of thread references.
std::vector<std::pair<eUltThreadType, uint64_t>> Threads(const com::Variant& array) {
  // Each element is an object, so its type and id are read into a pair, which ElementsAre can
  // compare by value and in order.
  std::vector<std::pair<eUltThreadType, uint64_t>> threads;
  for (const auto& thread : ObjectsOf<IUlOrKernelTID>(array.get())) {
    threads.emplace_back(Get(thread.Get(), &IUlOrKernelTID::get_Type), Get(thread.Get(), &IUlOrKernelTID::get_Id));
  }
  return threads;
}

using ThreadId = std::pair<eUltThreadType, uint64_t>;

// The first hex digit of most values marks the object, 6 for the mutex up to C for the
// waiting-queue pool, and the second the field, so a failure message shows at once which field was
// read instead.
TEST(SyncPrimitivesTest, TheSchedulersObjects) {
  // The first waiter has bit 48 set and is expected as kernel thread 0x64; the second has it clear
  // and is expected as user-level thread 0x65. OwnerId 0 stands for no owner.
  const auto mutex = Make<CHXZVUltMutex>(qv::UltMutexInfo{
      .ResourcePoolID = 0x61, .OwnerId = 0, .Attribute = 0x62, .Count = -63, .Waiters = {0x0001000000000064, 0x65}});
  EXPECT_EQ(0x61u, Get(mutex.Get(), &IUltMutex::get_WaitingQueueResourcePoolId));
  // No owner is still an object.
  const auto owner = GetChild(mutex.Get(), &IUltMutex::get_Owner);
  EXPECT_EQ(THREAD_TYPE_NONE, Get(owner.Get(), &IUlOrKernelTID::get_Type));
  EXPECT_EQ(0u, Get(owner.Get(), &IUlOrKernelTID::get_Id));
  // Each call makes a new object. The first owner is still held here, so a second object cannot
  // reuse its address and the comparison is reliable.
  EXPECT_NE(owner.Get(), GetChild(mutex.Get(), &IUltMutex::get_Owner).Get());
  EXPECT_EQ(0x62u, Get(mutex.Get(), &IUltMutex::get_Attributes));
  EXPECT_EQ(-63, Get(mutex.Get(), &IUltMutex::get_Count));
  EXPECT_THAT(Threads(Get(mutex.Get(), &IUltMutex::get_WaitingThreads)),
              ElementsAre(ThreadId{THREAD_TYPE_KERNEL, 0x64}, ThreadId{THREAD_TYPE_USER_LEVEL, 0x65}));

  const auto condition =
      Make<CHXZVUltConditionVariable>(qv::UltConditionVariableInfo{.MutexID = 0x71, .Waiters = {0x72}});
  EXPECT_EQ(0x71u, Get(condition.Get(), &IUltConditionVariable::get_MutexId));
  EXPECT_THAT(Threads(Get(condition.Get(), &IUltConditionVariable::get_WaitingThreads)),
              ElementsAre(ThreadId{THREAD_TYPE_USER_LEVEL, 0x72}));

  // One waiter but two resource counts: the two arrays are expected at their own lengths, so
  // neither getter may trim its list to fit the other.
  const auto semaphore = Make<CHXZVUltSemaphore>(qv::UltSemaphoreInfo{
      .ResourcePoolID = 0x81, .Waiters = {0x82}, .Resources = {0x83, 0x84}, .CurrentResources = 0x85});
  EXPECT_EQ(0x81u, Get(semaphore.Get(), &IUltSemaphore::get_WaitingQueueResourcePoolId));
  EXPECT_THAT(Threads(Get(semaphore.Get(), &IUltSemaphore::get_WaitingThreads)),
              ElementsAre(ThreadId{THREAD_TYPE_USER_LEVEL, 0x82}));
  EXPECT_THAT(U32s(Get(semaphore.Get(), &IUltSemaphore::get_RequiredResourceCounts)), ElementsAre(0x83, 0x84));
  EXPECT_EQ(0x85u, Get(semaphore.Get(), &IUltSemaphore::get_NumCurrentResources));

  // OwnerId has bit 48 set, so the owner is kernel thread 0x94, with the marker bit removed from
  // the id. Waiters is empty while Operations is not, which again keeps the two arrays
  // independent.
  const auto rwlock = Make<CHXZVUltRwlock>(qv::UltRwlockInfo{.ResourcePoolID = 0x91,
                                                             .LockStatus = 2,
                                                             .NumLockingReaders = 0x93,
                                                             .OwnerId = 0x0001000000000094,
                                                             .Waiters = {},
                                                             .Operations = {1, 2}});
  EXPECT_EQ(0x91u, Get(rwlock.Get(), &IUltRwlock::get_WaitingQueueResourcePoolId));
  EXPECT_EQ(2u, Get(rwlock.Get(), &IUltRwlock::get_Status));
  EXPECT_EQ(0x93u, Get(rwlock.Get(), &IUltRwlock::get_LockingReaders));
  const auto writer = GetChild(rwlock.Get(), &IUltRwlock::get_Owner);
  EXPECT_EQ(THREAD_TYPE_KERNEL, Get(writer.Get(), &IUlOrKernelTID::get_Type));
  EXPECT_EQ(0x94u, Get(writer.Get(), &IUlOrKernelTID::get_Id));
  EXPECT_TRUE(Threads(Get(rwlock.Get(), &IUltRwlock::get_WaitingThreads)).empty());
  EXPECT_THAT(U32s(Get(rwlock.Get(), &IUltRwlock::get_Operations)), ElementsAre(1, 2));

  const auto queue = Make<CHXZVUltQueue>(qv::UltQueueInfo{.ResourcePoolID = 0xA1,
                                                          .DataPoolID = 0xA2,
                                                          .DataSize = 0xA3,
                                                          .NumData = 0xA4,
                                                          .Waiters = {0xA5},
                                                          .Operations = {3, 4},
                                                          .Addresses = {0xFFFFFFFF000000A6}});
  EXPECT_EQ(0xA1u, Get(queue.Get(), &IUltQueue::get_WaitingQueueResourcePoolId));
  EXPECT_EQ(0xA2u, Get(queue.Get(), &IUltQueue::get_QueueDataResourcePoolId));
  EXPECT_EQ(0xA3u, Get(queue.Get(), &IUltQueue::get_DataSize));
  EXPECT_EQ(0xA4u, Get(queue.Get(), &IUltQueue::get_NumData));
  EXPECT_THAT(Threads(Get(queue.Get(), &IUltQueue::get_WaitingThreads)),
              ElementsAre(ThreadId{THREAD_TYPE_USER_LEVEL, 0xA5}));
  EXPECT_THAT(U32s(Get(queue.Get(), &IUltQueue::get_Operations)), ElementsAre(3, 4));
  // Addresses are 64-bit, so they need VT_UI8; cut to 32 bits this one would read 0xA6.
  EXPECT_THAT(ElementsOf<uint64_t>(Get(queue.Get(), &IUltQueue::get_Addresses).get(), VT_UI8),
              ElementsAre(0xFFFFFFFF000000A6));

  const auto data = Make<CHXZVUltQueueDataResourcePool>(qv::UltQueueDataResourcePoolInfo{.ResourcePoolID = 0xB1,
                                                                                         .DataSize = 0xB2,
                                                                                         .NumData = 0xB3,
                                                                                         .MaxNumData = 0xB4,
                                                                                         .NumQueueObjects = 0xB5,
                                                                                         .MaxNumQueueObjects = 0xB6});
  EXPECT_EQ(0xB1u, Get(data.Get(), &IUltQueueDataResourcePool::get_WaitingQueueResourcePoolId));
  EXPECT_EQ(0xB2u, Get(data.Get(), &IUltQueueDataResourcePool::get_DataSize));
  EXPECT_EQ(0xB3u, Get(data.Get(), &IUltQueueDataResourcePool::get_NumData));
  EXPECT_EQ(0xB4u, Get(data.Get(), &IUltQueueDataResourcePool::get_MaxNumData));
  EXPECT_EQ(0xB5u, Get(data.Get(), &IUltQueueDataResourcePool::get_NumQueueObjects));
  EXPECT_EQ(0xB6u, Get(data.Get(), &IUltQueueDataResourcePool::get_MaxNumQueueObjects));

  const auto waiting = Make<CHXZVUltWaitingQueueResourcePool>(qv::UltWaitingQueueResourcePoolInfo{
      .NumResources = 0xC1, .MaxNumResources = 0xC2, .NumSyncObjects = 0xC3, .MaxNumSyncObjects = 0xC4});
  EXPECT_EQ(0xC1u, Get(waiting.Get(), &IUltWaitingQueueResourcePool::get_NumResources));
  EXPECT_EQ(0xC2u, Get(waiting.Get(), &IUltWaitingQueueResourcePool::get_MaxNumResources));
  EXPECT_EQ(0xC3u, Get(waiting.Get(), &IUltWaitingQueueResourcePool::get_NumSyncObjects));
  EXPECT_EQ(0xC4u, Get(waiting.Get(), &IUltWaitingQueueResourcePool::get_MaxNumSyncObjects));
}

TEST(SyncPrimitivesTest, AThreadReferenceIsAKernelThreadByBit48) {
  // Zero is no thread. Otherwise bit 48 alone chooses the type, and the id in each row is the low
  // 48 bits. 0x0002000000000007 has bit 49 set and stays user-level thread 7; 0xFFFE123456789ABC
  // has bits 49 to 63 set but not 48, so it is user-level too and loses its top 16 bits.
  // 0xFFFF0000DEADBEEF does have bit 48, so it is kernel thread 0xDEADBEEF.
  const std::tuple<uint64_t, eUltThreadType, uint64_t> kReferences[] = {
      {0, THREAD_TYPE_NONE, 0},
      {0x0001000000000005, THREAD_TYPE_KERNEL, 5},
      {0xFFFF0000DEADBEEF, THREAD_TYPE_KERNEL, 0xDEADBEEF},
      {0x0000123456789ABC, THREAD_TYPE_USER_LEVEL, 0x123456789ABC},
      {0x0002000000000007, THREAD_TYPE_USER_LEVEL, 7},
      {0xFFFE123456789ABC, THREAD_TYPE_USER_LEVEL, 0x123456789ABC},
  };
  for (const auto& [reference, type, id] : kReferences) {
    const auto thread = com::Make<CUlOrKernelTID>(reference);
    EXPECT_EQ(type, Get(thread.Get(), &IUlOrKernelTID::get_Type)) << std::hex << reference;
    EXPECT_EQ(id, Get(thread.Get(), &IUlOrKernelTID::get_Id)) << std::hex << reference;
  }
}

TEST(SyncPrimitivesTest, GettersRefuseNullPointers) {
  const auto mutex = Make<CHXZVUltMutex>(qv::UltMutexInfo{});
  EXPECT_EQ(E_POINTER, mutex->get_Name(nullptr));
  EXPECT_EQ(E_POINTER, mutex->get_KernelId(nullptr));
  EXPECT_EQ(E_POINTER, mutex->get_Owner(nullptr));
  EXPECT_EQ(E_POINTER, mutex->get_WaitingThreads(nullptr));
  const auto semaphore = Make<CHXZVZorvanSemaphore>(qv::SemaphoreInfo{});
  EXPECT_EQ(E_POINTER, semaphore->get_WaitingThreads(nullptr));
  // This record has no NumReaders, which by itself would give E_FAIL; E_POINTER shows that the
  // pointer is tested first.
  EXPECT_EQ(E_POINTER,
            com::Query<IZorvanRwlock2>(Make<CHXZVZorvanRwlock>(qv::RwlockInfo{}).Get())->get_NumReaders(nullptr));
  EXPECT_EQ(E_POINTER, com::Make<CUlOrKernelTID>(5)->get_Type(nullptr));
}

}  // namespace
