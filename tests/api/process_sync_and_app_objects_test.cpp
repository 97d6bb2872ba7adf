// The process object's snapshots of synchronisation primitives and application objects, through the DLL: the request,
// and the objects made from the answer.

#include <map>

#include "process_fixture.h"
#include "support/properties.h"

namespace {

constexpr uint32_t kGetSyncPrimInfoList = 0x5BD753C2;  // Process id, two lists of u32; answered with 20 lists.
constexpr uint32_t kGetAppObjectInfo = 0x4728DDE9;     // Process id, flags; answered with three lists and flags.

// The twenty lists of a snapshot, each empty unless given.
Bytes SyncLists(const std::map<int, Bytes>& lists) {
  Bytes bytes;
  for (int list = 0; list < 20; ++list) {
    const auto found = lists.find(list);
    bytes = bytes + (found == lists.end() ? Bytes().U32(0) : Bytes().U32(1) + found->second);
  }
  return bytes;
}

// The request of a whole snapshot: the process, and no types or ids to narrow it.
Bytes WholeSnapshot(uint32_t process_id) { return Bytes().U32(process_id).U32(0).U32(0); }

using ProcessSyncAndAppObjectsTest = ProcessApiTest;

TEST_F(ProcessSyncAndAppObjectsTest, SyncPrimitivesAskForEveryObjectAndListThemInTheirOrder) {
  const Bytes semaphore = Bytes()
                              .I32(-1)
                              .U64(0x1111222233334444)
                              .String("sema")
                              .I32(3)
                              .I32(4)
                              .I32(5)
                              .I32(6)
                              .I32(7)
                              .U32(0x88)
                              .U32(2)
                              .U32(0x101)
                              .U32(0x102);
  const Bytes barrier = Bytes().I32(9).U64(10).String("gate").I32(11).U32(0);
  const Bytes ult_mutex = Bytes()
                              .I32(12)
                              .U64(13)
                              .String("lock")
                              .U64(14)
                              .U64(0x0001000000000005)
                              .U32(15)
                              .I32(16)
                              .U32(1)
                              .U64(0x0000123456789ABC);
  server.Expect(kGetSyncPrimInfoList, kTarget, WholeSnapshot(kProcess))
      .Reply(SyncLists({{6, ult_mutex}, {7, semaphore}, {13, barrier}}));

  com::Variant array;
  ASSERT_EQ(S_OK, process->get_SyncPrimitives(array.Receive()));
  const auto objects = ObjectsOf<IDispatch>(array.get());
  ASSERT_EQ(3u, objects.size());

  const auto gate = com::Query<IZorvanBarrier>(objects[0].Get());
  EXPECT_EQ(L"gate", Get(gate.Get(), &IZorvanBarrier::get_Name));
  EXPECT_EQ(11, Get(gate.Get(), &IZorvanBarrier::get_Count));
  EXPECT_TRUE(ElementsOf<uint32_t>(Get(gate.Get(), &IZorvanBarrier::get_WaitingThreads).get(), VT_UI4).empty());

  const auto sema = com::Query<IZorvanSemaphore>(objects[1].Get());
  EXPECT_EQ(-1, Get(sema.Get(), &IZorvanSemaphore::get_KernelId));
  EXPECT_EQ(0x1111222233334444u, Get(sema.Get(), &IZorvanSemaphore::get_UserId));
  EXPECT_EQ(L"sema", Get(sema.Get(), &IZorvanSemaphore::get_Name));
  EXPECT_EQ(3, Get(sema.Get(), &IZorvanSemaphore::get_Count));
  EXPECT_EQ(0x88u, Get(sema.Get(), &IZorvanSemaphore::get_ProcessId));
  EXPECT_THAT(ElementsOf<uint32_t>(Get(sema.Get(), &IZorvanSemaphore::get_WaitingThreads).get(), VT_UI4),
              testing::ElementsAre(0x101, 0x102));

  const auto lock = com::Query<IUltMutex>(objects[2].Get());
  EXPECT_EQ(14u, Get(lock.Get(), &IUltMutex::get_WaitingQueueResourcePoolId));
  const auto owner = GetChild(lock.Get(), &IUltMutex::get_Owner);
  EXPECT_EQ(THREAD_TYPE_KERNEL, Get(owner.Get(), &IUlOrKernelTID::get_Type));
  EXPECT_EQ(5u, Get(owner.Get(), &IUlOrKernelTID::get_Id));
  const auto waiters = GetObjects<IUlOrKernelTID>(lock.Get(), &IUltMutex::get_WaitingThreads);
  ASSERT_EQ(1u, waiters.size());
  EXPECT_EQ(0x123456789ABCu, Get(waiters[0].Get(), &IUlOrKernelTID::get_Id));
}

TEST_F(ProcessSyncAndAppObjectsTest, SyncPrimitivesOfAnEmptySnapshotAreAnEmptyArray) {
  server.Expect(kGetSyncPrimInfoList, kTarget, WholeSnapshot(kProcess)).Reply(SyncLists({}));
  com::Variant array;
  ASSERT_EQ(S_OK, process->get_SyncPrimitives(array.Receive()));
  EXPECT_TRUE(ObjectsOf<IDispatch>(array.get()).empty());
}

TEST_F(ProcessSyncAndAppObjectsTest, ApplicationObjectsSendTheFlagsAndHoldTheAnswer) {
  const Bytes fiber = Bytes()
                          .String("fiber")
                          .U64(0x21)
                          .U32(1)
                          .U32(0x22)
                          .U64(0x23)
                          .U64(0x24)
                          .U64(0x25)
                          .U64(0x26)
                          .U64(0x27)
                          .U64(0x28)
                          .U64(0x29)
                          .U64(0x2A)
                          .U64(0x2B)
                          .U64(0x2C)
                          .U64(0x2D)
                          .U64(0x2E)
                          .U32(0x2F)
                          .U32(0x30)
                          .U64(0x31);
  const Bytes answer = Bytes().U32(1) + fiber + Bytes().U32(0).U32(0).U32(0xA5);
  // The older property asks for fibers and user-level threads.
  server.Expect(kGetAppObjectInfo, kTarget, Bytes().U32(kProcess).U32(APP_OBJ_TYPE_FIBER | APP_OBJ_TYPE_ULT))
      .Reply(answer);
  server.Expect(kGetAppObjectInfo, kTarget, Bytes().U32(kProcess).U32(0)).Reply(answer);
  server.Expect(kGetAppObjectInfo, kTarget, Bytes().U32(kProcess).U32(0xFFFFFFFF)).Reply(answer);

  const auto v2 = com::Query<IProcess2>(process.Get());
  const auto v8 = com::Query<IProcess8>(process.Get());
  com::Ptr<IAppObjectInfo> snapshots[3];
  ASSERT_EQ(S_OK, v2->get_ApplicationObjectInfo(snapshots[0].GetAddressOf()));
  ASSERT_EQ(S_OK, v8->ApplicationObjects(0, snapshots[1].GetAddressOf()));
  ASSERT_EQ(S_OK, v8->ApplicationObjects(0xFFFFFFFF, snapshots[2].GetAddressOf()));
  for (const auto& snapshot : snapshots) {
    EXPECT_EQ(0xA5u, Get(com::Query<IAppObjectInfo2>(snapshot.Get()).Get(), &IAppObjectInfo2::get_Valid));
    const auto fibers = GetObjects<IFiber>(snapshot.Get(), &IAppObjectInfo::get_Fibers);
    ASSERT_EQ(1u, fibers.size());
    EXPECT_EQ(L"fiber", Get(fibers[0].Get(), &IFiber::get_Name));
    EXPECT_EQ(0x21u, Get(fibers[0].Get(), &IFiber::get_FiberId));
    EXPECT_EQ(0x31u, Get(fibers[0].Get(), &IFiber::get_ExecutionOrder));
    EXPECT_TRUE(GetObjects<IUltRuntime>(snapshot.Get(), &IAppObjectInfo::get_Runtimes).empty());
  }
}

TEST_F(ProcessSyncAndAppObjectsTest, ANullOutPointerIsFoundAfterTheAnswer) {
  server.Expect(kGetSyncPrimInfoList, kTarget, WholeSnapshot(kProcess)).Reply(SyncLists({}));
  EXPECT_EQ(E_POINTER, process->get_SyncPrimitives(nullptr));
  EXPECT_FALSE(TakeErrorText().empty());
  server.Expect(kGetAppObjectInfo, kTarget, Bytes().U32(kProcess).U32(4)).Reply(Bytes().U32(0).U32(0).U32(0).U32(0));
  EXPECT_EQ(E_POINTER, com::Query<IProcess8>(process.Get())->ApplicationObjects(4, nullptr));
  EXPECT_FALSE(TakeErrorText().empty());
}

TEST_F(ProcessSyncAndAppObjectsTest, TheServersRefusalIsReportedWithItsTextAndWritesNothing) {
  server.Expect(kGetSyncPrimInfoList, kTarget, WholeSnapshot(kProcess))
      .Fail(HXAPI_SERVER_INVALID_TARGET, L"No such kit");
  VARIANT untouched{};
  untouched.vt = VT_I4;
  untouched.lVal = 77;
  EXPECT_THAT(process->get_SyncPrimitives(&untouched), Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(VT_I4, untouched.vt);
  EXPECT_EQ(77, untouched.lVal);
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET. No such kit", TakeErrorText());

  server.Expect(kGetAppObjectInfo, kTarget, Bytes().U32(kProcess).U32(APP_OBJ_TYPE_FIBER | APP_OBJ_TYPE_ULT))
      .Fail(HXAPI_SERVER_INVALID_TARGET, L"Gone");
  IAppObjectInfo* info = nullptr;
  EXPECT_THAT(com::Query<IProcess2>(process.Get())->get_ApplicationObjectInfo(&info), Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(nullptr, info);
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET. Gone", TakeErrorText());
}

}  // namespace
