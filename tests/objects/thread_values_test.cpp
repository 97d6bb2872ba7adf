// The thread-info object, read against a record that has a different value in every field.

#include "objects/thread/thread_values.h"

#include "idl/sync_primitives.h"
#include "objects/process/process_values.h"
#include "support/library.h"
#include "support/properties.h"

namespace {

// A record with its optional fields filled, except waitObjectOption: the tests below rely on that
// one being absent until they set it.
qv::ThreadInfo ThreadRecord() {
  qv::ThreadInfo record;
  record.tid = 1;
  record.name = "w\xff";  // Not UTF-8: converted with a replacement character, not refused.
  record.state = 2;
  record.waitState = 0x20000;
  record.stackAddr = 3;
  record.stackSize = 4;
  // Filled by position: class, level, native and user priority, in the order the getters below
  // read them back.
  record.priority = {5, 6, 7, 8};
  record.reason.code = 9;
  record.reason.id = 10;
  record.exitCode = 11;
  record.type = 1;
  record.rip = 12;
  record.affinity = 13;
  record.cpuId = 14;
  record.policy = 15;
  record.flags = 16;
  record.branchFrom = 17;
  record.branchTo = 18;
  record.extraReasonInfo = {19, 20};
  record.userState = 4;
  record.currentPTCMicroseconds = 21;
  record.syscallStartPTCMicroseconds = 22;
  return record;
}

TEST(ThreadInfoTest, EveryPropertyReadsItsField) {
  // The last argument is the link, null throughout these tests: the field getters answer from the
  // record and send nothing.
  const auto info = com::Make<CHXZVThreadInfo>(ThreadRecord(), qv::ProcessId{30}, 5, nullptr);
  IThreadInfo* t = info.Get();
  EXPECT_EQ(1u, Get(t, &IThreadInfo::get_Id));
  EXPECT_EQ(L"w\ufffd", Get(t, &IThreadInfo::get_Name));
  EXPECT_EQ(2, Get(t, &IThreadInfo::get_State));
  EXPECT_EQ(3u, Get(t, &IThreadInfo::get_StackAddressTop));
  EXPECT_EQ(4u, Get(t, &IThreadInfo::get_StackSize));
  EXPECT_EQ(0x20000, Get(t, &IThreadInfo::get_WaitState));
  EXPECT_EQ(11u, Get(t, &IThreadInfo::get_ExitCode));
  EXPECT_EQ(5u, Get(t, &IThreadInfo::get_PriorityClass));
  EXPECT_EQ(6u, Get(t, &IThreadInfo::get_PriorityLevel));
  EXPECT_EQ(7u, Get(t, &IThreadInfo::get_PriorityNative));
  EXPECT_EQ(8u, Get(t, &IThreadInfo::get_PriorityUser));
  EXPECT_EQ(1, Get(t, &IThreadInfo::get_Type));
  // Get casts the object to whichever interface the member pointer names, so the later interfaces
  // need no query.
  EXPECT_EQ(12u, Get(info.Get(), &IThreadInfo2::get_RIP));
  EXPECT_EQ(13u, Get(info.Get(), &IThreadInfo2::get_Affinity));
  EXPECT_EQ(14u, Get(info.Get(), &IThreadInfo2::get_CpuId));
  EXPECT_EQ(15u, Get(info.Get(), &IThreadInfo3::get_Policy));
  EXPECT_EQ(16u, Get(info.Get(), &IThreadInfo3::get_Flags));
  EXPECT_EQ(17u, Get(info.Get(), &IThreadInfo4::get_BranchFrom));
  EXPECT_EQ(18u, Get(info.Get(), &IThreadInfo4::get_BranchTo));
  EXPECT_EQ(4, Get(info.Get(), &IThreadInfo5::get_UserState));
  EXPECT_EQ(21u, Get(info.Get(), &IThreadInfo6::get_CurrentPTC));
  EXPECT_EQ(22u, Get(info.Get(), &IThreadInfo6::get_SyscallStartPTC));
  const auto reason = Get(t, &IThreadInfo::get_StopReason);
  EXPECT_EQ(9, Get(reason.Get(), &IStopReason::get_Code));
  EXPECT_EQ(10u, Get(reason.Get(), &IStopReason::get_StopId));
  com::Variant extra;
  ASSERT_EQ(S_OK, info->get_ExtraReasonInfo(extra.Receive()));
  EXPECT_EQ(VT_ARRAY | VT_UI8, extra.get().vt);
  EXPECT_THAT(ElementsOf<uint64_t>(extra.get(), VT_UI8), testing::ElementsAre(19u, 20u));
}

TEST(ThreadInfoTest, AbsentFieldsGiveEFailAfterTheOutPointerIsTested) {
  const auto info = com::Make<CHXZVThreadInfo>(qv::ThreadInfo{}, qv::ProcessId{30}, 5, nullptr);
  // The two 77s and TUS_RUNNING are markers: one variable can serve several refused calls, and the
  // checks after them show that none of those calls wrote to it.
  unsigned int number = 77;
  UINT64 wide = 77;
  eThreadUserState state = TUS_RUNNING;
  EXPECT_EQ(E_FAIL, info->get_CpuId(&number));
  EXPECT_EQ(E_FAIL, info->get_Policy(&number));
  EXPECT_EQ(E_FAIL, info->get_Flags(&number));
  EXPECT_EQ(E_FAIL, info->get_RIP(&wide));
  EXPECT_EQ(E_FAIL, info->get_BranchFrom(&wide));
  EXPECT_EQ(E_FAIL, info->get_BranchTo(&wide));
  EXPECT_EQ(E_FAIL, info->get_CurrentPTC(&wide));
  EXPECT_EQ(E_FAIL, info->get_SyscallStartPTC(&wide));
  EXPECT_EQ(E_FAIL, info->get_UserState(&state));
  EXPECT_EQ(77u, number);
  EXPECT_EQ(77u, wide);
  EXPECT_EQ(TUS_RUNNING, state);
  // CpuId is absent in this record, so E_POINTER rather than E_FAIL proves that the null pointer
  // is tested before the field.
  EXPECT_EQ(E_POINTER, info->get_CpuId(nullptr));
  EXPECT_EQ(E_POINTER, info->get_Id(nullptr));
  // An empty name is an empty string, not a null one.
  com::Bstr name;
  // COM treats a null BSTR as an empty string, so the raw pointer is checked; comparing text could
  // hide the difference.
  ASSERT_EQ(S_OK, info->get_Name(name.Receive()));
  EXPECT_NE(nullptr, name.get());
  com::Variant extra;
  // Unlike the fields above, extra reason information that is missing is a success with an empty
  // array.
  ASSERT_EQ(S_OK, info->get_ExtraReasonInfo(extra.Receive()));
  EXPECT_TRUE(ElementsOf<uint64_t>(extra.get(), VT_UI8).empty());
}

TEST(ThreadInfoTest, TheWaitObjectsAreTheSynchronisationObjectsOfTheRecord) {
  qv::ThreadInfo record = ThreadRecord();
  // The wait objects are optional as a whole; without this the getter gives E_FAIL, as the second
  // half of the test shows.
  record.waitObjectOption.emplace();
  qv::MutexInfo mutex;
  mutex.KernelID = 23;
  mutex.Name = "lock";
  mutex.OwnerThreadID = 24;
  record.waitObjectOption->ZorvanMutexList = {mutex};
  qv::SemaphoreInfo semaphore;
  semaphore.KernelID = 25;
  semaphore.Count = 26;
  record.waitObjectOption->ZorvanSemaphoreList = {semaphore};
  const auto info = com::Make<CHXZVThreadInfo>(record, qv::ProcessId{30}, 5, nullptr);
  com::Variant waits;
  ASSERT_EQ(S_OK, info->get_WaitObject(waits.Receive()));
  const auto objects = ObjectsOf<IDispatch>(waits.get());
  // The mutex comes before the semaphore, the same order the array of synchronisation objects
  // uses. The count must hold before the indexing below.
  ASSERT_EQ(2u, objects.size());
  const auto mutex_object = com::Query<IZorvanMutex>(objects[0].Get());
  EXPECT_EQ(23, Get(mutex_object.Get(), &IZorvanMutex::get_KernelId));
  EXPECT_EQ(L"lock", Get(mutex_object.Get(), &IZorvanMutex::get_Name));
  EXPECT_EQ(24u, Get(mutex_object.Get(), &IZorvanMutex::get_Owner));
  const auto semaphore_object = com::Query<IZorvanSemaphore>(objects[1].Get());
  EXPECT_EQ(25, Get(semaphore_object.Get(), &IZorvanSemaphore::get_KernelId));
  EXPECT_EQ(26, Get(semaphore_object.Get(), &IZorvanSemaphore::get_Count));

  // The only getter that describes its refusal of a null pointer, absent record or not.
  EXPECT_EQ(E_POINTER, info->get_WaitObject(nullptr));
  // Reading the error information also clears it for this thread, so each check below sees just
  // what the calls since the last one left.
  EXPECT_TRUE(TakeErrorInfo());
  const auto without = com::Make<CHXZVThreadInfo>(ThreadRecord(), qv::ProcessId{30}, 5, nullptr);
  // A VARIANT that already holds a value shows that the refusal neither clears nor replaces it.
  VARIANT untouched = {};
  untouched.vt = VT_UI4;
  untouched.ulVal = 9;
  EXPECT_EQ(E_FAIL, without->get_WaitObject(&untouched));
  EXPECT_EQ(VT_UI4, untouched.vt);
  EXPECT_EQ(9u, untouched.ulVal);
  EXPECT_EQ(E_POINTER, without->get_WaitObject(nullptr));
  EXPECT_TRUE(TakeErrorInfo());
  // CpuId refuses the null pointer with the same code but leaves no error information, in contrast
  // with get_WaitObject.
  EXPECT_EQ(E_POINTER, without->get_CpuId(nullptr));
  EXPECT_FALSE(TakeErrorInfo());
}

TEST(ThreadInfoTest, EachThreadInterfaceIsANewObjectForTheSameThread) {
  const auto info = com::Make<CHXZVThreadInfo>(ThreadRecord(), qv::ProcessId{30}, 5, nullptr);
  const auto first = Get(info.Get(), &IThreadInfo::get_ThreadInterface);
  const auto second = Get(info.Get(), &IThreadInfo::get_ThreadInterface);
  // Both pointers are held at once, so different addresses mean different objects; the ids then
  // show that they stand for the same thread.
  EXPECT_NE(first.Get(), second.Get());
  EXPECT_EQ(1u, Get(first.Get(), &IThread::get_Id));
  EXPECT_EQ(1u, Get(second.Get(), &IThread::get_Id));
  // Resume would have to send, and this thread object came from one made without a link, so it
  // refuses.
  EXPECT_EQ(E_UNEXPECTED, first->Resume());
  EXPECT_EQ(E_POINTER, info->get_ThreadInterface(nullptr));
}

}  // namespace
