// Mounting discs and disc images and starting an application from them in one call, through the DLL. The call waits
// for the target's mount events, which the server withholds and releases here.

#include <future>

#include "events/event_fixture.h"

namespace {

constexpr uint32_t kTarget = 5;
constexpr uint32_t kMountBluray = 0x0D46C987;
constexpr uint32_t kAppSpawn = 0x3143BAAF;
constexpr uint32_t kMountBdProgress = 0x5549A853;
constexpr uint32_t kMountBdError = 0x201264A8;
constexpr uint32_t kDisconnect = 0x00D016EF;
constexpr uint32_t kForceDisconnected = 0x768D5927;
constexpr uint32_t kForcedPowerOff = 0x74383B00;
constexpr uint32_t kTargetDeleted = 0x70C3DA23;

// A mount asks the target to wait until an application can be started from the disc.
Bytes MountFields(eBlurayMountType type, std::wstring_view path) {
  return Bytes().U32(type).U32(1).WString(path).WString(L"TITLE0010");
}

// A mount's progress: description, phase, number of phases, percentage, flags, estimated duration.
Bytes Progress(uint32_t percentage, uint32_t phase, uint32_t phases) {
  return Bytes().WString(L"Mounting").U32(phase).U32(phases).U32(percentage).U32(0x44).U32(0x55);
}
const Bytes kLastPhaseDone = Progress(100, 2, 3);

// A mount's error: result, raw result, originator.
Bytes MountError(uint32_t result) { return Bytes().U32(result).U32(0x1234).U32(1); }

// The fields of APP_SPAWN: title, flags, device, main executable, arguments, mount flags.
Bytes SpawnFields(std::wstring_view device, std::vector<std::wstring_view> arguments) {
  Bytes fields = Bytes()
                     .WString(L"TITLE0010")
                     .U32(0x21)
                     .WString(device)
                     .WString(L"eboot.bin")
                     .U32(static_cast<uint32_t>(arguments.size()));
  for (const std::wstring_view argument : arguments) fields.WString(argument);
  return fields.U32(0x43);
}

class MountAndSpawnTest : public EventTest {
 protected:
  // Mounts with the title, flags and main executable that SpawnFields expects.
  HRESULT Mount(eBlurayMountType type, const wchar_t* play, const wchar_t* data, const wchar_t* arguments,
                unsigned int* context, eDevice device = DEVICE_HOST) {
    // A null text stays null.
    const auto text = [](const wchar_t* value) { return value ? com::Bstr(value) : com::Bstr(); };
    const com::Bstr play_disk = text(play), data_disk = text(data), args = text(arguments);
    return target->MountISOAndSpawnApp(type, play_disk.get(), data_disk.get(), title.get(), 0x21, 0x43, args.get(),
                                       elf.get(), device, context);
  }

  // The same, on another thread, as a client whose call waits.
  std::future<HRESULT> MountLater(eBlurayMountType type, const wchar_t* play, const wchar_t* data,
                                  unsigned int* context) {
    return std::async(std::launch::async, [=, this] {
      const Apartment mta;
      return Mount(type, play, data, L"", context);
    });
  }

  // The registration of the call's own sink, and the mount that follows it.
  StandInServer::Expectation& ExpectMount(eBlurayMountType type, std::wstring_view path) {
    server.Expect(kRequestTargetEvents, kTarget).Reply();
    return server.Expect(kMountBluray, kTarget, MountFields(type, path));
  }

