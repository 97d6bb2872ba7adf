// The value objects of a process, each read against a record that has a different value in every field.

#include "objects/process/process_values.h"

#include "objects/process/process.h"
#include "objects/thread/thread_values.h"
#include "support/library.h"
#include "support/properties.h"

namespace {

// Numbers run from 1 to 16 in assignment order, so a getter that reads a neighbouring field
// returns a recognisably wrong value. A new field needs a value not used here yet. The stop
// notification test also builds on this record and expects the 14 of ProcessTime.
qv::ProcessInfo ProcessRecord() {
  qv::ProcessInfo record;
  record.ProcessID = 1;
  record.Attributes = 2;
  // The name is narrow UTF-8: the bytes C3 A4 form one character, and the getter must return it as
  // the single wide character 00E4. Widening byte by byte would give two characters. The escape
  // ends at the m because that is no hex digit.
  record.Name = "g\xc3\xa4me";
  record.Entry = 3;
  // The explicit length 3 keeps the embedded NUL. Built from the literal alone, the string would
  // stop after the f and the test could not notice a truncating getter.
  record.Fingerprint = std::wstring(L"f\0p", 3);
  record.ParentPID = 4;
  record.MainThrId = 5;
  record.reason.code = 6;
  record.reason.id = 7;
  record.ProcessPathname = L"/app0/game.elf";
  record.ExceptionFrame.HeaderAddress = 8;
  record.ExceptionFrame.HeaderSize = 9;
  record.ExceptionFrame.FrameAddress = 10;
  record.ExceptionFrame.FrameSize = 11;
  record.Affinity = 12;
  // A negative id shows that the sign survives the way through the interface.
  record.AppId = -13;
  record.ProcessTime = 14;
  record.CurrentRTCSeconds = 15;
  record.CurrentPTCMicroSeconds = 16;
  return record;
}

TEST(ProcessInfoTest, EveryPropertyReadsItsField) {
  const auto info = com::Make<CHXZVProcessInfo>(ProcessRecord(), 5, nullptr);
  EXPECT_EQ(1u, Get(info.Get(), &IProcessInfo::get_Id));
  EXPECT_EQ(L"g\u00e4me", Get(info.Get(), &IProcessInfo::get_Name));
  EXPECT_EQ(L"/app0/game.elf", Get(info.Get(), &IProcessInfo::get_Path));
  EXPECT_EQ(2, Get(info.Get(), &IProcessInfo::get_Attributes));
  EXPECT_EQ(3u, Get(info.Get(), &IProcessInfo::get_Entry));
  EXPECT_EQ(4u, Get(info.Get(), &IProcessInfo::get_ParentProcessId));
  // The expected value is built with its length too, so the comparison covers the p behind the
  // NUL. The fingerprint is passed on whole, unlike a socket's name, which is cut there.
  EXPECT_EQ(std::wstring(L"f\0p", 3), Get(info.Get(), &IProcessInfo::get_Fingerprint));
  EXPECT_EQ(12u, Get(info.Get(), &IProcessInfo2::get_Affinity));
  EXPECT_EQ(-13, Get(info.Get(), &IProcessInfo3::get_ApplicationId));
  EXPECT_EQ(5u, Get(info.Get(), &IProcessInfo4::get_MainThreadId));
  EXPECT_EQ(14u, Get(info.Get(), &IProcessInfo5::get_ProcessTime));
  EXPECT_EQ(15u, Get(info.Get(), &IProcessInfo7::get_CurrentRTCSeconds));
  EXPECT_EQ(16u, Get(info.Get(), &IProcessInfo7::get_CurrentPTC));

  // The stop reason and the exception frame are objects of their own, so each is fetched first and
  // then asked for the fields that the record nests: 6 and 7 for the reason, 8 to 11 for the
  // frame.
  const auto reason = Get(info.Get(), &IProcessInfo::get_StopReason);
  EXPECT_EQ(6, Get(reason.Get(), &IStopReason::get_Code));
  EXPECT_EQ(7u, Get(reason.Get(), &IStopReason::get_StopId));
  const auto frame = Get(info.Get(), &IProcessInfo::get_ExceptionHandlingFrame);
  EXPECT_EQ(8u, Get(frame.Get(), &IExceptionHandlingFrame::get_HeaderAddress));
  EXPECT_EQ(9u, Get(frame.Get(), &IExceptionHandlingFrame::get_HeaderSize));
  EXPECT_EQ(10u, Get(frame.Get(), &IExceptionHandlingFrame::get_FrameAddress));
  EXPECT_EQ(11u, Get(frame.Get(), &IExceptionHandlingFrame::get_FrameSize));
}

TEST(ProcessInfoTest, AbsentFieldsAndNullPointersAreRefusedWithoutErrorInformation) {
  const auto info = com::Make<CHXZVProcessInfo>(ProcessRecord(), 5, nullptr);
  // 99 is a marker: it must still be there after the failed call, which proves that the getter
  // leaves the output alone when it has nothing to return.
  UINT64 value = 99;
  EXPECT_EQ(E_FAIL, info->get_CurrentRTCNanoseconds(&value));
  EXPECT_EQ(99u, value);
  // The same property answers E_POINTER here and E_FAIL above, so the null check has to come
  // before the check for the absent field.
  EXPECT_EQ(E_POINTER, info->get_CurrentRTCNanoseconds(nullptr));
  EXPECT_EQ(E_POINTER, info->get_Name(nullptr));
  EXPECT_EQ(E_POINTER, info->get_StopReason(nullptr));
  // One look after the four failed calls is enough to show that this object sets no error
  // information. The module object behaves the other way round, and callers may see the
  // difference.
  EXPECT_FALSE(TakeErrorInfo());
  // Without a link there is no process to control, and the target cannot be asked.
  com::Ptr<IProcess> process;
  // A valid and a null pointer give the same E_UNEXPECTED, so the missing link is tested before
  // the output pointer. Swapping the two checks would turn the second result into E_POINTER.
  EXPECT_EQ(E_UNEXPECTED, info->get_ProcessInterface(process.GetAddressOf()));
  EXPECT_EQ(E_UNEXPECTED, info->get_ProcessInterface(nullptr));
  EXPECT_EQ(E_UNEXPECTED, info->GetCallstackSignature(&value));
}

TEST(StopNotificationTest, TheProcessAndThreadsAreThoseOfTheRecord) {
  qv::StopNotificationInfo record;
  record.Target = 8;
  // The stopped thread is the second of the two below, so returning the first thread's id in its
  // place would fail the test.
  record.ThreadId = 0x202;
  record.ProcessInfo = ProcessRecord();
  record.Threads.resize(2);
  record.Threads[0].tid = 0x201;
  record.Threads[1].tid = 0x202;
  const auto stop = com::Make<CHXZVStopNotificationInfo>(record, nullptr);
  EXPECT_EQ(0x202u, Get(stop.Get(), &IStopNotification::get_ThreadId));
  // The property returns the base interface, so the newer one has to be queried from it. The
  // temporary pointers live until the end of the full expression, which keeps the object alive
  // during the call. The 14 comes from ProcessRecord.
  EXPECT_EQ(14u, Get(com::Query<IProcessInfo5>(Get(stop.Get(), &IStopNotification::get_ProcessInfo).Get()).Get(),
                     &IProcessInfo5::get_ProcessTime));
  com::Variant threads;
  // An assertion that ends the test is used because the array is unpacked next, and that makes
  // sense only after a successful call.
  ASSERT_EQ(S_OK, stop->get_Threads(threads.Receive()));
  const auto objects = ObjectsOf<IThreadInfo>(threads.get());
  ASSERT_EQ(2u, objects.size());
  // The objects keep the order of the record's thread list: 0x201 first, then 0x202.
  EXPECT_EQ(0x201u, Get(objects[0].Get(), &IThreadInfo::get_Id));
  EXPECT_EQ(0x202u, Get(objects[1].Get(), &IThreadInfo::get_Id));
  EXPECT_EQ(E_POINTER, stop->get_Threads(nullptr));
}

// Scalars and list elements count up from 1 to 18 less the gaps left by the strings, ending at
// TlsIndex 16, so mixed-up fields show. Both module tests use this record.
qv::ModuleInfo ModuleRecord() {
  qv::ModuleInfo record;
  record.ID = 1;
  record.SdkVersion = 2;
  record.ModuleVersion = 3;
  record.Type = 4;
  record.StartEntryAddress = 5;
  record.ReferenceCount = 6;
  record.StopEntryAddress = 7;
  // An empty name is a valid value: the getter must succeed with an empty string and not report it
  // as absent.
  record.ModuleName = "";
  record.Status = 8;
  record.Fingerprint = L"fp";
  // Only the second segment is filled in. Finding 9, 10 and 11 at index 1 then proves that the
  // elements are neither reordered nor all made from the first one.
  record.SegmentInfoList.resize(2);
  record.SegmentInfoList[1].Attributes = 9;
  record.SegmentInfoList[1].BaseAddress = 10;
  record.SegmentInfoList[1].Size = 11;
  // One field is enough to show that the module's frame is passed on; the process test reads all
  // four frame fields.
  record.ExceptionFrame.FrameSize = 12;
  record.Flags = 13;
  record.RequiredModules = {14, 15};
  record.OriginalFile = L"orig.prx";
  record.TlsIndex = 16;
  record.LoadPath = L"/load/orig.prx";
  return record;
}

TEST(ModuleTest, EveryPropertyReadsItsField) {
  const auto module = com::Make<CHXZVModuleInfo>(ModuleRecord(), qv::ProcessId{20}, 5, nullptr);
  EXPECT_EQ(1u, Get(module.Get(), &IModule::get_Id));
  EXPECT_EQ(3u, Get(module.Get(), &IModule::get_Version));
  EXPECT_EQ(4, Get(module.Get(), &IModule::get_Type));
  EXPECT_EQ(5u, Get(module.Get(), &IModule::get_StartEntryAddress));
  EXPECT_EQ(6u, Get(module.Get(), &IModule::get_ReferenceCount));
  EXPECT_EQ(7u, Get(module.Get(), &IModule::get_StopEntryAddress));
  EXPECT_EQ(L"", Get(module.Get(), &IModule::get_Name));
  EXPECT_EQ(8, Get(module.Get(), &IModule::get_Status));
  EXPECT_EQ(2u, Get(module.Get(), &IModule::get_SDKVersion));
  EXPECT_EQ(L"fp", Get(module.Get(), &IModule::get_Fingerprint));
  EXPECT_EQ(
      12u, Get(Get(module.Get(), &IModule::get_ExceptionHandlingFrame).Get(), &IExceptionHandlingFrame::get_FrameSize));
  EXPECT_EQ(13, Get(module.Get(), &IModule::get_Flags));
  EXPECT_EQ(L"orig.prx", Get(module.Get(), &IModule::get_OriginalFile));
  EXPECT_EQ(16u, Get(module.Get(), &IModule::get_TlsIndex));
  EXPECT_EQ(L"/load/orig.prx", Get(module.Get(), &IModule::get_LoadPath));

  com::Variant required, segments;
  ASSERT_EQ(S_OK, module->get_RequiredModules(required.Receive()));
  // The type must be an array of unsigned 64-bit integers, not an array of variants, since a
  // client reads the elements according to this tag.
  EXPECT_EQ(VT_ARRAY | VT_UI8, required.get().vt);
  EXPECT_THAT(ElementsOf<uint64_t>(required.get(), VT_UI8), testing::ElementsAre(14u, 15u));
  ASSERT_EQ(S_OK, module->get_Segments(segments.Receive()));
  const auto objects = ObjectsOf<ISegmentInfo>(segments.get());
  ASSERT_EQ(2u, objects.size());
  EXPECT_EQ(9, Get(objects[1].Get(), &ISegmentInfo::get_Attributes));
  EXPECT_EQ(10u, Get(objects[1].Get(), &ISegmentInfo::get_BaseAddress));
  EXPECT_EQ(11u, Get(objects[1].Get(), &ISegmentInfo::get_Size));
}

// Error information is taken after each failure, so every failing call has to leave its own and
// cannot pass on what an earlier call left behind.
TEST(ModuleTest, FailuresLeaveErrorInformation) {
  const auto module = com::Make<CHXZVModuleInfo>(ModuleRecord(), qv::ProcessId{20}, 5, nullptr);
  EXPECT_EQ(E_POINTER, module->get_Name(nullptr));
  EXPECT_TRUE(TakeErrorInfo());
  EXPECT_EQ(E_POINTER, module->get_Segments(nullptr));
  EXPECT_TRUE(TakeErrorInfo());
  com::Variant metadata;
  // The output pointer is valid here, so the failure comes from the null link given at
  // construction, not from the argument.
  EXPECT_EQ(E_UNEXPECTED, module->get_MetaData(metadata.Receive()));
  EXPECT_TRUE(TakeErrorInfo());
  // COM clients ask this before they rely on the error object, so S_OK has to go together with the
  // error information checked above.
  EXPECT_EQ(S_OK, module->InterfaceSupportsErrorInfo(__uuidof(IModule)));
}

TEST(SocketTest, EveryPropertyReadsItsFieldAndTheNameEndsAtItsFirstNul) {
  qv::SocketInfo record;
  // The length 8 counts udp, the NUL and junk, 3 + 1 + 4. The getter must drop the last five
  // characters and return udp.
  record.Name = std::wstring(L"udp\0junk", 8);
  record.ProcessId = 1;
  record.SocketId = 2;
  record.SocketType = 3;
  record.Policy = 4;
  record.Priority = 5;
  record.RecvQueueLength = -6;
  record.SendQueueLength = 7;
  record.LocalAddr = 8;
  record.RemoteAddr = 9;
  record.LocalPort = 10;
  record.RemotePort = 11;
  record.LocalVPort = 12;
  record.RemoteVPort = 13;
  record.State = 14;
  record.Flags = 15;
  record.CurrentUploadSpeed = 16;
  record.CurrentDownloadSpeed = 17;
  record.MaxUploadSpeed = 18;
  record.MaxDownloadSpeed = 19;
  record.BandwidthControlledUploadSpeed = 20;
  record.BandwidthControlledDownloadSpeed = 21;
  record.RecvBufferSize = 22;
  // The record spells this field with one f, while the property that reads it is
  // get_SendBufferSize.
  record.SendBuferSize = 23;
  const auto socket = com::Make<CHXZVSocketInfo>(record);
  // This is a borrowed pointer; the smart pointer above holds the reference and has to outlive it.
  ISocketInfo* s = socket.Get();
  EXPECT_EQ(L"udp", Get(s, &ISocketInfo::get_Name));
  // The list follows the order of the assignments, so position n holds n, except for the -6 in
  // sixth place, and a swapped pair shows up by its index. Signed elements keep that -6 readable.
  // The braces forbid narrowing, so an unsigned 64-bit property would not compile here.
  const std::vector<int64_t> numbers = {
      Get(s, &ISocketInfo::get_ProcessId),
      Get(s, &ISocketInfo::get_SocketId),
      Get(s, &ISocketInfo::get_SocketType),
      Get(s, &ISocketInfo::get_Policy),
      Get(s, &ISocketInfo::get_Priority),
      Get(s, &ISocketInfo::get_RecvQueueLength),
      Get(s, &ISocketInfo::get_SendQueueLength),
      Get(s, &ISocketInfo::get_LocalAddr),
      Get(s, &ISocketInfo::get_RemoteAddr),
      Get(s, &ISocketInfo::get_LocalPort),
      Get(s, &ISocketInfo::get_RemotePort),
      Get(s, &ISocketInfo::get_LocalVPort),
      Get(s, &ISocketInfo::get_RemoteVPort),
      Get(s, &ISocketInfo::get_State),
      Get(s, &ISocketInfo::get_Flags),
      Get(s, &ISocketInfo::get_CurrentUploadSpeed),
      Get(s, &ISocketInfo::get_CurrentDownloadSpeed),
      Get(s, &ISocketInfo::get_MaximumUploadSpeed),
      Get(s, &ISocketInfo::get_MaximumDownloadSpeed),
      Get(s, &ISocketInfo::get_BandwidthControlledUploadSpeed),
      Get(s, &ISocketInfo::get_BandwidthControlledDownloadSpeed),
      Get(s, &ISocketInfo::get_RecvBufferSize),
      Get(s, &ISocketInfo::get_SendBufferSize),
  };
  EXPECT_THAT(numbers,
              testing::ElementsAre(1, 2, 3, 4, 5, -6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23));
}

TEST(BreakpointTest, EveryPropertyReadsItsFieldButTheByteCodeIsNotOffered) {
  qv::SoftwareBreakpointInfo software;
  software.ID = 1;
  software.ThreadID = 2;
  software.Address = 3;
  software.Attribute = 4;
  software.HitCount = 5;
  // The record does carry byte code, so the E_NOTIMPL below is the property's fixed answer and not
  // a sign of missing data.
  software.DIFByteCode = {6, 7};
  const auto sw = com::Make<CHXZVSoftwareBreakpointInfo>(software);
  EXPECT_EQ(1u, Get(sw.Get(), &ISoftwareBreakpoint::get_Id));
  EXPECT_EQ(2u, Get(sw.Get(), &ISoftwareBreakpoint::get_ThreadId));
  EXPECT_EQ(3u, Get(sw.Get(), &ISoftwareBreakpoint::get_Address));
  EXPECT_EQ(4, Get(sw.Get(), &ISoftwareBreakpoint::get_Attributes));
  EXPECT_EQ(5u, Get(sw.Get(), &ISoftwareBreakpoint::get_HitCount));
  com::Variant code;
  EXPECT_EQ(E_NOTIMPL, sw->get_DIFByteCode(code.Receive()));

  qv::HardwareBreakpoint hardware;
  hardware.ID = 8;
  hardware.Address = 9;
  hardware.Flags = 10;
  hardware.RegionSize = 11;
  const auto hw = com::Make<CHXZVHardwareBreakpointInfo>(hardware);
  EXPECT_EQ(8u, Get(hw.Get(), &IHardwareBreakpoint::get_Id));
  EXPECT_EQ(9u, Get(hw.Get(), &IHardwareBreakpoint::get_Address));
  EXPECT_EQ(10, Get(hw.Get(), &IHardwareBreakpoint::get_Flags));
  EXPECT_EQ(11u, Get(hw.Get(), &IHardwareBreakpoint::get_RegionSize));
}

TEST(MemoryAndFileTest, EveryPropertyReadsItsField) {
  // The fields are filled by position, name first and then 1 to 7, so reordering the struct's
  // members breaks this test. The length 9 is 4 + 1 + 4, and the name keeps its NUL and what
  // follows.
  qv::VmemInfo region{std::wstring(L"heap\0tail", 9), 1, 2, 3, 4, 5, 6, 7};
  const auto vm = com::Make<CHXZVVirtualMemory>(region);
  EXPECT_EQ(std::wstring(L"heap\0tail", 9), Get(vm.Get(), &IVirtualMemory::get_Name));
  EXPECT_EQ(1u, Get(vm.Get(), &IVirtualMemory::get_StartAddress));
  EXPECT_EQ(2u, Get(vm.Get(), &IVirtualMemory::get_EndAddress));
  EXPECT_EQ(3u, Get(vm.Get(), &IVirtualMemory::get_Protection));
  EXPECT_EQ(4u, Get(vm.Get(), &IVirtualMemory::get_Flags));
  EXPECT_EQ(5u, Get(vm.Get(), &IVirtualMemory::get_Type));
  EXPECT_EQ(6u, Get(vm.Get(), &IVirtualMemory::get_Offset));
  EXPECT_EQ(7u, Get(vm.Get(), &IVirtualMemory::get_ResidentSize));

  // This is filled by position as well, but here the path comes last, behind the six numbers.
  qv::FileInfo file{8, 9, 10, 11, 12, 13, L"/data/f"};
  const auto f = com::Make<CHXZVFile>(file);
  EXPECT_EQ(8u, Get(f.Get(), &IFile::get_Handle));
  EXPECT_EQ(9u, Get(f.Get(), &IFile::get_Attributes));
  EXPECT_EQ(10u, Get(f.Get(), &IFile::get_Flags));
  EXPECT_EQ(11u, Get(f.Get(), &IFile::get_Mode));
  EXPECT_EQ(12u, Get(f.Get(), &IFile::get_FilePointer));
  EXPECT_EQ(13u, Get(f.Get(), &IFile::get_FileLength));
  EXPECT_EQ(L"/data/f", Get(f.Get(), &IFile::get_Path));
}

TEST(ApplicationTest, EveryPropertyReadsItsFieldAndEachProcessIsAnObject) {
  // The last member lists the process ids 3 and 4. The record holds bare numbers only; the objects
  // for them are made when the property is read.
  qv::ApplicationInfo record{-1, 2, L"TITLE0006", L"Name", {3, 4}};
  const auto app = com::Make<CHXZVApplicationInfo>(record, 5, nullptr);
  EXPECT_EQ(-1, Get(app.Get(), &IApplicationInfo::get_ApplicationId));
  EXPECT_EQ(2, Get(app.Get(), &IApplicationInfo::get_State));
  EXPECT_EQ(L"TITLE0006", Get(app.Get(), &IApplicationInfo::get_TitleId));
  EXPECT_EQ(L"Name", Get(app.Get(), &IApplicationInfo::get_Name));
  com::Variant processes;
  ASSERT_EQ(S_OK, app->get_Processes(processes.Receive()));
  const auto objects = ObjectsOf<IProcess>(processes.get());
  ASSERT_EQ(2u, objects.size());
  // A process object knows its id without a link, so this succeeds although calls that need the
  // target are refused.
  EXPECT_EQ(3u, Get(objects[0].Get(), &IProcess::get_Id));
  EXPECT_EQ(4u, Get(objects[1].Get(), &IProcess::get_Id));
  // Without a link the process objects refuse to ask.
  EXPECT_EQ(E_UNEXPECTED, objects[0]->Kill());
  EXPECT_EQ(E_POINTER, app->get_Processes(nullptr));
}

}  // namespace
