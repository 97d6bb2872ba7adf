// The target's applications, its process snapshot and its thread names, through the DLL.

#include "com/handle.h"
#include "process_fixture.h"
#include "support/temp_file.h"

namespace {

constexpr uint32_t kAppSpawn = 0x3143BAAF;
constexpr uint32_t kLoadProcess = 0x50923824;

using TargetProcessesTest = ProcessApiTest;

// The fields of APP_SPAWN after the title id and flags: device, main executable, arguments, mount flags.
Bytes SpawnFields(std::wstring_view title, uint32_t flags, std::wstring_view device, std::wstring_view main_elf,
                  std::vector<std::wstring_view> arguments, uint32_t mount_flags) {
  Bytes fields =
      Bytes().WString(title).U32(flags).WString(device).WString(main_elf).U32(static_cast<uint32_t>(arguments.size()));
  for (const std::wstring_view argument : arguments) fields.WString(argument);
  return fields.U32(mount_flags);
}

TEST_F(TargetProcessesTest, EverySpawnSendsItsTitleFlagsDeviceMainExecutableArgumentsAndMountFlags) {
  const auto v25 = com::Query<ITarget25>(target.Get());
  const auto v36 = com::Query<ITarget36>(target.Get());
  const auto v38 = com::Query<ITarget38>(target.Get());
  const auto v42 = com::Query<ITarget42>(target.Get());
  const com::Bstr title = Text(L"TITLE0002"), args = Text(L"-a \"b c\" d"), elf = Text(L"eboot.elf");
  const com::Variant argv = StringArray({L"x", L"y z"});
  const std::tuple<Bytes, std::function<HRESULT(unsigned int*)>> kSpawns[] = {
      {SpawnFields(L"TITLE0002", 1, L"/host/", L"", {}, 0),
       [&](unsigned int* id) { return target->AppSpawn(title.get(), 1, id); }},
      {SpawnFields(L"TITLE0002", 2, L"/host/", L"", {L"-a", L"b c", L"d"}, 0),
       [&](unsigned int* id) { return v25->AppSpawnEx(title.get(), 2, args.get(), id); }},
      {SpawnFields(L"TITLE0002", 3, L"/host/", L"", {L"x", L"y z"}, 0),
       [&](unsigned int* id) { return v25->AppSpawnExArgv(title.get(), 3, argv.get(), id); }},
      {SpawnFields(L"TITLE0002", 4, L"/host/", L"eboot.elf", {L"-a", L"b c", L"d"}, 0),
       [&](unsigned int* id) { return v36->ApplicationSpawn(title.get(), 4, args.get(), elf.get(), id); }},
      {SpawnFields(L"TITLE0002", 5, L"/host/", L"eboot.elf", {L"x", L"y z"}, 0),
       [&](unsigned int* id) { return v36->ApplicationSpawnArgv(title.get(), 5, argv.get(), elf.get(), id); }},
      {SpawnFields(L"TITLE0002", 6, L"/host/", L"eboot.elf", {L"-a", L"b c", L"d"}, 7),
       [&](unsigned int* id) { return v38->SpawnApplication(title.get(), 6, 7, args.get(), elf.get(), id); }},
      {SpawnFields(L"TITLE0002", 8, L"/host/", L"", {L"x", L"y z"}, 9),
       [&](unsigned int* id) { return v38->SpawnApplicationArgv(title.get(), 8, 9, argv.get(), nullptr, id); }},
      {SpawnFields(L"TITLE0002", 10, L"", L"eboot.elf", {}, 11),
       [&](unsigned int* id) {
         const com::Bstr blank = Text(L"  ");
         return v42->SpawnApplicationEx(title.get(), 10, 11, blank.get(), elf.get(), DEVICE_RAW, id);
       }},
      {SpawnFields(L"", 12, L"/host/", L"eboot.elf", {L"x", L"y z"}, 13),
       [&](unsigned int* id) {
         return v42->SpawnApplicationArgvEx(nullptr, 12, 13, argv.get(), elf.get(), static_cast<eDevice>(5), id);
       }},
  };
  uint32_t context = 0x600;
  for (const auto& [fields, spawn] : kSpawns) {
    server.Expect(kAppSpawn, kTarget, fields).Reply(Bytes().U32(++context));
    unsigned int id = 0;
    EXPECT_EQ(S_OK, spawn(&id));
    EXPECT_EQ(context, id);
  }
}

// The fields of LOAD_PROCESS.
Bytes LoadFields(std::wstring_view device, std::wstring_view path, uint32_t flags, uint32_t stack_size,
                 std::vector<std::wstring_view> arguments, std::wstring_view working_dir,
                 std::wstring_view mapping_file) {
  Bytes fields =
      Bytes().WString(device).WString(path).U32(flags).U32(stack_size).U32(static_cast<uint32_t>(arguments.size()));
  for (const std::wstring_view argument : arguments) fields.WString(argument);
  return fields.WString(working_dir).WString(mapping_file);
}

// A file of the current folder, named without a folder, removed again when the object goes.
class LocalFile {
 public:
  LocalFile() : name_(L"hexvane-load-" + std::to_wstring(GetCurrentProcessId()) + L".elf") {
    const com::Handle file(CreateFileW(name_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    EXPECT_TRUE(file);
  }
  ~LocalFile() { DeleteFileW(name_.c_str()); }
  const std::wstring& name() const { return name_; }

 private:
  std::wstring name_;
};

TEST_F(TargetProcessesTest, EveryLoadSendsItsDevicePathArgumentsAndHostFoldersAndGivesTheNewProcess) {
  const auto v1 = com::Query<ITarget>(target.Get());
  const auto v12 = com::Query<ITarget12>(target.Get());
  const TempFile host_program("");
  const std::wstring& host_path = host_program.path();
  const std::wstring host_folder = L"/host/" + host_path.substr(0, host_path.find_last_of(L'\\'));
  const LocalFile local_program;
  const com::Bstr args = Text(L"-a \"b c\" d"), none = Text(L""), program = Text(L"Q:/game/app.elf");
  const com::Variant argv = StringArray({L"x", L"y z"});
  auto text = [](std::wstring_view value) { return Text(value); };
  const std::tuple<const char*, Bytes, std::function<HRESULT(IProcess**)>> kLoads[] = {
      {"a target folder goes as it is",
       LoadFields(L"/host/", L"Q:/game/app.elf", 1, 0x10000, {L"-a", L"b c", L"d"}, L"/host/Q:\\run", L""),
       [&](IProcess** process) {
         return v1->LoadProcess(DEVICE_HOST, program.get(), 1, 0x10000, args.get(), text(L"/host/Q:\\run").get(),
                                process);
       }},
      {"a raw path, and a host folder mapped",
       LoadFields(L"", L"/app0/eboot.elf", 2, 3, {L"x", L"y z"}, L"/host/Q:\\work", L""),
       [&](IProcess** process) {
         return v1->LoadProcessArgv(DEVICE_RAW, text(L"/app0/eboot.elf").get(), 2, 3, argv.get(),
                                    text(L"Q:/work").get(), process);
       }},
      {"any other device is the host's; the target prefix is compared with its case",
       LoadFields(L"/host/", L"Q:/game/app.elf", 4, 5, {}, L"/host/\\HOST\\x", L"/host/Q:\\maps\\paths.txt"),
       [&](IProcess** process) {
         return v12->LoadProcessEx(static_cast<eDevice>(5), program.get(), 4, 5, none.get(), text(L"/HOST/x").get(),
                                   text(L"Q:/maps/paths.txt").get(), process);
       }},
      {"the mapping file is mapped whatever it begins with",
       LoadFields(L"/host/", L"Q:/game/app.elf", 6, 7, {L"x", L"y z"}, L"", L"/host/\\host\\maps"),
       [&](IProcess** process) {
         return v12->LoadProcessExArgv(DEVICE_HOST, program.get(), 6, 7, argv.get(), none.get(),
                                       text(L"/host/maps").get(), process);
       }},
      {"a program on the host runs in its own folder", LoadFields(L"/host/", host_path, 8, 9, {}, host_folder, L""),
       [&](IProcess** process) {
         return v1->LoadProcess(DEVICE_HOST, text(host_path).get(), 8, 9, none.get(), none.get(), process);
       }},
      {"a program named without a folder has none", LoadFields(L"/host/", local_program.name(), 10, 11, {}, L"", L""),
       [&](IProcess** process) {
         return v1->LoadProcess(DEVICE_HOST, text(local_program.name()).get(), 10, 11, none.get(), none.get(), process);
       }},
  };
  uint32_t pid = 0x800;
  for (const auto& [what, fields, load] : kLoads) {
    SCOPED_TRACE(what);
    server.Expect(kLoadProcess, kTarget, fields).Reply(Bytes().U32(++pid));
    com::Ptr<IProcess> loaded;
    ASSERT_EQ(S_OK, load(loaded.GetAddressOf()));
    unsigned int id = 0;
    EXPECT_EQ(S_OK, loaded->get_Id(&id));
    EXPECT_EQ(pid, id);
    server.Expect(0x165D9E30, kTarget, Bytes().U32(pid)).Reply();
    EXPECT_EQ(S_OK, loaded->Kill());
  }
}

TEST_F(TargetProcessesTest, LoadsRefuseMissingArgumentsAndPointersAndSendNothing) {
  const auto v1 = com::Query<ITarget>(target.Get());
  const com::Bstr path = Text(L"/app0/eboot.elf"), empty = Text(L""), folder = Text(L"/host/run");
  com::Ptr<IProcess> loaded;
  const std::tuple<HRESULT, std::function<HRESULT()>> kRefusals[] = {
      {E_POINTER, [&] { return v1->LoadProcess(DEVICE_RAW, path.get(), 0, 0, nullptr, folder.get(), nullptr); }},
      {E_POINTER, [&] { return v1->LoadProcess(DEVICE_RAW, path.get(), 0, 0, empty.get(), folder.get(), nullptr); }},
      {E_POINTER,
       [&] { return v1->LoadProcess(DEVICE_RAW, path.get(), 0, 0, empty.get(), nullptr, loaded.GetAddressOf()); }},
      {E_POINTER,
       [&] { return v1->LoadProcess(DEVICE_RAW, nullptr, 0, 0, empty.get(), folder.get(), loaded.GetAddressOf()); }},
      {E_INVALIDARG,
       [&] {
         return v1->LoadProcess(DEVICE_RAW, empty.get(), 0, 0, empty.get(), folder.get(), loaded.GetAddressOf());
       }},
      // One string is not an array of strings; it is refused before the out pointer is looked at.
      {E_INVALIDARG,
       [&] {
         return v1->LoadProcessArgv(DEVICE_RAW, path.get(), 0, 0, com::Variant(com::Bstr(L"x")).get(), folder.get(),
                                    nullptr);
       }},
  };
  for (const auto& [expected, load] : kRefusals) EXPECT_EQ(expected, load());
  EXPECT_EQ(0u, server.RequestCount(kLoadProcess));

  // The server's refusal leaves the out pointer as it was.
  server.Expect(kLoadProcess, kTarget).AnyFields().Fail(HXAPI_SERVER_INVALID_TARGET, L"no such file");
  EXPECT_THAT(v1->LoadProcess(DEVICE_RAW, path.get(), 0, 0, empty.get(), folder.get(), loaded.GetAddressOf()),
              Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(nullptr, loaded.Get());
  EXPECT_THAT(TakeErrorText(), testing::HasSubstr(L"no such file"));
}

TEST_F(TargetProcessesTest, SpawnsRefuseMissingArgumentsAndPointersAndSendNothing) {
  const auto v25 = com::Query<ITarget25>(target.Get());
  const com::Bstr title = Text(L"TITLE0002"), args = Text(L"");
  unsigned int id = 0;
  EXPECT_EQ(E_POINTER, v25->AppSpawnEx(title.get(), 0, nullptr, &id));
  EXPECT_EQ(E_POINTER, v25->AppSpawnEx(title.get(), 0, args.get(), nullptr));
  EXPECT_EQ(E_POINTER, target->AppSpawn(title.get(), 0, nullptr));
  // One string is not an array of strings.
  EXPECT_EQ(E_INVALIDARG, v25->AppSpawnExArgv(title.get(), 0, com::Variant(com::Bstr(L"x")).get(), &id));
  EXPECT_EQ(0u, server.RequestCount(kAppSpawn));
}

TEST_F(TargetProcessesTest, ApplicationsAreKilledSuspendedAndResumedForTheirContextIds) {
  const com::Bstr title = Text(L"TITLE0003");
  const std::tuple<uint32_t, Bytes, std::function<HRESULT(unsigned int*)>> kCalls[] = {
      {0x1CA076B2, Bytes().WString(L"TITLE0003"), [&](unsigned int* id) { return target->AppKill(title.get(), id); }},
      {0x1E08B848, Bytes().I32(-4), [&](unsigned int* id) { return target->AppSuspend(-4, id); }},
      {0x56A8B0F7, Bytes().I32(9), [&](unsigned int* id) { return target->AppResume(9, id); }},
  };
  uint32_t context = 0x700;
  for (const auto& [command, fields, call] : kCalls) {
    server.Expect(command, kTarget, fields).Reply(Bytes().U32(++context));
    unsigned int id = 0;
    EXPECT_EQ(S_OK, call(&id));
    EXPECT_EQ(context, id);
    EXPECT_EQ(E_POINTER, call(nullptr));
  }
}

TEST_F(TargetProcessesTest, TheApplicationListGivesEachApplicationWithItsProcesses) {
  server.Expect(kAppList, kTarget)
      .Reply(Bytes()
                 .U32(2)
                 .I32(-3)
                 .U32(2)
                 .WString(L"TITLE0004")
                 .WString(L"First")
                 .U32(2)
                 .U32(0x11)
                 .U32(0x12)
                 .I32(4)
                 .U32(1)
                 .WString(L"TITLE0005")
                 .WString(L"Second")
                 .U32(0));
  com::Variant apps;
  ASSERT_EQ(S_OK, target->AppList(apps.Receive()));
  ASSERT_EQ(2u, Count(apps.get()));
  const auto first = ObjectsOf<IApplicationInfo>(apps.get()).at(0);
  int app_id = 0;
  eApplicationState state{};
  com::Bstr title, name;
  EXPECT_EQ(S_OK, first->get_ApplicationId(&app_id));
  EXPECT_EQ(S_OK, first->get_State(&state));
  EXPECT_EQ(S_OK, first->get_TitleId(title.Receive()));
  EXPECT_EQ(S_OK, first->get_Name(name.Receive()));
  EXPECT_EQ(-3, app_id);
  EXPECT_EQ(2, state);
  EXPECT_EQ(L"TITLE0004", title.view());
  EXPECT_EQ(L"First", name.view());

  // One process object for each id, in order, each speaking to this target.
  com::Variant processes;
  ASSERT_EQ(S_OK, first->get_Processes(processes.Receive()));
  ASSERT_EQ(2u, Count(processes.get()));
  unsigned int pid = 0;
  EXPECT_EQ(S_OK, ObjectsOf<IProcess>(processes.get()).at(1)->get_Id(&pid));
  EXPECT_EQ(0x12u, pid);
  server.Expect(0x165D9E30, kTarget, Bytes().U32(0x11)).Reply();
  EXPECT_EQ(S_OK, ObjectsOf<IProcess>(processes.get()).at(0)->Kill());
  ASSERT_EQ(S_OK, ObjectsOf<IApplicationInfo>(apps.get()).at(1)->get_Processes(processes.Receive()));
  EXPECT_EQ(0u, Count(processes.get()));

  EXPECT_EQ(E_POINTER, target->AppList(nullptr));
  EXPECT_EQ(2u, server.RequestCount(kAppList));  // The fixture's and this test's: the refusal sent nothing.
}

TEST_F(TargetProcessesTest, TheProcessSnapshotGivesProcessObjectsOfThisTarget) {
  const auto v1 = com::Query<ITarget>(target.Get());
  server.Expect(0x714A2660, kTarget).Reply(Bytes().U32(1) + ProcessRecord(0x99));
  com::Variant infos;
  ASSERT_EQ(S_OK, v1->get_ProcessInfoSnapshot(infos.Receive()));
  ASSERT_EQ(1u, Count(infos.get()));
  const auto info = ObjectsOf<IProcessInfo>(infos.get()).at(0);
  com::Bstr name;
  EXPECT_EQ(S_OK, info->get_Name(name.Receive()));
  EXPECT_EQ(L"game.elf", name.view());
  com::Ptr<IProcess> snapshot_process;
  ASSERT_EQ(S_OK, info->get_ProcessInterface(snapshot_process.GetAddressOf()));
  server.Expect(0x165D9E30, kTarget, Bytes().U32(0x99)).Reply();
  EXPECT_EQ(S_OK, snapshot_process->Kill());

  // The call-stack signature is the target's, asked without a process id, and its failures are described.
  const auto v6 = com::Query<IProcessInfo6>(info.Get());
  server.Expect(0x158AB389, kTarget).Reply(Bytes().U64(0xABCDEF0123));
  UINT64 hash = 0;
  EXPECT_EQ(S_OK, v6->GetCallstackSignature(&hash));
  EXPECT_EQ(0xABCDEF0123u, hash);
  EXPECT_EQ(E_POINTER, v6->GetCallstackSignature(nullptr));
  EXPECT_FALSE(TakeErrorText().empty());
  EXPECT_EQ(S_OK, com::Query<ISupportErrorInfo>(info.Get())->InterfaceSupportsErrorInfo(__uuidof(IProcessInfo6)));
  EXPECT_EQ(S_FALSE, com::Query<ISupportErrorInfo>(info.Get())->InterfaceSupportsErrorInfo(__uuidof(IProcessInfo)));

  // A null out pointer is found once the answer has come.
  server.Expect(0x714A2660, kTarget).Reply(Bytes().U32(0));
  EXPECT_EQ(E_POINTER, v1->get_ProcessInfoSnapshot(nullptr));
}

TEST_F(TargetProcessesTest, ThreadNamesComeWithTheirProcessAndThreadIdsInOrder) {
  server.Expect(0x0152EF11, kTarget)
      .Reply(Bytes().U32(2).U32(0x10).U32(0x20).U32(0x11).U32(0x21).U32(2).String("main").String("\xe5\xb7\xa5"));
  com::Variant ids, names;
  ASSERT_EQ(S_OK, com::Query<ITarget>(target.Get())->GetThreadNames(ids.Receive(), names.Receive()));
  ASSERT_EQ(2u, Count(ids.get()));
  unsigned int process_id = 0, thread_id = 0;
  const auto second = ObjectsOf<IPIDTID>(ids.get()).at(1);
  EXPECT_EQ(S_OK, second->get_ProcessId(&process_id));
  EXPECT_EQ(S_OK, second->get_ThreadId(&thread_id));
  EXPECT_EQ(0x11u, process_id);
  EXPECT_EQ(0x21u, thread_id);
  ASSERT_EQ(VT_ARRAY | VT_BSTR, names.get().vt);
  const BSTR* texts = static_cast<const BSTR*>(names.get().parray->pvData);
  EXPECT_EQ(std::wstring_view(L"main"), texts[0]);
  EXPECT_EQ(std::wstring_view(L"\u5de5"), texts[1]);

  server.Expect(0x0152EF11, kTarget).Reply(Bytes().U32(0).U32(0));
  EXPECT_EQ(E_POINTER, com::Query<ITarget>(target.Get())->GetThreadNames(ids.Receive(), nullptr));
}

}  // namespace