  const com::Ptr<ITarget> kit = Target(kTarget);
  const com::Ptr<ITarget42> target = com::Query<ITarget42>(kit.Get());
  const com::Bstr title = Text(L"TITLE0010"), elf = Text(L"eboot.bin");
};

TEST_F(MountAndSpawnTest, TwoImagesAreMountedDataFirstEachAfterTheLastPhaseOfTheOneBefore) {
  // An end that comes before the answer to the mount counts all the same.
  ExpectMount(BD_MOUNT_ISO, L"D:\\data.iso").Notify(kMountBdProgress, kTarget, kLastPhaseDone).Reply();
  server.Expect(kCancelTargetEvents, kTarget).Reply();
  auto& play = ExpectMount(BD_MOUNT_ISO, L"D:\\play.iso").Reply();
  server.Expect(kCancelTargetEvents, kTarget).Reply();
  server.Expect(kAppSpawn, kTarget, SpawnFields(L"", {L"-a", L"b c"})).Reply(Bytes().U32(0x77));

  unsigned int context = 0;
  auto call = std::async(std::launch::async, [&] {
    const Apartment mta;
    return Mount(BD_MOUNT_ISO, L"D:\\play.iso", L"D:\\data.iso", L"-a \"b c\"", &context, DEVICE_RAW);
  });
  play.Wait();
  // Neither an earlier phase nor a last phase short of 100 percent is the end.
  server.Notify(kMountBdProgress, kTarget, Progress(100, 0, 2));
  server.Notify(kMountBdProgress, kTarget, Progress(99, 1, 2));
  server.Notify(kMountBdProgress, kTarget, Progress(100, 1, 2));
  EXPECT_EQ(S_OK, call.get());
  EXPECT_EQ(0x77u, context);
}

TEST_F(MountAndSpawnTest, EachKindMountsItsDiscsInOrderThenSpawns) {
  struct Case {
    eBlurayMountType type;
    const wchar_t* play;
    const wchar_t* data;
    std::vector<std::pair<eBlurayMountType, std::wstring_view>> mounts;
  };
  const Case kCases[] = {
      {BD_MOUNT_ISO, L"D:\\play.iso", nullptr, {{BD_MOUNT_ISO, L"D:\\play.iso"}}},
      {BD_MOUNT_ISO, L"", L"D:\\data.iso", {{BD_MOUNT_ISO, L"D:\\data.iso"}}},
      // A drive has no use for the play disc; a data disc is an image, mounted before the drive.
      {BD_MOUNT_REAL_BD_DRIVE, L"D:\\play.iso", nullptr, {{BD_MOUNT_REAL_BD_DRIVE, L""}}},
      {BD_MOUNT_REAL_BD_DRIVE,
       nullptr,
       L"D:\\data.iso",
       {{BD_MOUNT_ISO, L"D:\\data.iso"}, {BD_MOUNT_REAL_BD_DRIVE, L""}}},
  };
  uint32_t expected = 0x100;
  for (const Case& c : kCases) {
    for (const auto& [type, path] : c.mounts) {
      ExpectMount(type, path).Reply().Notify(kMountBdProgress, kTarget, kLastPhaseDone);
      server.Expect(kCancelTargetEvents, kTarget).Reply();
    }
    server.Expect(kAppSpawn, kTarget, SpawnFields(L"/host/", {})).Reply(Bytes().U32(++expected));
    unsigned int context = 0;
    EXPECT_EQ(S_OK, Mount(c.type, c.play, c.data, L" ", &context)) << c.type << " " << c.mounts.size();
    EXPECT_EQ(expected, context);
  }

  // The arguments of the array form are taken as they are.
  ExpectMount(BD_MOUNT_REAL_BD_DRIVE, L"").Reply().Notify(kMountBdProgress, kTarget, kLastPhaseDone);
  server.Expect(kCancelTargetEvents, kTarget).Reply();
  server.Expect(kAppSpawn, kTarget, SpawnFields(L"/host/", {L"x", L"y z"})).Reply(Bytes().U32(0x200));
  unsigned int context = 0;
  EXPECT_EQ(S_OK, target->MountISOAndSpawnAppArgv(BD_MOUNT_REAL_BD_DRIVE, nullptr, nullptr, title.get(), 0x21, 0x43,
                                                  StringArray({L"x", L"y z"}).get(), elf.get(), DEVICE_HOST, &context));
  EXPECT_EQ(0x200u, context);
}

TEST_F(MountAndSpawnTest, RefusalsComeBeforeTheFirstMountAndSendNothing) {
  unsigned int context = 0;
  // The argument string is tested first, even before a type that does not exist.
  EXPECT_EQ(E_POINTER, Mount(static_cast<eBlurayMountType>(2), nullptr, nullptr, nullptr, &context));
  EXPECT_EQ(E_INVALIDARG, Mount(static_cast<eBlurayMountType>(2), L"D:\\play.iso", nullptr, L"", &context));
  EXPECT_EQ(E_INVALIDARG, Mount(BD_MOUNT_ISO, nullptr, nullptr, L"", &context));
  EXPECT_EQ(E_INVALIDARG, Mount(BD_MOUNT_ISO, L"", L"", L"", &context));
  // What the spawn would refuse is refused before anything is mounted.
  EXPECT_EQ(E_POINTER, Mount(BD_MOUNT_ISO, L"D:\\play.iso", nullptr, L"", nullptr));
  EXPECT_FALSE(TakeErrorText().empty());
  // One string is not an array of strings.
  EXPECT_EQ(E_INVALIDARG,
            target->MountISOAndSpawnAppArgv(BD_MOUNT_ISO, nullptr, nullptr, title.get(), 0, 0,
                                            com::Variant(com::Bstr(L"x")).get(), elf.get(), DEVICE_HOST, &context));
  EXPECT_EQ(0u, server.RequestCount(kRequestTargetEvents));
  EXPECT_EQ(0u, server.RequestCount(kMountBluray));
}

TEST_F(MountAndSpawnTest, AMountErrorEndsTheCallWithItsResultAndNothingMoreIsMountedOrSpawned) {
  struct Case {
    uint32_t result;
    HRESULT expected;
  };
  // A result that is not a failure must not pass for success.
  const Case kCases[] = {
      {static_cast<uint32_t>(HXAPI_SERVER_INVALID_TARGET), static_cast<HRESULT>(HXAPI_SERVER_INVALID_TARGET)},
      {0, E_UNEXPECTED},
      {1, E_UNEXPECTED},
      {0x7FFFFFFF, E_UNEXPECTED}};
  for (const Case& c : kCases) {
    auto& mount = ExpectMount(BD_MOUNT_ISO, L"D:\\data.iso").Reply();
    server.Expect(kCancelTargetEvents, kTarget).Reply();
    unsigned int context = 0x99;
    auto call = MountLater(BD_MOUNT_ISO, L"D:\\play.iso", L"D:\\data.iso", &context);
    mount.Wait();
    // Had either of the first two ended the wait, the error would come too late.
    server.Notify(kMountBdProgress, kTarget, Progress(100, 0, 2));
    server.Notify(kMountBdProgress, kTarget, Progress(99, 1, 2));
    server.Notify(kMountBdError, kTarget, MountError(c.result));
    EXPECT_EQ(c.expected, call.get()) << c.result;
    EXPECT_EQ(0x99u, context);
  }

  // A mount that the target refuses outright fails with the server's text.
  ExpectMount(BD_MOUNT_REAL_BD_DRIVE, L"").Fail(HXAPI_SERVER_INVALID_TARGET, L"No drive");
  server.Expect(kCancelTargetEvents, kTarget).Reply();
  unsigned int context = 0;
  EXPECT_THAT(Mount(BD_MOUNT_REAL_BD_DRIVE, nullptr, nullptr, L"", &context), Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET. No drive", TakeErrorText());
  EXPECT_EQ(0u, server.RequestCount(kAppSpawn));
}

TEST_F(MountAndSpawnTest, TheWaitEndsWhenTheTargetGoesAway) {
  struct Case {
    const char* name;
    uint32_t type_id;
    bool to_the_server_sinks;
    std::function<Bytes(uint32_t handle)> payload;
    bool cancels;  // A deleted target has no subscription left.
  };
  const Case kCases[] = {
      {"disconnected", kDisconnect, false, [](uint32_t) { return Bytes().U32(1); }, true},
      {"forced off", kForceDisconnected, false, [](uint32_t) { return Bytes().WString(L"someone"); }, true},
      {"powered off", kForcedPowerOff, false, [](uint32_t) { return Bytes(); }, true},
      {"deleted", kTargetDeleted, true, [](uint32_t handle) { return Bytes().WString(L"kit").U32(handle); }, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    auto& mount = ExpectMount(BD_MOUNT_ISO, L"D:\\play.iso").Reply();
    if (c.cancels) server.Expect(kCancelTargetEvents, kTarget).Reply();
    unsigned int context = 0x99;
    auto call = MountLater(BD_MOUNT_ISO, L"D:\\play.iso", nullptr, &context);
    mount.Wait();
    // Another target's going does not concern this mount.
    for (const uint32_t handle : {6u, kTarget}) {
      server.Notify(c.type_id, c.to_the_server_sinks ? kNoTarget : handle, c.payload(handle));
    }
    EXPECT_THAT(call.get(), Is(HXAPI_NOT_CONNECTED));
    EXPECT_EQ(0x99u, context);
    server.WaitForExpectations();
  }
  EXPECT_EQ(0u, server.RequestCount(kAppSpawn));
}

TEST_F(MountAndSpawnTest, TheWaitEndsWhenTheLinkBreaksOrTheRootIsDisposedAndNothingMoreIsSent) {
  // A mount whose answer the link lost leaves no subscription to cancel.
  ExpectMount(BD_MOUNT_ISO, L"D:\\play.iso").Drop();
  unsigned int context = 0x99;
  EXPECT_THAT(Mount(BD_MOUNT_ISO, L"D:\\play.iso", nullptr, L"", &context), Is(HXAPI_WAIT_ERROR));
  EXPECT_EQ(0x99u, context);
  EXPECT_EQ(1u, server.ConnectionCount());

  const auto observer = com::Make<TargetSink>(deliveries);
  const std::function<void()> kEnds[] = {[&] { server.Drop(); }, [&] { EXPECT_EQ(S_OK, root->Dispose()); }};
  for (const auto& end : kEnds) {
    // After a break, this connects again; only the observer is subscribed.
    AdviseTarget(kit.Get(), observer.Get());
    auto& mount = ExpectMount(BD_MOUNT_ISO, L"D:\\play.iso").Reply();
    unsigned int context = 0x99;
    auto call = MountLater(BD_MOUNT_ISO, L"D:\\play.iso", nullptr, &context);
    mount.Wait();
    // The observer learns that the library has read the answer to the mount, which came before this on the pipe. Its
    // removal cancels nothing, since the call's own sink is still registered.
    server.Notify(kMountBdProgress, kTarget, Progress(100, 0, 2));
    deliveries.WaitFor(deliveries.Calls().size() + 1);
    ASSERT_EQ(S_OK, kit->UnadviseTargetEvents(observer.Get()));

    const size_t requests = server.Requests().size(), connections = server.ConnectionCount();
    end();
    EXPECT_THAT(call.get(), Is(HXAPI_WAIT_ERROR));
    EXPECT_EQ(0x99u, context);
    // Neither a cancel nor a new connection follows.
    EXPECT_EQ(requests, server.Requests().size());
    EXPECT_EQ(connections, server.ConnectionCount());
  }
}

TEST_F(MountAndSpawnTest, ASinkThatCallsItIsRefusedAndNothingIsSent) {
  const auto sink = com::Make<TargetSink>(deliveries);
  HRESULT called = S_OK;
  sink->action = [&](const Delivery&) {
    unsigned int context = 0;
    called = Mount(BD_MOUNT_REAL_BD_DRIVE, nullptr, nullptr, L"", &context);
  };
  AdviseTarget(kit.Get(), sink.Get());
  server.Notify(kMountBdProgress, kTarget, kLastPhaseDone);
  deliveries.WaitFor(1);
  EXPECT_EQ(E_UNEXPECTED, called);
  EXPECT_EQ(1u, server.RequestCount(kRequestTargetEvents));
  EXPECT_EQ(0u, server.RequestCount(kMountBluray));
}

}  // namespace
