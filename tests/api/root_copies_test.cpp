// The root's distributed copies, and its installs and updates of many targets at once.

#include <future>

#include "api_fixture.h"
#include "support/arrays.h"

namespace {

using namespace std::chrono_literals;

constexpr uint32_t kGetHostName = 0x305385C4;
constexpr uint32_t kGetMacAddress = 0x6245DA5C;
constexpr uint32_t kGetCachedToolType = 0x3937D69D;
constexpr uint32_t kGetCommsStatus = 0x7F35A4CF;
constexpr uint32_t kGetSdkVersion = 0x0DE3538D;
constexpr uint32_t kDciEnabled = 0x6AF06780;
constexpr uint32_t kDistributedFileCopy = 0x5004A5A3;
constexpr uint32_t kDistributedDirCopy = 0x7475D7E2;
constexpr uint32_t kPackageFileCopy = 0x079A446C;
constexpr uint32_t kKernelFileCopy = 0x3F709561;
constexpr uint32_t kInstallPackage = 0x47DB3D08;
constexpr uint32_t kInstallPackageEx = 0x2B9EA865;
constexpr uint32_t kUpdateKernel = 0x4C2CF929;

// What the server learns of one target of a copy, and what the target answers to give it.
struct Kit {
  uint32_t handle;
  const wchar_t* host;
  std::array<uint8_t, 4> address;
  Bytes mac;  // Empty: reading it fails.
  uint32_t tool_type;
  std::optional<uint32_t> comms;  // Absent: reading it fails.
  uint32_t sdk_major;
};

// A record of the copy request, as the wire carries it.
Bytes Record(const Kit& kit) {
  const bool usb_only = kit.comms && (*kit.comms & 3) == 2;
  return Bytes().Raw(kit.address).Blob(kit.mac).U32(kit.handle).U32(kit.tool_type).Bool32(usb_only).U32(kit.sdk_major);
}

class RootCopiesTest : public ApiTest {
 protected:
  // The questions that the library asks a target before a copy, each answered.
  void ExpectFacts(const Kit& kit) {
    server.Expect(kGetHostName, kit.handle).Reply(Bytes().WString(kit.host));
    if (kit.mac.empty()) {
      server.Expect(kGetMacAddress, kit.handle).Fail(HXAPI_SERVER_INVALID_TARGET);
    } else {
      server.Expect(kGetMacAddress, kit.handle).Reply(Bytes().Blob(kit.mac));
    }
    server.Expect(kGetCachedToolType, kit.handle).Reply(Bytes().U32(kit.tool_type));
    if (kit.comms) {
      server.Expect(kGetCommsStatus, kit.handle).Reply(Bytes().U32(*kit.comms));
    } else {
      server.Expect(kGetCommsStatus, kit.handle).Fail(HXAPI_SERVER_INVALID_TARGET, L"No status");
    }
    server.Expect(kGetSdkVersion, kit.handle).Reply(Bytes().U32(kit.sdk_major).U32(50).U32(60));
  }

  void ExpectDci(bool enabled) { server.Expect(kDciEnabled, kNoTarget).Reply(Bytes().Bool32(enabled)); }

  static Bytes Records(std::initializer_list<const Kit*> kits) {
    Bytes records = Bytes().U32(static_cast<uint32_t>(kits.size()));
    for (const Kit* kit : kits) records = records + Record(*kit);
    return records;
  }

