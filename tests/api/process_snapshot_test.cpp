// The process object's lists, its scattered reads and writes, and the thread object, through the DLL.

#include "process_fixture.h"

namespace {

using ProcessSnapshotTest = ProcessApiTest;

constexpr GUID kReadMemoryRequest = {0x4e91d380, 0xed54, 0x4fd3, {0xbd, 0x4d, 0x15, 0xcf, 0x8b, 0xd5, 0xe3, 0xfd}};
constexpr GUID kReadMemoryResponse = {0xefdb7e36, 0x4535, 0x4b3a, {0x9c, 0xc0, 0xf3, 0x52, 0x80, 0x7b, 0xa0, 0xa5}};
constexpr GUID kWriteMemoryRequest = {0x8a592689, 0x981f, 0x4f49, {0xae, 0x5d, 0x3b, 0x17, 0xff, 0xa5, 0x05, 0xa3}};

com::Ptr<IRecordInfo> RecordInfo(REFGUID record) {
  com::Ptr<IRecordInfo> info;
  com::Check(GetRecordInfoFromGuids(LIBID_ZVHXAPILib, 1, 0, LOCALE_USER_DEFAULT, record, info.GetAddressOf()));
  return info;
}

// Owns a client's array of records, from lower bound `lower`.
class RecordArray {
 public:
  RecordArray(REFGUID record, ULONG count, LONG lower = 0) {
    SAFEARRAYBOUND bound = {count, lower};
    array_ = SafeArrayCreateEx(VT_RECORD, 1, &bound, RecordInfo(record).Get());
  }
  ~RecordArray() {
    // The records' VARIANTs are cleared by hand: not every system's record information clears them.
    if (array_->cbElements == sizeof(WriteMemoryRequest)) {
      for (WriteMemoryRequest& element : elements<WriteMemoryRequest>()) VariantClear(&element.varData);
    }
    SafeArrayDestroy(array_);
  }

  template <class T>
  std::span<T> elements() {
    return {static_cast<T*>(array_->pvData), array_->rgsabound[0].cElements};
  }
  SAFEARRAY* get() const { return array_; }

