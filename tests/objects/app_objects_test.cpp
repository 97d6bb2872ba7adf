// The application-object tree, over records with a different value in every field.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "objects/app_objects/app_objects.h"
#include "support/properties.h"

namespace {

using testing::ElementsAre;

qv::FiberInfo SampleFiber(uint64_t base) {
  return {.Name = "fiber",
          .FiberId = base + 1,
          .State = static_cast<uint32_t>(base + 2),
          .WorkerThreadId = static_cast<uint32_t>(base + 3),
          .UltId = base + 4,
          .Entry = base + 5,
          .EntryArg = base + 6,
          .AddrContext = base + 7,
          .SizeContext = base + 8,
          .RegisterRsp = base + 9,
          .RegisterRbp = base + 10,
          .RegisterRbx = base + 11,
          .RegisterR12 = base + 12,
          .RegisterR13 = base + 13,
          .RegisterR14 = base + 14,
          .RegisterR15 = base + 15,
          .FpuControlWord = static_cast<uint32_t>(base + 16),
          .RegsiterMxcsr = static_cast<uint32_t>(base + 17),
          .ExecutionOrder = base + 18};
}

void ExpectSampleFiber(IFiber* fiber, uint64_t base) {
  EXPECT_EQ(L"fiber", Get(fiber, &IFiber::get_Name));
  EXPECT_EQ(base + 1, Get(fiber, &IFiber::get_FiberId));
  EXPECT_EQ(base + 2, Get(fiber, &IFiber::get_State));
  EXPECT_EQ(base + 3, Get(fiber, &IFiber::get_WorkerThreadId));
  EXPECT_EQ(base + 4, Get(fiber, &IFiber::get_UltId));
  EXPECT_EQ(base + 5, Get(fiber, &IFiber::get_Entry));
  EXPECT_EQ(base + 6, Get(fiber, &IFiber::get_EntryArg));
  EXPECT_EQ(base + 7, Get(fiber, &IFiber::get_ContextAddress));
  EXPECT_EQ(base + 8, Get(fiber, &IFiber::get_ContextSize));
  EXPECT_EQ(base + 9, Get(fiber, &IFiber::get_RSP));
  EXPECT_EQ(base + 10, Get(fiber, &IFiber::get_RBP));
  EXPECT_EQ(base + 11, Get(fiber, &IFiber::get_RBX));
  EXPECT_EQ(base + 12, Get(fiber, &IFiber::get_R12));
  EXPECT_EQ(base + 13, Get(fiber, &IFiber::get_R13));
  EXPECT_EQ(base + 14, Get(fiber, &IFiber::get_R14));
  EXPECT_EQ(base + 15, Get(fiber, &IFiber::get_R15));
  EXPECT_EQ(base + 16, Get(fiber, &IFiber::get_FpuControlWord));
  EXPECT_EQ(base + 17, Get(fiber, &IFiber::get_Mxcsr));
  EXPECT_EQ(base + 18, Get(fiber, &IFiber::get_ExecutionOrder));
}

qv::JobManagerDispatchInfo SampleDispatch() {
  return {.Name = "dispatch",
          .DispatchType = JM_DISPATCH_TYPE_CPU_INDIRECT,
          .DispatchState = JM_DISPATCH_RUNNING,
          .JobCount = 0x51,
          .EntryFunction = 0x52,
          .Arg = 0x53,
          .NumReadyJobs = 0x54,
          .NumRunningJobs = 0x55,
          .NumCompletedJobs = 0x56,
          .DispatchId = 0xFFF7,
          .DispatchIndirectArgs = 0x58,
          .ThreadGroupX = 0x59,
          .ThreadGroupY = {},
          .ThreadGroupZ = 0x5B};
}

qv::AppObjects SampleTree() {
  qv::AppObjects tree;
  tree.Fibers = {SampleFiber(0x100), SampleFiber(0x200)};
  tree.Runtimes = {{.Name = "runtime",
                    .Id = 0x31,
                    .MaxNumUlts = 0x32,
                    .WorkerThreads = {0x33, 0x34},
                    .UserLevelThreads = {{.Name = "ult",
                                          .OneShotThreadStackSize = 0x41,
                                          .UltId = 0x42,
                                          .Attribute = 0x43,
                                          .Entry = 0x44,
                                          .EntryArg = 0x45,
                                          .ExitStatus = 0x46,
                                          .Fiber = SampleFiber(0x300),
                                          .State = 0x47}}}};
  qv::JobManagerSequenceInfo sequence{
      .Details = {.SequenceId = 0x61,
                  .SequenceIndex = 0x62,
                  .Name = "sequence",
                  .Priority = JM_SEQUENCE_PRIORITY_HIGH,
                  .JobCount = 0x64,
                  .DispatchCount = 0x65,
                  .BarrierCount = 0x66,
                  .WaitCount = 0x67,
                  .InFlightJobCount = 0x68,
                  .InFlightDispatchCount = 0x69,
                  .InFlightBarrierCount = 0x6A,
                  .InFlightWaitCount = 0x6B,
                  .SemaphoreId = 0x6C,
                  .State = {},
                  .Type = JM_SEQUENCE_TYPE_UNIFIED_SEQUENCE,
                  .ComputePipeId = 0x6E,
                  .ComputeQueueId = 0x6F,
                  .VQueueId = 0x70},
      .SectionInfoList = {{.Details = {.Name = "section", .NumDispatches = 0x71, .BarrierType = JM_BARRIER_TYPE_WAIT},
                           .SectionItemInfoList =
                               {{.DispatchOption = SampleDispatch(), .BarrierOption = {}, .WaitOption = {}},
                                {.DispatchOption = {}, .BarrierOption = qv::JobManagerBarrierInfo{}, .WaitOption = {}},
                                {.DispatchOption = {}, .BarrierOption = {}, .WaitOption = {{0x72}}},
                                // All three: the first kind wins.
                                {.DispatchOption = SampleDispatch(),
                                 .BarrierOption = qv::JobManagerBarrierInfo{},
                                 .WaitOption = {{0x73}}}}},
                          {.Details = {.Name = "broken", .NumDispatches = 0, .BarrierType = 0},
                           .SectionItemInfoList = {{.DispatchOption = {}, .BarrierOption = {}, .WaitOption = {{0x74}}},
                                                   {.DispatchOption = {}, .BarrierOption = {}, .WaitOption = {}}}}}};
  tree.JobManagers = {{.JobManagerDetails = {.JobManagerId = 0x81,
                                             .MemoryBlockAddress = 0x82,
                                             .MemoryBlockSize = 0x83,
                                             .PersistentThreadCount = 0x84,
                                             .WorkerThreadCount = 0x85,
                                             .ThreadSuspendTimeout = 0x86,
                                             .MaxSequenceCount = 0x87,
                                             .SequenceCount = 0x88,
                                             .MaxUnifiedSequenceCount = 0x89,
                                             .UnifiedSequenceCount = 0x8A,
                                             .ComputeQueueMask = 0x8B},
                       .SequenceInfoList = {sequence}}};
  tree.Flags = 0xC0FFEE;
  return tree;
}

class AppObjectsTest : public testing::Test {
 protected:
  com::Ptr<CHXZVAppObjectInfo> root = com::Make<CHXZVAppObjectInfo>(SampleTree());
};

TEST_F(AppObjectsTest, TheRootHoldsTheFibersAndTheFlags) {
  const auto fibers = GetObjects<IFiber>(root.Get(), &IAppObjectInfo::get_Fibers);
  ASSERT_EQ(2u, fibers.size());
  ExpectSampleFiber(fibers[0].Get(), 0x100);
  ExpectSampleFiber(fibers[1].Get(), 0x200);
  EXPECT_EQ(0xC0FFEEu, Get(com::Query<IAppObjectInfo2>(root.Get()).Get(), &IAppObjectInfo2::get_Valid));
}

TEST_F(AppObjectsTest, RuntimesHoldTheirUserLevelThreadsAndTheirFibers) {
  const auto runtimes = GetObjects<IUltRuntime>(root.Get(), &IAppObjectInfo::get_Runtimes);
  ASSERT_EQ(1u, runtimes.size());
  IUltRuntime* runtime = runtimes[0].Get();
  EXPECT_EQ(L"runtime", Get(runtime, &IUltRuntime::get_Name));
  EXPECT_EQ(0x31u, Get(runtime, &IUltRuntime::get_Id));
  EXPECT_EQ(0x32u, Get(runtime, &IUltRuntime::get_MaxNumUlts));
  EXPECT_THAT(ElementsOf<uint32_t>(Get(runtime, &IUltRuntime::get_WorkerThreadIds).get(), VT_UI4),
              ElementsAre(0x33, 0x34));

  const auto threads = GetObjects<IUserLevelThread>(runtime, &IUltRuntime::get_UserLevelThreads);
  ASSERT_EQ(1u, threads.size());
  IUserLevelThread* thread = threads[0].Get();
  EXPECT_EQ(L"ult", Get(thread, &IUserLevelThread::get_Name));
  EXPECT_EQ(0x42u, Get(thread, &IUserLevelThread::get_Id));
  EXPECT_EQ(0x41u, Get(thread, &IUserLevelThread::get_StackSize));
  EXPECT_EQ(0x43u, Get(thread, &IUserLevelThread::get_Attribute));
  EXPECT_EQ(0x44u, Get(thread, &IUserLevelThread::get_Entry));
  EXPECT_EQ(0x45u, Get(thread, &IUserLevelThread::get_EntryArg));
  EXPECT_EQ(0x46u, Get(thread, &IUserLevelThread::get_ExitStatus));
  EXPECT_EQ(0x47u, Get(thread, &IUserLevelThread::get_State));
  const auto fiber = GetChild(thread, &IUserLevelThread::get_FiberInfo);
  ExpectSampleFiber(fiber.Get(), 0x300);
  // Each read is a new object.
  EXPECT_NE(fiber.Get(), GetChild(thread, &IUserLevelThread::get_FiberInfo).Get());
}

TEST_F(AppObjectsTest, JobManagersHoldSequencesOfSections) {
  const auto managers =
      GetObjects<IJobManagerInfo>(com::Query<IAppObjectInfo2>(root.Get()).Get(), &IAppObjectInfo2::get_JobManagerInfo);
  ASSERT_EQ(1u, managers.size());
  IJobManagerInfo* manager = managers[0].Get();
  EXPECT_EQ(0x81u, Get(manager, &IJobManagerInfo::get_Id));
  EXPECT_EQ(0x82u, Get(manager, &IJobManagerInfo::get_MemoryBlockAddress));
  EXPECT_EQ(0x83u, Get(manager, &IJobManagerInfo::get_MemoryBlockSize));
  EXPECT_EQ(0x84u, Get(manager, &IJobManagerInfo::get_PersistentThreadCount));
  EXPECT_EQ(0x85u, Get(manager, &IJobManagerInfo::get_WorkerThreadCount));
  EXPECT_EQ(0x86u, Get(manager, &IJobManagerInfo::get_ThreadSuspendTimeout));
  const auto counts = com::Query<IJobManagerInfo2>(manager);
  EXPECT_EQ(0x87u, Get(counts.Get(), &IJobManagerInfo2::get_MaxSequenceCount));
  EXPECT_EQ(0x88u, Get(counts.Get(), &IJobManagerInfo2::get_SequenceCount));
  EXPECT_EQ(0x89u, Get(counts.Get(), &IJobManagerInfo2::get_MaxUnifiedSequenceCount));
  EXPECT_EQ(0x8Au, Get(counts.Get(), &IJobManagerInfo2::get_UnifiedSequenceCount));
  EXPECT_EQ(0x8Bu, Get(counts.Get(), &IJobManagerInfo2::get_ComputeQueueMask));

  const auto sequences = GetObjects<IJobManagerSequenceInfo>(manager, &IJobManagerInfo::get_SequenceInfo);
  ASSERT_EQ(1u, sequences.size());
  IJobManagerSequenceInfo* sequence = sequences[0].Get();
  EXPECT_EQ(0x61u, Get(sequence, &IJobManagerSequenceInfo::get_Id));
  EXPECT_EQ(0x62u, Get(sequence, &IJobManagerSequenceInfo::get_SequenceIndex));
  EXPECT_EQ(L"sequence", Get(sequence, &IJobManagerSequenceInfo::get_Name));
  EXPECT_EQ(JM_SEQUENCE_PRIORITY_HIGH, Get(sequence, &IJobManagerSequenceInfo::get_Priority));
  EXPECT_EQ(0x64u, Get(sequence, &IJobManagerSequenceInfo::get_JobCount));
  EXPECT_EQ(0x65u, Get(sequence, &IJobManagerSequenceInfo::get_DispatchCount));
  EXPECT_EQ(0x66u, Get(sequence, &IJobManagerSequenceInfo::get_BarrierCount));
  EXPECT_EQ(0x67u, Get(sequence, &IJobManagerSequenceInfo::get_WaitCount));
  EXPECT_EQ(0x68u, Get(sequence, &IJobManagerSequenceInfo::get_InFlightJobCount));
  EXPECT_EQ(0x69u, Get(sequence, &IJobManagerSequenceInfo::get_InFlightDispatchCount));
  EXPECT_EQ(0x6Au, Get(sequence, &IJobManagerSequenceInfo::get_InFlightBarrierCount));
  EXPECT_EQ(0x6Bu, Get(sequence, &IJobManagerSequenceInfo::get_InFlightWaitCount));
  EXPECT_EQ(0x6Cu, Get(sequence, &IJobManagerSequenceInfo::get_SemaphoreId));
  // Its state was not reported; the rest still is.
  unsigned int state = 99;
  EXPECT_EQ(E_FAIL, com::Query<IJobManagerSequenceInfo2>(sequence)->get_State(&state));
  EXPECT_EQ(99u, state);
  const auto later = com::Query<IJobManagerSequenceInfo3>(sequence);
  EXPECT_EQ(static_cast<unsigned>(JM_SEQUENCE_TYPE_UNIFIED_SEQUENCE),
            Get(later.Get(), &IJobManagerSequenceInfo3::get_Type));
  EXPECT_EQ(0x6Eu, Get(later.Get(), &IJobManagerSequenceInfo3::get_ComputePipeId));
  EXPECT_EQ(0x6Fu, Get(later.Get(), &IJobManagerSequenceInfo3::get_ComputeQueueId));
  EXPECT_EQ(0x70u, Get(later.Get(), &IJobManagerSequenceInfo3::get_VQueueId));

  const auto sections = GetObjects<IJobManagerSectionInfo>(sequence, &IJobManagerSequenceInfo::get_SectionInfo);
  ASSERT_EQ(2u, sections.size());
  EXPECT_EQ(L"section", Get(sections[0].Get(), &IJobManagerSectionInfo::get_Name));
  EXPECT_EQ(0x71u, Get(sections[0].Get(), &IJobManagerSectionInfo::get_DispatchCount));
  EXPECT_EQ(JM_BARRIER_TYPE_WAIT, Get(sections[0].Get(), &IJobManagerSectionInfo::get_BarrierType));
}

TEST_F(AppObjectsTest, SectionItemsAreDispatchesBarriersOrWaits) {
  const auto manager = GetObjects<IJobManagerInfo>(com::Query<IAppObjectInfo2>(root.Get()).Get(),
                                                   &IAppObjectInfo2::get_JobManagerInfo)[0];
  const auto sequence = GetObjects<IJobManagerSequenceInfo>(manager.Get(), &IJobManagerInfo::get_SequenceInfo)[0];
  const auto sections = GetObjects<IJobManagerSectionInfo>(sequence.Get(), &IJobManagerSequenceInfo::get_SectionInfo);
  const auto items = GetObjects<IDispatch>(sections[0].Get(), &IJobManagerSectionInfo::get_SectionItemInfo);
  ASSERT_EQ(4u, items.size());
  EXPECT_TRUE(Answers<IJobManagerDispatchInfo>(items[0].Get()));
  EXPECT_TRUE(Answers<IJobManagerBarrierInfo>(items[1].Get()));
  EXPECT_FALSE(Answers<IJobManagerDispatchInfo>(items[1].Get()));
  EXPECT_EQ(0x72u,
            Get(com::Query<IJobManagerWaitInfo>(items[2].Get()).Get(), &IJobManagerWaitInfo::get_CallerThreadId));
  EXPECT_TRUE(Answers<IJobManagerDispatchInfo>(items[3].Get()));
  EXPECT_FALSE(Answers<IJobManagerWaitInfo>(items[3].Get()));

  const auto dispatch = com::Query<IJobManagerDispatchInfo>(items[0].Get());
  EXPECT_EQ(L"dispatch", Get(dispatch.Get(), &IJobManagerDispatchInfo::get_Name));
  EXPECT_EQ(JM_DISPATCH_TYPE_CPU_INDIRECT, Get(dispatch.Get(), &IJobManagerDispatchInfo::get_DispatchType));
  EXPECT_EQ(JM_DISPATCH_RUNNING, Get(dispatch.Get(), &IJobManagerDispatchInfo::get_DispatchState));
  EXPECT_EQ(0x51u, Get(dispatch.Get(), &IJobManagerDispatchInfo::get_JobCount));
  EXPECT_EQ(0x52u, Get(dispatch.Get(), &IJobManagerDispatchInfo::get_Entry));
  EXPECT_EQ(0x53u, Get(dispatch.Get(), &IJobManagerDispatchInfo::get_EntryArg));
  EXPECT_EQ(0x54u, Get(dispatch.Get(), &IJobManagerDispatchInfo::get_ReadyJobCount));
  EXPECT_EQ(0x55u, Get(dispatch.Get(), &IJobManagerDispatchInfo::get_RunningJobCount));
  EXPECT_EQ(0x56u, Get(dispatch.Get(), &IJobManagerDispatchInfo::get_CompletedJobCount));
  EXPECT_EQ(0xFFF7,
            Get(com::Query<IJobManagerDispatchInfo2>(dispatch.Get()).Get(), &IJobManagerDispatchInfo2::get_DispatchId));
  const auto groups = com::Query<IJobManagerDispatchInfo3>(dispatch.Get());
  EXPECT_EQ(0x58u, Get(groups.Get(), &IJobManagerDispatchInfo3::get_DispatchIndirectArgs));
  EXPECT_EQ(0x59u, Get(groups.Get(), &IJobManagerDispatchInfo3::get_ThreadGroupX));
  unsigned int y = 99;
  EXPECT_EQ(E_FAIL, groups->get_ThreadGroupY(&y));
  EXPECT_EQ(99u, y);
  EXPECT_EQ(0x5Bu, Get(groups.Get(), &IJobManagerDispatchInfo3::get_ThreadGroupZ));

  // An item that is none of the three fails the whole array, and the caller's VARIANT stays as it was.
  VARIANT untouched{};
  untouched.vt = VT_I4;
  untouched.lVal = 5;
  EXPECT_EQ(E_UNEXPECTED, sections[1]->get_SectionItemInfo(&untouched));
  EXPECT_EQ(VT_I4, untouched.vt);
  EXPECT_EQ(5, untouched.lVal);
}

TEST_F(AppObjectsTest, EmptyListsAreEmptyArraysAndNullPointersAreRefused) {
  const auto empty = com::Make<CHXZVAppObjectInfo>(qv::AppObjects{});
  const com::Variant fibers = Get(empty.Get(), &IAppObjectInfo::get_Fibers);
  EXPECT_EQ(VT_ARRAY | VT_VARIANT, fibers.get().vt);
  EXPECT_TRUE(ObjectsOf<IFiber>(fibers.get()).empty());
  EXPECT_TRUE(
      GetObjects<IJobManagerInfo>(com::Query<IAppObjectInfo2>(empty.Get()).Get(), &IAppObjectInfo2::get_JobManagerInfo)
          .empty());

  EXPECT_EQ(E_POINTER, root->get_Fibers(nullptr));
  EXPECT_EQ(E_POINTER, root->get_Runtimes(nullptr));
  EXPECT_EQ(E_POINTER, com::Query<IAppObjectInfo2>(root.Get())->get_Valid(nullptr));
  EXPECT_EQ(E_POINTER,
            com::Make<CHXZVJobManagerSectionInfo>(qv::JobManagerSectionInfo{})->get_SectionItemInfo(nullptr));
  EXPECT_EQ(E_POINTER, com::Make<CHXZVUserLevelThread>(qv::UserLevelThreadInfo{})->get_FiberInfo(nullptr));
  EXPECT_EQ(E_POINTER, com::Make<CHXZVJobManagerDispatchInfo>(SampleDispatch())->get_DispatchId(nullptr));
}

}  // namespace