  const Kit kit5{5, L"192.168.0.20", {192, 168, 0, 20}, Hex("0a0b0c0d0e0f"), TOOL_TYPE_VERANTH, 1, 6};
  const Kit kit6{6, L"10.0.0.5", {10, 0, 0, 5}, {}, TOOL_TYPE_QUENBY, 3, 7};
  const Kit kit7{7, L"192.168.0.3", {192, 168, 0, 3}, Hex("112233445566"), TOOL_TYPE_QUENBY_TESTKIT, {}, 8};
  com::Ptr<ITarget> target5 = Target(5), target6 = Target(6), target7 = Target(7);
  com::Variant three = ObjectArray({target5, target6, target7});
  com::Variant one = ObjectArray({target5});
  com::Variant none = ObjectArray({});
};

TEST_F(RootCopiesTest, AFileCopyTellsTheServerOfEveryTargetInAddressOrder) {
  for (const Kit* kit : {&kit5, &kit6, &kit7}) ExpectFacts(*kit);
  // The source is the server's to read on the host, so it goes as written.
  server
      .Expect(kDistributedFileCopy, kNoTarget,
              Records({&kit6, &kit7, &kit5}).WString(L"Q:/src/a.bin").WString(L"/data/a.bin").U32(6).U32(1).U32(0))
      .Reply(Bytes().U32(77));
  unsigned int id = 0;
  EXPECT_EQ(S_OK,
            Root<IZVHXAPI5>()->FileCopy(three.get(), Text(L"Q:/src/a.bin").get(), Text(L"/data/a.bin").get(), 5, &id));
  EXPECT_EQ(77u, id);
}

TEST_F(RootCopiesTest, EachCopyMethodSendsItsOwnFlags) {
  const Bytes paths = Bytes().WString(L"Q:\\src").WString(L"/data");
  const std::tuple<const char*, std::function<HRESULT(unsigned int*)>, uint32_t, Bytes> kCopies[] = {
      {"FileCopyEx takes only VARIANT_TRUE as true",
       [&](unsigned int* id) {
         return Root<IZVHXAPI7>()->FileCopyEx(one.get(), Text(L"Q:\\src").get(), Text(L"/data").get(), 0, 1, id);
       },
       kDistributedFileCopy, paths + Bytes().U32(1).U32(0).U32(1)},
      {"DirectoryCopy",
       [&](unsigned int* id) {
         return Root<IZVHXAPI5>()->DirectoryCopy(one.get(), Text(L"Q:\\src").get(), Text(L"/data").get(), VARIANT_TRUE,
                                                 VARIANT_FALSE, 2, id);
       },
       kDistributedDirCopy, paths + Bytes().U32(0).U32(0).U32(1).U32(3).U32(1).U32(0)},
      {"DirectoryCopyEx",
       [&](unsigned int* id) {
         return Root<IZVHXAPI7>()->DirectoryCopyEx(one.get(), Text(L"Q:\\src").get(), Text(L"/data").get(), 1,
                                                   VARIANT_TRUE, 4, VARIANT_TRUE, id);
       },
       kDistributedDirCopy, paths + Bytes().U32(1).U32(0).U32(0).U32(5).U32(1).U32(1)},
      {"SyncDirectory is recursive and synchronises whatever the caller wants",
       [&](unsigned int* id) {
         return Root<IZVHXAPI5>()->SyncDirectory(one.get(), Text(L"Q:\\src").get(), Text(L"/data").get(), VARIANT_FALSE,
                                                 1, id);
       },
       kDistributedDirCopy, paths + Bytes().U32(1).U32(1).U32(0).U32(2).U32(1).U32(0)},
      {"SyncDirectoryEx",
       [&](unsigned int* id) {
         return Root<IZVHXAPI7>()->SyncDirectoryEx(one.get(), Text(L"Q:\\src").get(), Text(L"/data").get(),
                                                   VARIANT_TRUE, 3, VARIANT_FALSE, id);
       },
       kDistributedDirCopy, paths + Bytes().U32(1).U32(1).U32(1).U32(4).U32(0).U32(1)},
  };
  uint32_t next_id = 40;
  for (const auto& [what, call, command, fields] : kCopies) {
    ExpectFacts(kit5);
    server.Expect(command, kNoTarget, Records({&kit5}) + fields).Reply(Bytes().U32(++next_id));
    unsigned int id = 0;
    EXPECT_EQ(S_OK, call(&id)) << what;
    EXPECT_EQ(next_id, id) << what;
  }
  // The id may be left out.
  ExpectFacts(kit5);
  server.Expect(kDistributedFileCopy, kNoTarget).AnyFields().Reply(Bytes().U32(1));
  EXPECT_EQ(S_OK, Root<IZVHXAPI5>()->FileCopy(one.get(), Text(L"Q:\\src").get(), Text(L"/data").get(), 0, nullptr));
}

TEST_F(RootCopiesTest, RefusedCopiesSendNothing) {
  const com::Variant not_objects = StringArray({L"kit"});
  unsigned int id = 3;
  const std::tuple<const char*, std::function<HRESULT()>, HRESULT> kRefusals[] = {
      {"six retries",
       [&] { return Root<IZVHXAPI5>()->FileCopy(one.get(), Text(L"a").get(), Text(L"/b").get(), 6, &id); },
       E_INVALIDARG},
      {"null source", [&] { return Root<IZVHXAPI5>()->FileCopy(one.get(), nullptr, Text(L"/b").get(), 0, &id); },
       E_POINTER},
      {"empty source",
       [&] { return Root<IZVHXAPI7>()->FileCopyEx(one.get(), Text(L"").get(), Text(L"/b").get(), 0, 0, &id); },
       E_INVALIDARG},
      {"null destination",
       [&] { return Root<IZVHXAPI5>()->DirectoryCopy(one.get(), Text(L"a").get(), nullptr, 0, 0, 0, &id); }, E_POINTER},
      {"empty destination",
       [&] { return Root<IZVHXAPI5>()->SyncDirectory(one.get(), Text(L"a").get(), Text(L"").get(), 0, 0, &id); },
       E_INVALIDARG},
      {"no targets",
       [&] { return Root<IZVHXAPI5>()->FileCopy(none.get(), Text(L"a").get(), Text(L"/b").get(), 0, &id); },
       E_INVALIDARG},
      {"targets that are no objects",
       [&] { return Root<IZVHXAPI5>()->FileCopy(not_objects.get(), Text(L"a").get(), Text(L"/b").get(), 0, &id); },
       E_INVALIDARG},
      {"null flag", [&] { return Root<IZVHXAPI5>()->CopyInProgress(nullptr); }, E_POINTER},
      {"null package", [&] { return Root<IZVHXAPI5>()->InstallPackage(one.get(), nullptr, nullptr, {}, &id); },
       E_POINTER},
      {"empty package",
       [&] { return Root<IZVHXAPI9>()->InstallPackageEx(one.get(), Text(L"").get(), nullptr, 1, 2, &id); },
       E_INVALIDARG},
      {"empty update", [&] { return Root<IZVHXAPI5>()->UpdateKernel(one.get(), Text(L"").get(), nullptr, &id); },
       E_INVALIDARG},
  };
  for (const auto& [what, call, code] : kRefusals) {
    EXPECT_EQ(code, call()) << what;
    EXPECT_FALSE(TakeErrorText().empty()) << what;
  }
  EXPECT_EQ(3u, id);
}

TEST_F(RootCopiesTest, NothingIsCopiedBeforeTheCompatibilityCheck) {
  const com::Ptr<IZVHXAPI> unchecked = CreateRoot();
  const auto copies = com::Query<IZVHXAPI5>(unchecked.Get());
  EXPECT_THAT(copies->FileCopy(one.get(), Text(L"a").get(), Text(L"/b").get(), 0, nullptr),
              Is(HXAPI_INCOMPATIBLE_CLIENT));
  EXPECT_THAT(copies->InstallPackage(one.get(), Text(L"a.pkg").get(), nullptr, {}, nullptr),
              Is(HXAPI_INCOMPATIBLE_CLIENT));
  EXPECT_THAT(copies->CancelCopy(1), Is(HXAPI_INCOMPATIBLE_CLIENT));
}

TEST_F(RootCopiesTest, ATargetThatCannotBeFoundFailsTheWholeCopy) {
  // An IPv6 literal has no IPv4 address, which needs no name server to find out.
  ExpectFacts(kit5);
  server.Expect(kGetHostName, 6).Reply(Bytes().WString(L"2001:db8::1"));
  server.Expect(kGetMacAddress, 6).Reply(Bytes().Blob(Hex("010203040506")));
  const HRESULT hr = Root<IZVHXAPI5>()->FileCopy(ObjectArray({target5, target6}).get(), Text(L"a").get(),
                                                 Text(L"/b").get(), 0, nullptr);
  EXPECT_GE(static_cast<uint32_t>(hr), static_cast<uint32_t>(HXAPI_SYSTEM_ERRNO_UNKNOWN));
  EXPECT_LE(static_cast<uint32_t>(hr), static_cast<uint32_t>(HXAPI_SYSTEM_ERRNO_EPROTOTYPE));
  EXPECT_FALSE(TakeErrorText().empty());

  // A host name that cannot be read ends it too, reported without the target's text.
  server.Expect(kGetHostName, 5).Fail(HXAPI_SERVER_INVALID_TARGET, L"Gone");
  EXPECT_THAT(Root<IZVHXAPI5>()->FileCopy(one.get(), Text(L"a").get(), Text(L"/b").get(), 0, nullptr),
              Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET.", TakeErrorText());
}

TEST_F(RootCopiesTest, AFailedCopyIsReportedWithTheServersText) {
  ExpectFacts(kit5);
  server.Expect(kDistributedFileCopy, kNoTarget).AnyFields().Fail(HXAPI_SERVER_INVALID_TARGET, L"Busy");
  unsigned int id = 3;
  EXPECT_THAT(Root<IZVHXAPI5>()->FileCopy(one.get(), Text(L"a").get(), Text(L"/b").get(), 0, &id),
              Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET. Busy", TakeErrorText());
  EXPECT_EQ(3u, id);
}

TEST_F(RootCopiesTest, CopiesInProgressCanBeCancelledAndListed) {
  server.Expect(0x742BA8CF, kNoTarget).Reply(Bytes().U32(2));
  VARIANT_BOOL busy = VARIANT_FALSE;
  EXPECT_EQ(S_OK, Root<IZVHXAPI5>()->CopyInProgress(&busy));
  EXPECT_EQ(VARIANT_TRUE, busy);

  server.Expect(0x0B590469, kNoTarget, Bytes().U32(41)).Reply();
  EXPECT_EQ(S_OK, Root<IZVHXAPI5>()->CancelCopy(41));

  server.Expect(0x6EB78805, kNoTarget, Bytes().U32(42)).Reply(Bytes().U32(2).U32(9).U32(4));
  com::Variant targets;
  EXPECT_EQ(S_OK, Root<IZVHXAPI8>()->GetDistributedCopyTargetsById(42, targets.Receive()));
  std::vector<unsigned int> handles;
  for (const auto& target : ObjectsOf<ITarget>(targets.get()))
    EXPECT_EQ(S_OK, target->get_Handle(&handles.emplace_back()));
  EXPECT_THAT(handles, testing::ElementsAre(9u, 4u));

  server.Expect(0x6EB78805, kNoTarget, Bytes().U32(43)).Reply(Bytes().U32(0));
  EXPECT_EQ(E_POINTER, Root<IZVHXAPI8>()->GetDistributedCopyTargetsById(43, nullptr));
  EXPECT_FALSE(TakeErrorText().empty());
}

// ---- Installs and updates of many targets

// The server withholds every answer until all three targets have asked, which only workers that run at the same time
// can bring about. A target that the server answers with a failure does not fail the call: that comes as an event.
TEST_F(RootCopiesTest, AnInstallAsksEveryTargetAtOnceAndWaitsForEveryAnswer) {
  ExpectDci(false);
  const Bytes fields =
      Bytes().WString(L"/host/Q:\\kits\\game.pkg").WString(L"/host/Q:\\tools\\setup.exe").U32(7).U32(0);
  auto& first = server.Expect(kInstallPackage, 5, fields).AnyOrder();
  auto& second = server.Expect(kInstallPackage, 6, fields).AnyOrder();
  auto& third = server.Expect(kInstallPackage, 7, fields).AnyOrder();
  unsigned int id = 3;
  auto install = std::async(std::launch::async, [&] {
    Apartment apartment;
    return Root<IZVHXAPI5>()->InstallPackage(three.get(), Text(L"Q:/kits/game.pkg").get(),
                                             Text(L"Q:/tools/setup.exe").get(), static_cast<eInstallOption>(7), &id);
  });
  first.Wait();
  second.Wait();
  third.Wait();
  first.Fail(HXAPI_SERVER_INVALID_TARGET, L"Disk full");
  third.Reply();
  EXPECT_NE(std::future_status::ready, install.wait_for(0s));
  second.Reply();
  EXPECT_EQ(S_OK, install.get());
  EXPECT_EQ(3u, id);
}

// A worker whose request never reached an answer leaves its target without an install and without an event.
TEST_F(RootCopiesTest, AnInstallThatLostItsLinkFails) {
  ExpectDci(false);
  auto& first = server.Expect(kInstallPackage, 5).AnyFields().AnyOrder();
  auto& second = server.Expect(kInstallPackage, 6).AnyFields().AnyOrder();
  auto install = std::async(std::launch::async, [&] {
    Apartment apartment;
    const HRESULT hr = Root<IZVHXAPI5>()->InstallPackage(ObjectArray({target5, target6}).get(),
                                                         Text(L"Q:/kits/game.pkg").get(), nullptr, {}, nullptr);
    return std::make_pair(hr, TakeErrorText());
  });
  first.Wait();
  second.Wait();
  first.Reply();
  second.Drop();
  // Whichever worker the broken link took, the first failure in the order of the targets is the link's.
  const auto [hr, text] = install.get();
  EXPECT_THAT(hr, Is(HXAPI_WAIT_ERROR));
  EXPECT_FALSE(text.empty());
}

TEST_F(RootCopiesTest, AnInstallWithoutTargetsNeedsNoCopy) {
  ExpectDci(false);
  EXPECT_EQ(S_OK, Root<IZVHXAPI5>()->InstallPackage(none.get(), Text(L"Q:/kits/game.pkg").get(), nullptr, {}, nullptr));
  ExpectDci(true);
  EXPECT_EQ(E_INVALIDARG,
            Root<IZVHXAPI5>()->InstallPackage(none.get(), Text(L"Q:/kits/game.pkg").get(), nullptr, {}, nullptr));
}

// The file name ends at the last separator of either kind.
TEST_F(RootCopiesTest, ACopiedPackageIsInstalledFromWhereTheServerPutIt) {
  ExpectDci(true);
  ExpectFacts(kit5);
  ExpectFacts(kit6);
  server
      .Expect(kPackageFileCopy, kNoTarget,
              Records({&kit6, &kit5}).WString(L"Q:/kits\\sub/game.pkg").WString(L"/user/temp/game.pkg").U32(0))
      .Reply();
  for (uint32_t handle : {5u, 6u}) {
    server.Expect(kInstallPackage, handle, Bytes().WString(L"/user/temp/game.pkg").WString(L"").U32(1).U32(1))
        .AnyOrder()
        .Reply();
  }
  EXPECT_EQ(S_OK, Root<IZVHXAPI5>()->InstallPackage(ObjectArray({target5, target6}).get(),
                                                    Text(L"Q:/kits\\sub/game.pkg").get(), Text(L"").get(),
                                                    INSTALL_OPTION_AUTO_OVERWRITE, nullptr));

  // A failed copy is the call's failure, and nothing is installed.
  ExpectDci(true);
  ExpectFacts(kit5);
  server.Expect(kPackageFileCopy, kNoTarget).AnyFields().Fail(HXAPI_SERVER_INVALID_TARGET, L"No space");
  EXPECT_THAT(Root<IZVHXAPI5>()->InstallPackage(one.get(), Text(L"Q:/kits/game.pkg").get(), nullptr, {}, nullptr),
              Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET. No space", TakeErrorText());
}

TEST_F(RootCopiesTest, AnInstallToSlotsSendsTheFlagsBeforeTheSlot) {
  ExpectDci(false);
  server
      .Expect(kInstallPackageEx, 5,
              Bytes().WString(L"/host/Q:\\kits\\game.pkg").WString(L"/host/Q:\\tools\\setup.exe").U32(9).U32(3).U32(0))
      .Reply();
  EXPECT_EQ(S_OK, Root<IZVHXAPI9>()->InstallPackageEx(one.get(), Text(L"Q:/kits/game.pkg").get(),
                                                      Text(L"Q:/tools/setup.exe").get(), 3, 9, nullptr));

  ExpectDci(true);
  ExpectFacts(kit5);
  server.Expect(kPackageFileCopy, kNoTarget).AnyFields().Reply();
  server.Expect(kInstallPackageEx, 5, Bytes().WString(L"/user/temp/game.pkg").WString(L"").U32(2).U32(4).U32(1))
      .Reply();
  EXPECT_EQ(S_OK,
            Root<IZVHXAPI9>()->InstallPackageEx(one.get(), Text(L"Q:/kits/game.pkg").get(), nullptr, 4, 2, nullptr));
}

TEST_F(RootCopiesTest, AnUpdateGoesFromTheHostUnlessTheServerCopiesIt) {
  ExpectDci(false);
  server
      .Expect(kUpdateKernel, 5, Bytes().WString(L"/host/Q:\\fw\\sys.fwb").WString(L"/host/Q:\\fw\\updater.exe").U32(1))
      .Reply();
  EXPECT_EQ(S_OK, Root<IZVHXAPI5>()->UpdateKernel(one.get(), Text(L"Q:/fw/sys.fwb").get(),
                                                  Text(L"Q:/fw/updater.exe").get(), nullptr));

  ExpectDci(true);
  ExpectFacts(kit5);
  ExpectFacts(kit6);
  server
      .Expect(kKernelFileCopy, kNoTarget,
              Records({&kit6, &kit5}).WString(L"Q:/fw/sys.fwb").WString(L"/update/sys.fwb").U32(0))
      .Reply();
  for (uint32_t handle : {5u, 6u}) {
    server.Expect(kUpdateKernel, handle, Bytes().WString(L"/update/sys.fwb").WString(L"").U32(0)).AnyOrder().Reply();
  }
  EXPECT_EQ(S_OK, Root<IZVHXAPI5>()->UpdateKernel(ObjectArray({target5, target6}).get(), Text(L"Q:/fw/sys.fwb").get(),
                                                  nullptr, nullptr));
}

// Older system software on a kit reached only by USB cannot take a copied update, so no target gets one.
TEST_F(RootCopiesTest, AnOldKitOnUsbOnlyTakesTheUpdateFromTheHost) {
  const Kit usb_only{6, L"10.0.0.5", {10, 0, 0, 5}, {}, TOOL_TYPE_QUENBY, 2, 3};
  ExpectDci(true);
  ExpectFacts(kit5);
  ExpectFacts(usb_only);
  for (uint32_t handle : {5u, 6u}) {
    server.Expect(kUpdateKernel, handle, Bytes().WString(L"/host/Q:\\fw\\sys.fwb").WString(L"").U32(1))
        .AnyOrder()
        .Reply();
  }
  EXPECT_EQ(S_OK, Root<IZVHXAPI5>()->UpdateKernel(ObjectArray({target5, target6}).get(), Text(L"Q:/fw/sys.fwb").get(),
                                                  Text(L"").get(), nullptr));
}

}  // namespace