 private:
  SAFEARRAY* array_;
};

TEST_F(ProcessSnapshotTest, ScatteredReadsSendTheRegionsInOrderAndGiveOneResultForEach) {
  const auto v3 = com::Query<IProcess3>(process.Get());
  RecordArray regions(kReadMemoryRequest, 3, 5);
  const std::span<ReadMemoryRequest> elements = regions.elements<ReadMemoryRequest>();
  elements[0] = {0x1000, 2};
  elements[1] = {0x2000, 0};
  elements[2] = {0x3000, 1};
  server
      .Expect(
          0x626CE67D, kTarget,
          Bytes().U32(kProcess).U32(3).U64(0x1000).U32(2).U32(0).U64(0x2000).U32(0).U32(0).U64(0x3000).U32(1).U32(0))
      .Reply(Bytes().U32(3).U32(0).Blob(Hex("aabb")).U32(0x80004005).Blob({}).U32(0).Blob(Hex("cc")));
  SAFEARRAY* results = nullptr;
  ASSERT_EQ(S_OK, v3->ScatteredReadMemory(regions.get(), &results));
  ASSERT_NE(nullptr, results);
  EXPECT_EQ(0, results->rgsabound[0].lLbound);
  ASSERT_EQ(3u, results->rgsabound[0].cElements);
  const auto* read = static_cast<const ReadMemoryResponse*>(results->pvData);
  EXPECT_EQ(S_OK, read[0].hResult);
  EXPECT_THAT(ElementsOf<uint8_t>(read[0].varData, VT_UI1), testing::ElementsAre(0xaa, 0xbb));
  EXPECT_EQ(E_FAIL, read[1].hResult);
  EXPECT_EQ(0u, Count(read[1].varData));
  EXPECT_THAT(ElementsOf<uint8_t>(read[2].varData, VT_UI1), testing::ElementsAre(0xcc));
  for (ULONG i = 0; i < 3; ++i) VariantClear(&static_cast<ReadMemoryResponse*>(results->pvData)[i].varData);
  SafeArrayDestroy(results);
}

TEST_F(ProcessSnapshotTest, AScatteredReadAnsweredWithTooFewResultsFailsAndGivesNothing) {
  const auto v3 = com::Query<IProcess3>(process.Get());
  RecordArray regions(kReadMemoryRequest, 2);
  regions.elements<ReadMemoryRequest>()[0] = {0x1000, 1};
  regions.elements<ReadMemoryRequest>()[1] = {0x2000, 1};
  server.Expect(0x626CE67D, kTarget).AnyFields().Reply(Bytes().U32(1).U32(0).Blob(Hex("01")));
  SAFEARRAY* results = nullptr;
  EXPECT_EQ(E_UNEXPECTED, v3->ScatteredReadMemory(regions.get(), &results));
  EXPECT_EQ(nullptr, results);
}

TEST_F(ProcessSnapshotTest, ScatteredCallsRefuseArraysOfOtherRecordsAndSendNothing) {
  const auto v3 = com::Query<IProcess3>(process.Get());
  RecordArray writes(kWriteMemoryRequest, 1);
  RecordArray reads(kReadMemoryRequest, 1);
  SAFEARRAYBOUND bound = {1, 0};
  SAFEARRAY* numbers = SafeArrayCreate(VT_UI8, 1, &bound);
  SAFEARRAY* results = nullptr;
  com::Variant written;
  EXPECT_EQ(E_INVALIDARG, v3->ScatteredReadMemory(writes.get(), &results));
  EXPECT_EQ(E_INVALIDARG, v3->ScatteredReadMemory(numbers, &results));
  EXPECT_EQ(E_INVALIDARG, v3->ScatteredReadMemory(nullptr, &results));
  EXPECT_EQ(E_POINTER, v3->ScatteredReadMemory(reads.get(), nullptr));
  EXPECT_EQ(E_INVALIDARG, v3->ScatteredWriteMemory(reads.get(), written.Receive()));
  EXPECT_EQ(E_INVALIDARG, v3->ScatteredWriteMemory(numbers, written.Receive()));
  SafeArrayDestroy(numbers);
  EXPECT_EQ(0u, server.RequestCount(0x626CE67D) + server.RequestCount(0x0B768009));
}

TEST_F(ProcessSnapshotTest, ScatteredWritesSendEachRegionsBytesAndLeaveTheClientsRecords) {
  const auto v3 = com::Query<IProcess3>(process.Get());
  RecordArray writes(kWriteMemoryRequest, 2);
  const std::span<WriteMemoryRequest> elements = writes.elements<WriteMemoryRequest>();
  elements[0].uAddress = 0x1000;
  elements[0].varData = ArrayOf<uint8_t>(VT_UI1, {1, 2}).Detach();
  elements[1].uAddress = 0x2000;
  elements[1].varData = ArrayOf<uint8_t>(VT_UI1, {3}).Detach();
  server
      .Expect(0x0B768009, kTarget,
              Bytes().U32(kProcess).U32(2).U64(0x1000).Blob(Hex("0102")).U64(0x2000).Blob(Hex("03")))
      .Reply(Bytes().U32(2).U32(0).U32(0x80004005));
  com::Variant results;
  ASSERT_EQ(S_OK, v3->ScatteredWriteMemory(writes.get(), results.Receive()));
  EXPECT_EQ(VT_ARRAY | VT_UI4, results.get().vt);
  EXPECT_THAT(ElementsOf<uint32_t>(results.get(), VT_UI4), testing::ElementsAre(0u, 0x80004005u));
  EXPECT_THAT(ElementsOf<uint8_t>(elements[0].varData, VT_UI1), testing::ElementsAre(1, 2));

  // One region that is not bytes stops the whole write.
  VariantClear(&elements[1].varData);
  elements[1].varData = com::Variant(uint32_t{3}).Detach();
  EXPECT_EQ(E_INVALIDARG, v3->ScatteredWriteMemory(writes.get(), results.Receive()));
  EXPECT_EQ(1u, server.RequestCount(0x0B768009));
}

TEST_F(ProcessSnapshotTest, ListsAskTheServerThenBuildOneObjectForEachRecord) {
  // Modules: one with a segment; its metadata is asked for with the process and the module's id.
  server.Expect(0x5FC06953, kTarget, Bytes().U32(kProcess))
      .Reply(Bytes()
                 .U32(1)
                 .U64(0x9001)
                 .U32(2)
                 .U32(3)
                 .U32(4)
                 .U64(0x9005)
                 .U32(6)
                 .U64(0x9007)
                 .String("libc.prx")
                 .U32(9)
                 .WString(L"fp")
                 .U32(1)
                 .U32(5)
                 .U32(0)
                 .U64(0x9100)
                 .U64(0x200)
                 .U64(1)
                 .U32(2)
                 .U32(0)
                 .U64(3)
                 .U32(4)
                 .U32(0)
                 .U32(0x10)
                 .U32(1)
                 .U64(0x9002)
                 .WString(L"orig")
                 .U32(0x11)
                 .WString(L"/load"));
  com::Variant modules;
  ASSERT_EQ(S_OK, process->get_Modules(modules.Receive()));
  ASSERT_EQ(1u, Count(modules.get()));
  const auto module = ObjectsOf<IModule>(modules.get()).at(0);
  com::Bstr name;
  EXPECT_EQ(S_OK, module->get_Name(name.Receive()));
  EXPECT_EQ(L"libc.prx", name.view());
  server.Expect(0x4CCE2AC6, kTarget, Bytes().U32(kProcess).U64(0x9001)).Reply(Bytes().Blob(Hex("4d45")));
  com::Variant metadata;
  ASSERT_EQ(S_OK, module->get_MetaData(metadata.Receive()));
  EXPECT_THAT(ElementsOf<uint8_t>(metadata.get(), VT_UI1), testing::ElementsAre(0x4d, 0x45));

  // The other lists, each of one record, checked by one field.
  struct List {
    uint32_t command;
    Bytes reply;
    HRESULT (*get)(IProcess*, VARIANT*);
    std::function<void(IDispatch*)> check;
  };
  const List kLists[] = {
      {0x6CBF337B, Bytes().U32(1).U32(0x21).U32(0x22).U64(0x23).U32(1).U32(0x25).Blob(Hex("ff")),
       [](IProcess* p, VARIANT* v) { return p->get_SoftwareBreakpoints(v); },
       [](IDispatch* o) {
         UINT64 address = 0;
         EXPECT_EQ(S_OK, com::Query<ISoftwareBreakpoint>(o)->get_Address(&address));
         EXPECT_EQ(0x23u, address);
       }},
      {0x14D213FE, Bytes().U32(1).U32(0x31).U32(0).U64(0x32).U32(2).U32(0x34),
       [](IProcess* p, VARIANT* v) { return p->get_HardwareBreakpoints(v); },
       [](IDispatch* o) {
         unsigned int size = 0;
         EXPECT_EQ(S_OK, com::Query<IHardwareBreakpoint>(o)->get_RegionSize(&size));
         EXPECT_EQ(0x34u, size);
       }},
      {0x7DC1C09A,
       Bytes()
           .U32(1)
           .WString(L"sock")
           .U32(1)
           .U32(2)
           .U32(3)
           .U32(4)
           .U32(5)
           .I32(6)
           .I32(7)
           .U32(8)
           .U32(9)
           .U16(10)
           .U16(11)
           .U16(12)
           .U16(13)
           .I32(14)
           .I32(15)
           .I32(16)
           .I32(17)
           .I32(18)
           .I32(19)
           .I32(20)
           .I32(21)
           .I32(22)
           .I32(23),
       [](IProcess* p, VARIANT* v) { return p->get_SocketInfo(v); },
       [](IDispatch* o) {
         int size = 0;
         EXPECT_EQ(S_OK, com::Query<ISocketInfo>(o)->get_SendBufferSize(&size));
         EXPECT_EQ(23, size);
       }},
      {0x60CF44C6, Bytes().U32(1).WString(L"heap").U64(0x41).U64(0x42).U32(3).U32(4).U32(5).U64(0x46).U64(0x47),
       [](IProcess* p, VARIANT* v) { return com::Query<IProcess2>(p)->get_VirtualMemoryInfo(v); },
       [](IDispatch* o) {
         UINT64 resident = 0;
         EXPECT_EQ(S_OK, com::Query<IVirtualMemory>(o)->get_ResidentSize(&resident));
         EXPECT_EQ(0x47u, resident);
       }},
      {0x7473D578, Bytes().U32(1).U32(1).U32(2).U32(3).U32(4).U64(0x55).U64(0x56).WString(L"/data/save"),
       [](IProcess* p, VARIANT* v) { return com::Query<IProcess5>(p)->get_Files(v); },
       [](IDispatch* o) {
         com::Bstr path;
         EXPECT_EQ(S_OK, com::Query<IFile>(o)->get_Path(path.Receive()));
         EXPECT_EQ(L"/data/save", path.view());
       }},
  };
  for (const List& list : kLists) {
    server.Expect(list.command, kTarget, Bytes().U32(kProcess)).Reply(list.reply);
    com::Variant objects;
    ASSERT_EQ(S_OK, list.get(process.Get(), objects.Receive())) << std::hex << list.command;
    ASSERT_EQ(1u, Count(objects.get()));
    list.check(ObjectsOf<IDispatch>(objects.get()).at(0).Get());

    // A null out pointer is found only once the answer has come.
    server.Expect(list.command, kTarget, Bytes().U32(kProcess)).Reply(list.reply);
    EXPECT_EQ(E_POINTER, list.get(process.Get(), nullptr));
  }

  // An empty list is an empty array.
  server.Expect(0x7473D578, kTarget, Bytes().U32(kProcess)).Reply(Bytes().U32(0));
  com::Variant files;
  ASSERT_EQ(S_OK, com::Query<IProcess5>(process.Get())->get_Files(files.Receive()));
  EXPECT_EQ(0u, Count(files.get()));
}

class ThreadTest : public ProcessApiTest {
 protected:
  static constexpr uint32_t kThread = 0x101;
  com::Ptr<IThread> thread = ThreadOf(process.Get(), kProcess, kThread);
};

TEST_F(ThreadTest, SuspendAndResumeNameTheProcessAndTheThread) {
  unsigned int id = 0;
  EXPECT_EQ(S_OK, thread->get_Id(&id));
  EXPECT_EQ(kThread, id);

  server.Expect(0x0BF7525F, kTarget, Bytes().U32(kProcess).U32(kThread)).Reply(Bytes().U32(TDS_INHIBITED));
  eThreadState state = TDS_RUNNING;
  EXPECT_EQ(S_OK, thread->Suspend(&state));
  EXPECT_EQ(TDS_INHIBITED, state);

  // A refusal leaves the state as it was.
  server.Expect(0x0BF7525F, kTarget, Bytes().U32(kProcess).U32(kThread)).Fail(HXAPI_SERVER_INVALID_TARGET);
  state = TDS_RUNQ;
  EXPECT_THAT(thread->Suspend(&state), Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(TDS_RUNQ, state);
  EXPECT_EQ(E_POINTER, thread->Suspend(nullptr));

  server.Expect(0x74162A6E, kTarget, Bytes().U32(kProcess).U32(kThread)).Reply();
  EXPECT_EQ(S_OK, thread->Resume());
}

TEST_F(ThreadTest, RegistersAreReadAndWrittenByNumber) {
  const com::Variant numbers = ArrayOf<int32_t>(VT_I4, {3, -1}, 1);
  server.Expect(0x5A52957D, kTarget, Bytes().U32(kProcess).U32(kThread).U32(2).U32(3).U32(0xFFFFFFFF))
      .Reply(Bytes().U32(3).U64(0x11).U64(0x22).U64(0x33));
  com::Variant values;
  ASSERT_EQ(S_OK, thread->GetRegisters(numbers.get(), values.Receive()));
  EXPECT_EQ(VT_ARRAY | VT_UI8, values.get().vt);
  EXPECT_THAT(ElementsOf<uint64_t>(values.get(), VT_UI8), testing::ElementsAre(0x11u, 0x22u, 0x33u));

  const com::Variant none = ArrayOf<int32_t>(VT_I4, {});
  server.Expect(0x5A52957D, kTarget, Bytes().U32(kProcess).U32(kThread).U32(0)).Reply(Bytes().U32(0));
  EXPECT_EQ(S_OK, thread->GetRegisters(none.get(), values.Receive()));
  EXPECT_EQ(0u, Count(values.get()));
  EXPECT_EQ(E_POINTER, thread->GetRegisters(none.get(), nullptr));

  // Four words for each register.
  const com::Variant seven = ArrayOf<uint64_t>(VT_UI8, {1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(E_INVALIDARG, thread->SetRegisters(numbers.get(), seven.get()));
  const com::Variant eight = ArrayOf<uint64_t>(VT_UI8, {1, 2, 3, 4, 5, 6, 7, 8});
  server
      .Expect(0x25BAF609, kTarget,
              Bytes()
                  .U32(kProcess)
                  .U32(kThread)
                  .U32(2)
                  .U32(3)
                  .U32(0xFFFFFFFF)
                  .U32(8)
                  .U64(1)
                  .U64(2)
                  .U64(3)
                  .U64(4)
                  .U64(5)
                  .U64(6)
                  .U64(7)
                  .U64(8))
      .Reply();
  EXPECT_EQ(S_OK, thread->SetRegisters(numbers.get(), eight.get()));
  EXPECT_EQ(1u, server.RequestCount(0x25BAF609));
}

TEST_F(ThreadTest, RegisterArraysThatAreNotWhatTheirTagSaysAreRefusedAndNothingIsSent) {
  const com::Variant numbers = ArrayOf<int32_t>(VT_I4, {1});
  const com::Variant words = ArrayOf<uint64_t>(VT_UI8, {1, 2, 3, 4});
  for (const com::Variant& hostile : HostileArrays(VT_I4)) {
    com::Variant values;
    EXPECT_EQ(E_INVALIDARG, thread->GetRegisters(hostile.get(), values.Receive()));
    EXPECT_EQ(E_INVALIDARG, thread->SetRegisters(hostile.get(), words.get()));
  }
  for (const com::Variant& hostile : HostileArrays(VT_UI8)) {
    EXPECT_EQ(E_INVALIDARG, thread->SetRegisters(numbers.get(), hostile.get()));
  }
  EXPECT_EQ(0u, server.RequestCount(0x5A52957D) + server.RequestCount(0x25BAF609));
}

}  // namespace
