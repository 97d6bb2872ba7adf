// The process object through the DLL: each member's command, addressee, fields and outputs.

#include "process_fixture.h"

namespace {

using ProcessTest = ProcessApiTest;

TEST_F(ProcessTest, CommandsCarryTheProcessIdAndTheirArguments) {
  const com::Bstr input = Text(std::wstring_view(L"go\0ignored", 10));
  const std::tuple<uint32_t, Bytes, std::function<HRESULT()>> kCommands[] = {
      {0x5F7416F9, Bytes().U32(kProcess).U32(0x11), [&] { return process->Attach(0x11); }},
      {0x6F4EBACD, Bytes().U32(kProcess).U32(0x22), [&] { return process->Detach(0x22); }},
      {0x165D9E30, Bytes().U32(kProcess), [&] { return process->Kill(); }},
      {0x4052764A, Bytes().U32(kProcess), [&] { return process->CancelCoredump(); }},
      // The dump is written to the host, through the target's view of it. No drive Q: exists, so only the separators
      // of its path change.
      {0x35FA8038, Bytes().U32(kProcess).WString(L"/host/Q:\\dumps\\game.core").U32(COREDUMP_MINI),
       [&] { return process->TriggerCoredump(Text(L"Q:/dumps/game.core").get(), COREDUMP_MINI); }},
      {0x17AE2C06, Bytes().U32(kProcess).U32(0x33), [&] { return process->ClearSoftwareBreakpoint(0x33); }},
      {0x32D74309, Bytes().U32(kProcess).U32(0x44), [&] { return process->ClearHardwareBreakpoint(0x44); }},
      // Port, category 1, the text up to its first NUL, the process.
      {0x235FE5D2, Bytes().U32(STREAM_SYSCON).U32(1).WString(L"go").U32(kProcess),
       [&] { return process->SendConsoleInput(STREAM_SYSCON, input.get()); }},
      {0x1DBDCA12, Bytes().U32(kProcess).U64(0x5000).U32(0),
       [&] { return com::Query<IProcess4>(process.Get())->DeallocateExecutablePage(0x5000); }},
      {0x3A1E93CA, Bytes().U32(kProcess).U64(0x6000).U32(0),
       [&] { return com::Query<IProcess4>(process.Get())->DeallocateDataPage(0x6000); }},
      {0x1DBDCA12, Bytes().U32(kProcess).U64(0x7000).U32(2),
       [&] { return com::Query<IProcess6>(process.Get())->DeallocateExecutablePageEx(0x7000, 2); }},
      {0x3A1E93CA, Bytes().U32(kProcess).U64(0x8000).U32(3),
       [&] { return com::Query<IProcess6>(process.Get())->DeallocateDataPageEx(0x8000, 3); }},
      {0x196FB24F, Bytes().U32(kProcess), [&] { return com::Query<IProcess10>(process.Get())->DumpVRInfo(); }},
  };
  for (const auto& [command, fields, call] : kCommands) {
    server.Expect(command, kTarget, fields).Reply();
    EXPECT_EQ(S_OK, call()) << std::hex << command;
  }
}

TEST_F(ProcessTest, IdNeedsNoServerAndFailuresCarryTheServersText) {
  unsigned int id = 0;
  EXPECT_EQ(S_OK, process->get_Id(&id));
  EXPECT_EQ(kProcess, id);
  EXPECT_EQ(E_POINTER, process->get_Id(nullptr));

  server.Expect(0x165D9E30, kTarget, Bytes().U32(kProcess)).Fail(HXAPI_SERVER_INVALID_TARGET, L"gone away");
  EXPECT_THAT(process->Kill(), Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_THAT(TakeErrorText(), testing::HasSubstr(L"gone away"));

  const com::Bstr empty = Text(L"");
  EXPECT_EQ(E_INVALIDARG, process->SendConsoleInput(STREAM_STDIO, empty.get()));
  EXPECT_EQ(E_POINTER, process->SendConsoleInput(STREAM_STDIO, nullptr));
  EXPECT_EQ(0u, server.RequestCount(0x235FE5D2));
  EXPECT_EQ(E_INVALIDARG, process->TriggerCoredump(empty.get(), COREDUMP_FULL));
  EXPECT_EQ(E_POINTER, process->TriggerCoredump(nullptr, COREDUMP_FULL));
  EXPECT_EQ(0u, server.RequestCount(0x35FA8038));

  // Once the root has closed the connection for good, the id is still known and requests fail.
  ASSERT_EQ(S_OK, root->Dispose());
  EXPECT_EQ(S_OK, process->get_Id(&id));
  EXPECT_EQ(kProcess, id);
  EXPECT_THAT(process->Kill(), Is(HXAPI_NOT_CONNECTED));
}

TEST_F(ProcessTest, SuspendGivesTheFailedThreadsTheProcessAndItsThreads) {
  com::Ptr<IProcessInfo> info;
  com::Variant threads, failed;
  EXPECT_EQ(E_POINTER, process->Suspend(info.GetAddressOf(), nullptr, failed.Receive()));

  server.Expect(0x6E14F2A6, kTarget, Bytes().U32(kProcess))
      .Reply(ProcessRecord(kProcess) + Bytes().U32(2) + ThreadRecord(0x101) + ThreadRecord(0x102) +
             Bytes().U32(1).U32(0x103));
  ASSERT_EQ(S_OK, process->Suspend(info.GetAddressOf(), threads.Receive(), failed.Receive()));
  EXPECT_EQ(VT_ARRAY | VT_UI4, failed.get().vt);
  EXPECT_THAT(ElementsOf<uint32_t>(failed.get(), VT_UI4), testing::ElementsAre(0x103u));
  unsigned int id = 0;
  EXPECT_EQ(S_OK, info->get_Id(&id));
  EXPECT_EQ(kProcess, id);
  ASSERT_EQ(2u, Count(threads.get()));
  EXPECT_EQ(S_OK, ObjectsOf<IThreadInfo>(threads.get()).at(1)->get_Id(&id));
  EXPECT_EQ(0x102u, id);

  // The thread object made from the snapshot speaks of this process, on this target.
  com::Ptr<IThread> thread;
  ASSERT_EQ(S_OK, ObjectsOf<IThreadInfo>(threads.get()).at(0)->get_ThreadInterface(thread.GetAddressOf()));
  server.Expect(0x74162A6E, kTarget, Bytes().U32(kProcess).U32(0x101)).Reply();
  EXPECT_EQ(S_OK, thread->Resume());
}

TEST_F(ProcessTest, ResumeSendsTheThreadsToStepAndGivesThoseThatFailed) {
  server.Expect(0x5A0ECC95, kTarget, Bytes().U32(kProcess).U32(0)).Reply(Bytes().U32(0));
  EXPECT_EQ(S_OK, process->Resume(com::Variant().get(), nullptr));

  const com::Variant ids = ArrayOf<uint32_t>(VT_UI4, {7, 8, 9}, 3);
  server.Expect(0x5A0ECC95, kTarget, Bytes().U32(kProcess).U32(3).U32(7).U32(8).U32(9))
      .Reply(Bytes().U32(2).U32(8).U32(9));
  com::Variant failed;
  ASSERT_EQ(S_OK, process->Resume(ids.get(), failed.Receive()));
  EXPECT_THAT(ElementsOf<uint32_t>(failed.get(), VT_UI4), testing::ElementsAre(8u, 9u));
}

TEST_F(ProcessTest, ArraysThatAreNotWhatTheirTagSaysAreRefusedAndNothingIsSent) {
  for (const com::Variant& ids : HostileArrays(VT_UI4)) {
    com::Variant failed;
    EXPECT_EQ(E_INVALIDARG, process->Resume(ids.get(), failed.Receive()));
    EXPECT_EQ(VT_EMPTY, failed.get().vt);
  }
  for (const com::Variant& code : HostileArrays(VT_UI1)) {
    com::Variant opcode;
    unsigned int id = 0;
    EXPECT_EQ(E_INVALIDARG,
              process->SetSoftwareBreakpoint(1, 0x1000, SWBREAKPT_ATTR_MODE, 0, code.get(), opcode.Receive(), &id));
    unsigned int written = 0;
    EXPECT_EQ(E_INVALIDARG, process->SetMemory(0x1000, code.get(), &written));
  }
  EXPECT_EQ(0u, server.RequestCount(0x5A0ECC95));
  EXPECT_EQ(0u, server.RequestCount(0x5E8AEF4B));
  EXPECT_EQ(0u, server.RequestCount(0x08D0422A));
}

TEST_F(ProcessTest, MemoryIsReadAndWrittenAsByteArrays) {
  com::Variant buffer;
  EXPECT_EQ(E_POINTER, process->GetMemory(0x1000, 4, nullptr, nullptr));

  server.Expect(0x12FAF61E, kTarget, Bytes().U32(kProcess).U64(0x123456789).U32(4))
      .Reply(Bytes().Blob(Hex("0a0b0c0d")).U32(1));
  unsigned int bad = 0;
  ASSERT_EQ(S_OK, process->GetMemory(0x123456789, 4, &bad, buffer.Receive()));
  EXPECT_EQ(1u, bad);
  EXPECT_EQ(VT_ARRAY | VT_UI1, buffer.get().vt);
  EXPECT_THAT(ElementsOf<uint8_t>(buffer.get(), VT_UI1), testing::ElementsAre(0x0a, 0x0b, 0x0c, 0x0d));

  server.Expect(0x12FAF61E, kTarget, Bytes().U32(kProcess).U64(0x2000).U32(0)).Reply(Bytes().U32(0).U32(0));
  EXPECT_EQ(S_OK, process->GetMemory(0x2000, 0, nullptr, buffer.Receive()));
  EXPECT_EQ(0u, Count(buffer.get()));

  const com::Variant bytes = ArrayOf<uint8_t>(VT_UI1, {0xfe, 0xed}, 9);
  server.Expect(0x08D0422A, kTarget, Bytes().U32(kProcess).U64(0x3000).Blob(Hex("feed"))).Reply(Bytes().U32(2));
  unsigned int written = 0;
  EXPECT_EQ(S_OK, process->SetMemory(0x3000, bytes.get(), &written));
  EXPECT_EQ(2u, written);
  EXPECT_EQ(E_POINTER, process->SetMemory(0x3000, bytes.get(), nullptr));
}

TEST_F(ProcessTest, BreakpointsAreSetWithTheirArgumentsAndGiveTheirIds) {
  const com::Variant code = ArrayOf<uint8_t>(VT_UI1, {0xc0, 0xde});
  server
      .Expect(0x5E8AEF4B, kTarget,
              Bytes()
                  .U32(kProcess)
                  .U32(0x101)
                  .U64(0x401000)
                  .U32(SWBREAKPT_ATTR_ENABLE_COUNT_FIELD)
                  .U32(5)
                  .Blob(Hex("c0de")))
      .Reply(Bytes().Blob(Hex("cc")).U32(0x77));
  com::Variant opcode;
  unsigned int id = 0;
  ASSERT_EQ(S_OK, process->SetSoftwareBreakpoint(0x101, 0x401000, SWBREAKPT_ATTR_ENABLE_COUNT_FIELD, 5, code.get(),
                                                 opcode.Receive(), &id));
  EXPECT_EQ(0x77u, id);
  EXPECT_THAT(ElementsOf<uint8_t>(opcode.get(), VT_UI1), testing::ElementsAre(0xcc));

  // Without byte code.
  server.Expect(0x5E8AEF4B, kTarget, Bytes().U32(kProcess).U32(0).U64(0x402000).U32(SWBREAKPT_ATTR_MODE).U32(0).U32(0))
      .Reply(Bytes().Blob(Hex("90")).U32(0x78));
  EXPECT_EQ(S_OK, process->SetSoftwareBreakpoint(0, 0x402000, SWBREAKPT_ATTR_MODE, 0, com::Variant().get(),
                                                 opcode.Receive(), &id));
  EXPECT_EQ(E_POINTER,
            process->SetSoftwareBreakpoint(0, 0, SWBREAKPT_ATTR_MODE, 0, com::Variant().get(), nullptr, &id));

  server.Expect(0x79B4064E, kTarget, Bytes().U32(kProcess).U64(0x500000).U32(HWBREAKPT_FLAG_BREAK_ON_READ).U32(8))
      .Reply(Bytes().U32(0x79));
  EXPECT_EQ(S_OK, process->SetHardwareBreakpoint(0x500000, HWBREAKPT_FLAG_BREAK_ON_READ, 8, &id));
  EXPECT_EQ(0x79u, id);
  EXPECT_EQ(E_POINTER, process->SetHardwareBreakpoint(0x500000, HWBREAKPT_FLAG_BREAK_ON_READ, 8, nullptr));
}

TEST_F(ProcessTest, PagesAreAllocatedWithTheirFlagsNameAndRange) {
  const auto v6 = com::Query<IProcess6>(process.Get());
  const auto v9 = com::Query<IProcess9>(process.Get());
  const com::Bstr name = Text(L"p\u00e1gina");
  constexpr uint32_t kExecutable = 0x48D27AC9, kData = 0x64C6C741;
  const std::tuple<uint32_t, Bytes, std::function<HRESULT(UINT64*)>> kAllocations[] = {
      {kExecutable, Bytes().U32(0x100).U32(0).String("").U64(0).U64(0),
       [&](UINT64* address) { return process->AllocateExecutablePage(0x100, address); }},
      {kData, Bytes().U32(0x200).U32(0).String("").U64(0).U64(0),
       [&](UINT64* address) { return process->AllocateDataPage(0x200, address); }},
      {kExecutable, Bytes().U32(0x300).U32(1).String("p\xc3\xa1gina").U64(0).U64(0),
       [&](UINT64* address) { return v6->AllocateExecutablePageEx(0x300, 1, name.get(), address); }},
      {kData, Bytes().U32(0x400).U32(0).String("").U64(0).U64(0),
       [&](UINT64* address) { return v6->AllocateDataPageEx(0x400, 0, nullptr, address); }},
      {kExecutable, Bytes().U32(0x500).U32(2).String("p\xc3\xa1gina").U64(0x10000).U64(0x20000),
       [&](UINT64* address) { return v9->AllocateExecutablePageEx2(0x500, 2, name.get(), 0x10000, 0x20000, address); }},
      {kData, Bytes().U32(0x600).U32(2).String("p\xc3\xa1gina").U64(0x30000).U64(0x40000),
       [&](UINT64* address) { return v9->AllocateDataPageEx2(0x600, 2, name.get(), 0x30000, 0x40000, address); }},
  };
  uint64_t answer = 0xA000;
  for (const auto& [command, fields, call] : kAllocations) {
    server.Expect(command, kTarget, Bytes().U32(kProcess) + fields).Reply(Bytes().U64(++answer));
    UINT64 address = 0;
    EXPECT_EQ(S_OK, call(&address)) << std::hex << command;
    EXPECT_EQ(answer, address);
  }
  EXPECT_EQ(E_POINTER, process->AllocateDataPage(0x100, nullptr));
}

TEST_F(ProcessTest, GpuInformationIsTheServersBytes) {
  const auto v5 = com::Query<IProcess5>(process.Get());
  server.Expect(0x0F3CCE19, kTarget, Bytes().U32(kProcess).U32(6)).Reply(Bytes().Blob(Hex("010203")));
  com::Variant info;
  ASSERT_EQ(S_OK, v5->ReadGpuInfo(6, info.Receive()));
  EXPECT_THAT(ElementsOf<uint8_t>(info.get(), VT_UI1), testing::ElementsAre(1, 2, 3));
  EXPECT_EQ(E_POINTER, v5->ReadGpuInfo(6, nullptr));
}

}  // namespace
