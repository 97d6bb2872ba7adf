// The Debug family as a debugger meets it: the events that a sink hears by the versions it offers, and a whole session
// from loading a program to its exit.

#include "api/process_fixture.h"
#include "event_fixture.h"

namespace {

constexpr uint32_t kProcessLoading = 0x27190662;
constexpr uint32_t kLoadExec = 0x693CADEA;
constexpr uint32_t kApplicationSpawn = 0x74001722;
constexpr uint32_t kTraceFull = 0x794E3407;
constexpr uint32_t kTraceWritingStopped = 0x56753D17;

class DebugEventsTest : public EventTest {
 protected:
  void Advise(IEventDebug* sink) {
    server.Expect(kRequestDebugEvents, 5).Reply();
    ASSERT_EQ(S_OK, target->AdviseDebugEvents(sink));
  }

  com::Ptr<ITarget> target = Target(5);
};

// Each later version is asked for at every delivery, so a sink that offers it later hears its events from then on.
TEST_F(DebugEventsTest, ASinkHearsTheEventsOfTheVersionsThatItOffers) {
  const auto sink = com::Make<DebugSink>(deliveries);
  sink->Refuse(IID_IEventDebug2);
  sink->Refuse(IID_IEventDebug4);
  Advise(sink.Get());
  server.Notify(kProcessLoading, 5, Bytes().U32(10));
  server.Notify(kLoadExec, 5, Bytes().U32(1).U32(2));
  server.Notify(kApplicationSpawn, 5, Bytes().U32(0).U32(3).U32(4));
  server.Notify(kTraceFull, 5, Bytes().U32(5));
  server.Notify(kTraceWritingStopped, 5, Bytes().U32(6).U32(7).U32(0));
  server.Notify(kProcessLoading, 5, Bytes().U32(20));
  deliveries.WaitFor(3);
  EXPECT_THAT(deliveries.Methods(), testing::ElementsAre(L"OnProcessLoading", L"OnTraceFull", L"OnProcessLoading"));

  sink->Accept(IID_IEventDebug2);
  server.Notify(kLoadExec, 5, Bytes().U32(1).U32(2));
  EXPECT_EQ(L"OnLoadExec", deliveries.WaitFor(4).at(3).method);
}

// Load, hear the process start, set a breakpoint, run to it, look at the stopped thread's registers and memory,
// step past it and hear the exit. Every object comes from the one before it.
TEST_F(DebugEventsTest, ADebuggerLoadsAProgramStopsItAtABreakpointInspectsItAndSeesItExit) {
  constexpr uint32_t kPid = 0x2A1, kMainThread = 0x2B1;
  constexpr uint64_t kBreakAt = 0x401200;
  const auto sink = com::Make<DebugSink>(deliveries);
  Advise(sink.Get());

  // Loaded suspended, in a folder of the host.
  server
      .Expect(0x50923824, 5,
              Bytes()
                  .WString(L"")
                  .WString(L"/app0/game.elf")
                  .U32(LOAD_OPTIONS_LOAD_SUSPENDED)
                  .U32(LOAD_STACK_SIZE_DEFAULT)
                  .U32(2)
                  .WString(L"-level")
                  .WString(L"3")
                  .WString(L"/host/Q:\\game")
                  .WString(L""))
      .Reply(Bytes().U32(kPid))
      .Notify(0x39FCB498, 5, Bytes().U32(0).U32(0x100).U32(kPid).U64(0x1000).U32(1).U32(0x31).U32(1).U32(0x41));
  com::Ptr<IProcess> process;
  ASSERT_EQ(S_OK, target->LoadProcess(DEVICE_RAW, Text(L"/app0/game.elf").get(), LOAD_OPTIONS_LOAD_SUSPENDED,
                                      LOAD_STACK_SIZE_DEFAULT, Text(L"-level 3").get(), Text(L"Q:/game").get(),
                                      process.GetAddressOf()));

  // The event's process is the one loaded.
  const Delivery created = deliveries.WaitFor(1).at(0);
  ASSERT_EQ(L"OnProcessCreate", created.method);
  com::Ptr<IProcess> announced;
  ASSERT_EQ(S_OK, com::Query<IProcessCreateEvent2>(created.event.Get())->get_Process(announced.GetAddressOf()));
  unsigned int loaded_id = 0, announced_id = 0;
  EXPECT_EQ(S_OK, process->get_Id(&loaded_id));
  EXPECT_EQ(S_OK, announced->get_Id(&announced_id));
  EXPECT_EQ(kPid, loaded_id);
  EXPECT_EQ(kPid, announced_id);

  // A breakpoint for every thread, then the process runs into it.
  server.Expect(0x5E8AEF4B, 5, Bytes().U32(kPid).U32(0).U64(kBreakAt).U32(SWBREAKPT_ATTR_MODE).U32(0).U32(0))
      .Reply(Bytes().Blob(Hex("55")).U32(0x61));
  com::Variant opcode;
  unsigned int breakpoint = 0;
  ASSERT_EQ(S_OK, announced->SetSoftwareBreakpoint(0, kBreakAt, SWBREAKPT_ATTR_MODE, 0, com::Variant().get(),
                                                   opcode.Receive(), &breakpoint));
  EXPECT_EQ(0x61u, breakpoint);
  server.Expect(0x5A0ECC95, 5, Bytes().U32(kPid).U32(0))
      .Reply(Bytes().U32(0))
      .Notify(0x15E7F412, 5,
              Bytes().U32(5).U32(kMainThread) + ProcessRecord(kPid) + Bytes().U32(1) + ThreadRecord(kMainThread) +
                  Bytes().U64(0x2000));
  ASSERT_EQ(S_OK, process->Resume(com::Variant().get(), nullptr));

  // The stopped thread, from the stop event.
  const Delivery stopped = deliveries.WaitFor(2).at(1);
  ASSERT_EQ(L"OnStopNotification", stopped.method);
  com::Ptr<IStopNotification> stop;
  ASSERT_EQ(S_OK, com::Query<IStopNotificationEvent>(stopped.event.Get())->get_StopNotification(stop.GetAddressOf()));
  unsigned int stopped_thread = 0;
  EXPECT_EQ(S_OK, stop->get_ThreadId(&stopped_thread));
  EXPECT_EQ(kMainThread, stopped_thread);
  com::Variant threads;
  ASSERT_EQ(S_OK, stop->get_Threads(threads.Receive()));
  const std::vector<VARIANT> infos = ElementsOf<VARIANT>(threads.get(), VT_VARIANT);
  ASSERT_EQ(1u, infos.size());
  const auto info = com::Query<IThreadInfo>(infos[0].pdispVal);
  eThreadState state{};
  EXPECT_EQ(S_OK, info->get_State(&state));
  EXPECT_EQ(TDS_RUNNING, state);
  com::Ptr<IThread> thread;
  ASSERT_EQ(S_OK, info->get_ThreadInterface(thread.GetAddressOf()));

  // Its instruction pointer is the breakpoint's, and the memory there holds the original instruction.
  const com::Variant registers = ArrayOf<int32_t>(VT_I4, {16});
  server.Expect(0x5A52957D, 5, Bytes().U32(kPid).U32(kMainThread).U32(1).U32(16)).Reply(Bytes().U32(1).U64(kBreakAt));
  com::Variant values;
  ASSERT_EQ(S_OK, thread->GetRegisters(registers.get(), values.Receive()));
  EXPECT_EQ(std::vector<uint64_t>{kBreakAt}, ElementsOf<uint64_t>(values.get(), VT_UI8));
  server.Expect(0x12FAF61E, 5, Bytes().U32(kPid).U64(kBreakAt).U32(4)).Reply(Bytes().Blob(Hex("554889e5")).U32(0));
  com::Variant memory;
  unsigned int unreadable = 7;
  ASSERT_EQ(S_OK, announced->GetMemory(kBreakAt, 4, &unreadable, memory.Receive()));
  EXPECT_EQ(std::vector<uint8_t>(Hex("554889e5")), ElementsOf<uint8_t>(memory.get(), VT_UI1));
  EXPECT_EQ(0u, unreadable);

  // Past the breakpoint, the process runs to its end.
  server.Expect(0x17AE2C06, 5, Bytes().U32(kPid).U32(0x61)).Reply();
  EXPECT_EQ(S_OK, process->ClearSoftwareBreakpoint(0x61));
  server.Expect(0x5A0ECC95, 5, Bytes().U32(kPid).U32(0))
      .Reply(Bytes().U32(0))
      .Notify(0x37C57C5E, 5, Bytes().U32(kPid).U32(3).U64(0x3000).U32(0).U32(0));
  ASSERT_EQ(S_OK, process->Resume(com::Variant().get(), nullptr));
  const Delivery exited = deliveries.WaitFor(3).at(2);
  ASSERT_EQ(L"OnProcessExit", exited.method);
  Is(&IProcessExitEvent::get_ProcessId, kPid)(exited.event.Get());
  Is(&IProcessExitEvent::get_ExitCode, 3)(exited.event.Get());

  server.Expect(kCancelDebugEvents, 5).Reply();
  EXPECT_EQ(S_OK, target->UnadviseDebugEvents(sink.Get()));
}

}  // namespace
