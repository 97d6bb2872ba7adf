// The target's packages, titles, entitlements and chunked installs.

#include "api_fixture.h"
#include "support/arrays.h"

namespace {

// No drive Q: exists, so its paths keep their components as written and only their separators change.
constexpr wchar_t kPackage[] = L"Q:/kits/game.pkg";
constexpr wchar_t kMappedPackage[] = L"/host/Q:\\kits\\game.pkg";
constexpr wchar_t kTool[] = L"Q:/tools/setup.exe";
constexpr wchar_t kMappedTool[] = L"/host/Q:\\tools\\setup.exe";
constexpr wchar_t kTitle[] = L"TITLE00042";

class TargetPackagesTest : public ApiTest {
 protected:
  com::Ptr<ITarget> target = Target(5);
};

struct Sent {
  const char* what;
  std::function<HRESULT()> call;
  uint32_t command;
  Bytes fields;
};

TEST_F(TargetPackagesTest, CommandsSendTheirFieldsWithHostPathsMapped) {
  const Sent kCommands[] = {
      {"InstallPackage with an empty installer",
       [&] { return As<ITarget>(target)->InstallPackage(Text(kPackage).get(), Text(L"").get()); }, 0x47DB3D08,
       Bytes().WString(kMappedPackage).WString(L"").U32(INSTALL_OPTION_AUTO_OVERWRITE).U32(0)},
      {"InstallPackageEx passes the option unchecked",
       [&] {
         return As<ITarget13>(target)->InstallPackageEx(Text(kPackage).get(), Text(kTool).get(),
                                                        static_cast<eInstallOption>(7));
       },
       0x47DB3D08, Bytes().WString(kMappedPackage).WString(kMappedTool).U32(7).U32(0)},
      {"InstallPackageEx2 sends the flags before the slot",
       [&] { return As<ITarget33>(target)->InstallPackageEx2(Text(kPackage).get(), nullptr, 3, 9); }, 0x2B9EA865,
       Bytes().WString(kMappedPackage).WString(L"").U32(9).U32(3).U32(0)},
      {"StartPackageInstall",
       [&] { return As<ITarget3>(target)->StartPackageInstall(Text(kPackage).get(), Text(kTool).get()); }, 0x5851B496,
       Bytes().WString(kMappedPackage).WString(kMappedTool)},
      {"StartPackageInstall without an installer",
       [&] { return As<ITarget3>(target)->StartPackageInstall(Text(kPackage).get(), nullptr); }, 0x5851B496,
       Bytes().WString(kMappedPackage).WString(L"")},
      {"UninstallPackage", [&] { return As<ITarget>(target)->UninstallPackage(Text(kTitle).get(), nullptr); },
       0x179EB30B, Bytes().WString(kTitle).WString(L"").U32(PACKAGE_TYPE_ALL).String("").U32(0).U32(0)},
      {"UninstallPackageEx sends its content id as UTF-8",
       [&] {
         return As<ITarget13>(target)->UninstallPackageEx(Text(kTitle).get(), Text(kTool).get(), PACKAGE_TYPE_PATCH,
                                                          Text(L"CID-\u00e9").get());
       },
       0x179EB30B,
       Bytes().WString(kTitle).WString(kMappedTool).U32(PACKAGE_TYPE_PATCH).String("CID-\xc3\xa9").U32(0).U32(0)},
      {"UninstallPackageEx2 sends the flags before the slot",
       [&] {
         return As<ITarget33>(target)->UninstallPackageEx2(Text(kTitle).get(), Text(L"").get(),
                                                           static_cast<ePackageType>(4), Text(L"").get(), 6, 8);
       },
       0x179EB30B, Bytes().WString(kTitle).WString(L"").U32(4).String("").U32(8).U32(6)},
      {"MakePackageLink", [&] { return As<ITarget33>(target)->MakePackageLink(Text(kTitle).get(), 2, 5); }, 0x48B4ADBD,
       Bytes().WString(kTitle).U32(2).U32(5)},
      {"MoveTitle", [&] { return As<ITarget43>(target)->MoveTitle(Text(kTitle).get(), STORAGE_TYPE_EXTERNAL_HDD); },
       0x593277DE, Bytes().WString(kTitle).U32(STORAGE_TYPE_EXTERNAL_HDD)},
      {"SetCurrentSlotOfTitle", [&] { return As<ITarget25>(target)->SetCurrentSlotOfTitle(Text(kTitle).get(), 4); },
       0x5341E07A, Bytes().WString(kTitle).U32(4)},
      {"ControlEntitlement",
       [&] { return As<ITarget13>(target)->ControlEntitlement(ENTITLEMENT_OP_DELETE, Text(L"CID").get()); }, 0x4C36044F,
       Bytes().U32(ENTITLEMENT_OP_DELETE).String("CID")},
      {"ControlEntitlement with an empty content id",
       [&] { return As<ITarget13>(target)->ControlEntitlement(ENTITLEMENT_OP_ENABLE, Text(L"").get()); }, 0x4C36044F,
       Bytes().U32(ENTITLEMENT_OP_ENABLE).String("")},
  };
  for (const auto& [what, call, command, fields] : kCommands) {
    server.Expect(command, 5, fields).Reply();
    EXPECT_EQ(S_OK, call()) << what;
  }
}

TEST_F(TargetPackagesTest, RefusedArgumentsSendNothingAndAreReported) {
  const std::tuple<const char*, std::function<HRESULT()>, HRESULT> kRefusals[] = {
      {"null package", [&] { return As<ITarget>(target)->InstallPackage(nullptr, nullptr); }, E_POINTER},
      {"empty package", [&] { return As<ITarget13>(target)->InstallPackageEx(Text(L"").get(), nullptr, {}); },
       E_INVALIDARG},
      {"empty package", [&] { return As<ITarget33>(target)->InstallPackageEx2(Text(L"").get(), nullptr, 1, 2); },
       E_INVALIDARG},
      {"null package", [&] { return As<ITarget3>(target)->StartPackageInstall(nullptr, Text(kTool).get()); },
       E_POINTER},
      {"null title", [&] { return As<ITarget>(target)->UninstallPackage(nullptr, nullptr); }, E_POINTER},
      {"empty title",
       [&] { return As<ITarget33>(target)->UninstallPackageEx2(Text(L"").get(), nullptr, {}, nullptr, 1, 2); },
       E_INVALIDARG},
      {"null title", [&] { return As<ITarget33>(target)->MakePackageLink(nullptr, 1, 2); }, E_POINTER},
      {"empty title", [&] { return As<ITarget43>(target)->MoveTitle(Text(L"").get(), {}); }, E_INVALIDARG},
      {"empty title", [&] { return As<ITarget25>(target)->SetCurrentSlotOfTitle(Text(L"").get(), 1); }, E_INVALIDARG},
      {"empty title", [&] { return As<ITarget25>(target)->GetInstalledPackagesByTitle(Text(L"").get(), nullptr); },
       E_INVALIDARG},
      {"null title", [&] { return As<ITarget13>(target)->GetInstalledTitleInfo(nullptr, nullptr); }, E_POINTER},
      {"null content id", [&] { return As<ITarget13>(target)->ControlEntitlement(ENTITLEMENT_OP_ENABLE, nullptr); },
       E_INVALIDARG},
      {"null flag", [&] { return As<ITarget15>(target)->HasManifest(nullptr); }, E_POINTER},
  };
  for (const auto& [what, call, code] : kRefusals) {
    EXPECT_EQ(code, call()) << what;
    EXPECT_FALSE(TakeErrorText().empty()) << what;
  }
}

TEST_F(TargetPackagesTest, AFailedInstallIsReportedWithTheServersText) {
  server.Expect(0x47DB3D08, 5).AnyFields().Fail(HXAPI_SERVER_INVALID_TARGET, L"No such kit");
  EXPECT_THAT(target->InstallPackage(Text(kPackage).get(), nullptr), Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET. No such kit", TakeErrorText());
}

TEST_F(TargetPackagesTest, InstalledPackagesComeAsTwoArrays) {
  server.Expect(0x545FE8A0, 5).Reply(Bytes().U32(2).WString(L"TITLE1").WString(L"TITLE2").U32(1).WString(L"Game"));
  com::Variant ids, names;
  EXPECT_EQ(S_OK, As<ITarget5>(target)->GetInstalledPackages(ids.Receive(), names.Receive()));
  EXPECT_THAT(StringsOf(ids.get()), testing::ElementsAre(L"TITLE1", L"TITLE2"));
  EXPECT_THAT(StringsOf(names.get()), testing::ElementsAre(L"Game"));

  // The ids are handed out before the null pointer for the names is found.
  server.Expect(0x545FE8A0, 5).Reply(Bytes().U32(1).WString(L"TITLE3").U32(0));
  EXPECT_EQ(E_POINTER, As<ITarget5>(target)->GetInstalledPackages(ids.Receive(), nullptr));
  EXPECT_THAT(StringsOf(ids.get()), testing::ElementsAre(L"TITLE3"));
  EXPECT_FALSE(TakeErrorText().empty());
}

TEST_F(TargetPackagesTest, SlotsTitlesAndEntitlementsBecomeObjects) {
  server.Expect(0x0E567C81, 5, Bytes().WString(kTitle))
      .Reply(Bytes().U32(1).U32(3).U32(0x11).WString(L"build 7").WString(L"2024-05-06").U32(9));
  com::Variant slots;
  EXPECT_EQ(S_OK, As<ITarget25>(target)->GetInstalledPackagesByTitle(Text(kTitle).get(), slots.Receive()));
  const auto slot = ObjectsOf<IPackageSlotInfo>(slots.get());
  ASSERT_EQ(1u, slot.size());
  unsigned int id = 0, flags = 0, linked = 0;
  com::Bstr build, date;
  EXPECT_EQ(S_OK, slot[0]->get_SlotId(&id));
  EXPECT_EQ(S_OK, slot[0]->get_Flags(&flags));
  EXPECT_EQ(S_OK, slot[0]->get_BuildInfo(build.Receive()));
  EXPECT_EQ(S_OK, slot[0]->get_UpdateDate(date.Receive()));
  EXPECT_EQ(S_OK, com::Query<IPackageSlotInfo2>(slot[0].Get())->get_LinkSlotId(&linked));
  EXPECT_EQ(std::make_tuple(3u, 0x11u, 9u), std::make_tuple(id, flags, linked));
  EXPECT_EQ(L"build 7", build.view());
  EXPECT_EQ(L"2024-05-06", date.view());

  server.Expect(0x4AEF71F3, 5, Bytes().WString(kTitle))
      .Reply(Bytes().U32(2) + Bytes().U32(PACKAGE_TYPE_MAIN).WString(L"Game").String("CID1").String("01.00").U32(4) +
             Bytes().U32(PACKAGE_TYPE_PATCH).WString(L"Patch").String("CID2").String("01.01").U32(0));
  com::Variant titles;
  EXPECT_EQ(S_OK, As<ITarget13>(target)->GetInstalledTitleInfo(Text(kTitle).get(), titles.Receive()));
  const auto title = ObjectsOf<ITitleInfo>(titles.get());
  ASSERT_EQ(2u, title.size());
  com::Bstr name, version;
  EXPECT_EQ(S_OK, title[1]->get_PackageName(name.Receive()));
  EXPECT_EQ(S_OK, title[1]->get_Version(version.Receive()));
  EXPECT_EQ(L"Patch", name.view());
  EXPECT_EQ(L"01.01", version.view());

  server.Expect(0x7FB13CA1, 5).Reply(Bytes().U32(1).String("CID3").U32(2));
  com::Variant entitlements;
  EXPECT_EQ(S_OK, As<ITarget13>(target)->GetInstalledEntitlements(entitlements.Receive()));
  const auto entitlement = ObjectsOf<IEntitlementInfo>(entitlements.get());
  ASSERT_EQ(1u, entitlement.size());
  com::Bstr content;
  unsigned int status = 0;
  EXPECT_EQ(S_OK, entitlement[0]->get_ContentId(content.Receive()));
  EXPECT_EQ(S_OK, entitlement[0]->get_Status(&status));
  EXPECT_EQ(L"CID3", content.view());
  EXPECT_EQ(2u, status);

  server.Expect(0x7FB13CA1, 5).Reply(Bytes().U32(0));
  EXPECT_EQ(S_OK, As<ITarget13>(target)->GetInstalledEntitlements(entitlements.Receive()));
  EXPECT_TRUE(ObjectsOf<IEntitlementInfo>(entitlements.get()).empty());
}

// The request has had its effect by the time the null pointer is found.
TEST_F(TargetPackagesTest, ANullListPointerIsFoundAfterTheAnswer) {
  server.Expect(0x7FB13CA1, 5).Reply(Bytes().U32(0));
  EXPECT_EQ(E_POINTER, As<ITarget13>(target)->GetInstalledEntitlements(nullptr));
  EXPECT_FALSE(TakeErrorText().empty());
  server.Expect(0x0E567C81, 5, Bytes().WString(kTitle)).Reply(Bytes().U32(0));
  EXPECT_EQ(E_POINTER, As<ITarget25>(target)->GetInstalledPackagesByTitle(Text(kTitle).get(), nullptr));
}

TEST_F(TargetPackagesTest, AnyNonzeroManifestFlagIsTrue) {
  server.Expect(0x0C3FBD98, 5).Reply(Bytes().U32(2));
  VARIANT_BOOL has = VARIANT_FALSE;
  EXPECT_EQ(S_OK, As<ITarget15>(target)->HasManifest(&has));
  EXPECT_EQ(VARIANT_TRUE, has);
  server.Expect(0x0C3FBD98, 5).Reply(Bytes().U32(0));
  EXPECT_EQ(S_OK, As<ITarget15>(target)->HasManifest(&has));
  EXPECT_EQ(VARIANT_FALSE, has);
}

// ---- Chunked installs

TEST_F(TargetPackagesTest, ChunkCommandsSendTheirFields) {
  const Sent kCommands[] = {
      {"InitiateChunkstreamDownload",
       [&] {
         return As<ITarget11>(target)->InitiateChunkstreamDownload(Text(L"http://cdn/p.pkg").get(),
                                                                   Text(L"CID-\u00e9").get(), -3);
       },
       0x69610BE0, Bytes().WString(L"http://cdn/p.pkg").String("CID-\xc3\xa9").I32(-3)},
      {"InitiateChunkstreamDownload without URL and content id",
       [&] { return As<ITarget11>(target)->InitiateChunkstreamDownload(nullptr, nullptr, 7); }, 0x69610BE0,
       Bytes().WString(L"").String("").I32(7)},
      {"WriteChunkStatus takes an empty title id",
       [&] { return As<ITarget4>(target)->WriteChunkStatus(Text(L"").get(), Text(kPackage).get()); }, 0x174F9619,
       Bytes().WString(L"").WString(kMappedPackage)},
      {"RestoreChunkStatus",
       [&] { return As<ITarget11>(target)->RestoreChunkStatus(Text(kTitle).get(), Text(kPackage).get()); }, 0x7B9E79F2,
       Bytes().WString(kTitle).WString(kMappedPackage)},
  };
  for (const auto& [what, call, command, fields] : kCommands) {
    server.Expect(command, 5, fields).Reply();
    EXPECT_EQ(S_OK, call()) << what;
  }
}

TEST_F(TargetPackagesTest, ChunkRefusalsSendNothing) {
  unsigned int count = 0;
  eOLNState state{};
  const std::tuple<const char*, std::function<HRESULT()>, HRESULT> kRefusals[] = {
      {"null count", [&] { return As<ITarget4>(target)->InstallNextChunk(Text(kTitle).get(), 1, nullptr); }, E_POINTER},
      {"null title", [&] { return As<ITarget4>(target)->InstallNextChunk(nullptr, 1, &count); }, E_POINTER},
      {"null title", [&] { return As<ITarget4>(target)->WriteChunkStatus(nullptr, Text(kPackage).get()); }, E_POINTER},
      {"empty file", [&] { return As<ITarget4>(target)->WriteChunkStatus(Text(kTitle).get(), Text(L"").get()); },
       E_INVALIDARG},
      {"empty title", [&] { return As<ITarget11>(target)->RestoreChunkStatus(Text(L"").get(), Text(kPackage).get()); },
       E_INVALIDARG},
      {"null file", [&] { return As<ITarget11>(target)->RestoreChunkStatus(Text(kTitle).get(), nullptr); }, E_POINTER},
      {"null state", [&] { return As<ITarget9>(target)->GetOLNState(Text(L"user").get(), nullptr); }, E_POINTER},
      {"empty user", [&] { return As<ITarget9>(target)->GetOLNState(Text(L"").get(), &state); }, E_INVALIDARG},
  };
  for (const auto& [what, call, code] : kRefusals) {
    EXPECT_EQ(code, call()) << what;
    EXPECT_FALSE(TakeErrorText().empty()) << what;
  }
}

TEST_F(TargetPackagesTest, NoChunksAreInstalledWithoutAsking) {
  unsigned int count = 99;
  EXPECT_EQ(S_OK, As<ITarget4>(target)->InstallNextChunk(Text(L"").get(), 0, &count));
  EXPECT_EQ(0u, count);

  server.Expect(0x79365854, 5, Bytes().WString(L"").U32(4)).Reply(Bytes().U32(3));
  EXPECT_EQ(S_OK, As<ITarget4>(target)->InstallNextChunk(Text(L"").get(), 4, &count));
  EXPECT_EQ(3u, count);

  server.Expect(0x79365854, 5, Bytes().WString(kTitle).U32(2)).Fail(HXAPI_SERVER_INVALID_TARGET);
  EXPECT_THAT(As<ITarget4>(target)->InstallNextChunk(Text(kTitle).get(), 2, &count), Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(3u, count);
}

TEST_F(TargetPackagesTest, ChunkStatusAndFileErrorsBecomeObjects) {
  server.Expect(0x10209115, 5)
      .Reply(Bytes()
                 .U64(0x0000000100000003)
                 .U32(1)
                 .U16(12)
                 .Zeros(2)
                 .U32(CHUNKSTREAM_LOCUS_LOCAL_FAST)
                 .U32(2)
                 .U16(7)
                 .Zeros(2)
                 .U32(CHUNKSTREAM_LOCUS_LOCAL_SLOW)
                 .U16(8)
                 .Zeros(2)
                 .U32(CHUNKSTREAM_LOCUS_NOT_DOWNLOADED));
  com::Ptr<IChunkstreamStatus> status;
  EXPECT_EQ(S_OK, As<ITarget9>(target)->GetChunkstreamStatus(status.GetAddressOf()));
  UINT64 mask = 0;
  EXPECT_EQ(S_OK, status->get_LanguageMask(&mask));
  EXPECT_EQ(0x0000000100000003u, mask);
  com::Variant to_do, chunks;
  EXPECT_EQ(S_OK, status->get_ToDoList(to_do.Receive()));
  EXPECT_EQ(S_OK, status->get_ChunkStatus(chunks.Receive()));
  const auto wanted = ObjectsOf<IChunkstreamToDo>(to_do.get());
  const auto placed = ObjectsOf<IChunkstreamChunkStatus>(chunks.get());
  ASSERT_EQ(1u, wanted.size());
  ASSERT_EQ(2u, placed.size());
  unsigned short chunk = 0;
  eChunkstreamLocusType locus{};
  EXPECT_EQ(S_OK, wanted[0]->get_ChunkId(&chunk));
  EXPECT_EQ(S_OK, wanted[0]->get_RequestedLocus(&locus));
  EXPECT_EQ(12, chunk);
  EXPECT_EQ(CHUNKSTREAM_LOCUS_LOCAL_FAST, locus);
  EXPECT_EQ(S_OK, placed[1]->get_ChunkId(&chunk));
  EXPECT_EQ(S_OK, placed[1]->get_Locus(&locus));
  EXPECT_EQ(8, chunk);
  EXPECT_EQ(CHUNKSTREAM_LOCUS_NOT_DOWNLOADED, locus);

  server.Expect(0x5FFC240E, 5).Reply(Bytes().U32(1).WString(L"/app0/data.bin").U32(HXAPI_SERVER_INVALID_TARGET));
  com::Variant errors;
  EXPECT_EQ(S_OK, As<ITarget9>(target)->GetChunkstreamFileErrors(errors.Receive()));
  const auto error = ObjectsOf<IChunkstreamFileError>(errors.get());
  ASSERT_EQ(1u, error.size());
  com::Bstr path;
  eErrorCode code{};
  EXPECT_EQ(S_OK, error[0]->get_Path(path.Receive()));
  EXPECT_EQ(S_OK, error[0]->get_ErrorCode(&code));
  EXPECT_EQ(L"/app0/data.bin", path.view());
  EXPECT_EQ(HXAPI_SERVER_INVALID_TARGET, code);

  server.Expect(0x5FFC240E, 5).Reply(Bytes().U32(0));
  EXPECT_EQ(S_OK, As<ITarget9>(target)->GetChunkstreamFileErrors(errors.Receive()));
  EXPECT_TRUE(ObjectsOf<IChunkstreamFileError>(errors.get()).empty());

  server.Expect(0x10209115, 5).Reply(Bytes().U64(0).U32(0).U32(0));
  EXPECT_EQ(E_POINTER, As<ITarget9>(target)->GetChunkstreamStatus(nullptr));
  EXPECT_FALSE(TakeErrorText().empty());
}

TEST_F(TargetPackagesTest, TheOnlineStateIsAskedForByUtf8Name) {
  server.Expect(0x4E745717, 5, Bytes().String("j\xc3\xb6rg")).Reply(Bytes().U32(OLN_STATE_SIGNED_IN));
  eOLNState state = OLN_STATE_UNKNOWN;
  EXPECT_EQ(S_OK, As<ITarget9>(target)->GetOLNState(Text(L"j\u00f6rg").get(), &state));
  EXPECT_EQ(OLN_STATE_SIGNED_IN, state);
}

}  // namespace
