// The target's save data, application data, core-dump user files and host file serving.

#include "api_fixture.h"
#include "support/arrays.h"

namespace {

// No drive Q: exists, so its paths keep their components as written and only their separators change.
constexpr wchar_t kFolder[] = L"Q:/saves/game";
// The form in which the server gets kFolder: a /host/ prefix, and the slashes turned into
// backslashes. Calls that send a folder unmapped expect kFolder itself.
constexpr wchar_t kMappedFolder[] = L"/host/Q:\\saves\\game";
constexpr wchar_t kTitle[] = L"TITLE00042";

// Holds target 5 as ITarget. Most calls go through As to the later interface that declares them,
// while the file-serving properties are on ITarget itself.
class TargetFilesTest : public ApiTest {
 protected:
  com::Ptr<ITarget> target = Target(5);
};

TEST_F(TargetFilesTest, CommandsSendTheirFields) {
  // The empty name in the middle must be kept and counted. The requests below therefore carry a
  // count of 3, not 2.
  const com::Variant directories = StringArray({L"slot0", L"", L"slot2"});
  // An empty variant and one of type VT_NULL both mean that no directories were named, and both
  // send a count of 0.
  const com::Variant none;
  VARIANT null{};
  null.vt = VT_NULL;
  // A row holds a label, the call, the request number and the fields. The call is wrapped in a
  // lambda so that it runs after its expectation has been queued, not while the table is built.
  const std::tuple<const char*, std::function<HRESULT()>, uint32_t, Bytes> kCommands[] = {
      {"ExportSaveData maps the folder",
       [&] {
         return As<ITarget11>(target)->ExportSaveData(Text(kTitle).get(), Text(kFolder).get(), directories.get());
       },
       0x3A979CDC,
       Bytes().WString(kTitle).WString(kMappedFolder).U32(3).WString(L"slot0").WString(L"").WString(L"slot2")},
      {"ExportSaveData without directories",
       [&] { return As<ITarget11>(target)->ExportSaveData(Text(kTitle).get(), Text(kFolder).get(), none.get()); },
       0x3A979CDC, Bytes().WString(kTitle).WString(kMappedFolder).U32(0)},
      {"ImportSaveData", [&] { return As<ITarget11>(target)->ImportSaveData(Text(kFolder).get(), directories.get()); },
       0x3E831AD5, Bytes().WString(kMappedFolder).U32(3).WString(L"slot0").WString(L"").WString(L"slot2")},
      {"ImportSaveData with VT_NULL directories",
       [&] { return As<ITarget11>(target)->ImportSaveData(Text(kFolder).get(), null); }, 0x3E831AD5,
       Bytes().WString(kMappedFolder).U32(0)},
      {"MountAppData sends the passcode as UTF-8",
       [&] {
         return As<ITarget14>(target)->MountAppData(static_cast<eMountType>(3), Text(kTitle).get(),
                                                    Text(L"p\u00e4ss").get());
       },
       0x7206ABF3, Bytes().U32(3).WString(kTitle).String("p\xc3\xa4ss")},
      {"UnmountAppData", [&] { return As<ITarget14>(target)->UnmountAppData(MOUNT_ALL_APP_DIRS, Text(kTitle).get()); },
       0x0B5EC536, Bytes().U32(MOUNT_ALL_APP_DIRS).WString(kTitle)},
      {"ExtractUserFile sends the output unmapped",
       [&] { return As<ITarget9>(target)->ExtractUserFile(Text(L"").get(), Text(L"Q:/out/f.bin").get()); }, 0x7F9FCA3F,
       Bytes().WString(L"").WString(L"Q:/out/f.bin")},
      {"FileServingRoot is a host folder, sent unmapped",
       [&] { return target->put_FileServingRoot(Text(kFolder).get()); }, 0x7C88CB53, Bytes().WString(kFolder)},
      {"CaseSensitiveFileServing of VARIANT_TRUE", [&] { return target->put_CaseSensitiveFileServing(VARIANT_TRUE); },
       0x0EB0FAE5, Bytes().U32(1)},
      {"CaseSensitiveFileServing of 1, which is not true", [&] { return target->put_CaseSensitiveFileServing(1); },
       0x0EB0FAE5, Bytes().U32(0)},
  };
  for (const auto& [what, call, command, fields] : kCommands) {
    // The expectation must come before call(), since the request is answered while the call runs.
    server.Expect(command, 5, fields).Reply();
    EXPECT_EQ(S_OK, call()) << what;
  }
}

TEST_F(TargetFilesTest, RefusedArgumentsSendNothingAndAreReported) {
  // A single string is not taken as a list of one directory.
  const com::Variant not_an_array(com::Bstr(L"slot0"));
  // This is an array, but of numbers. The elements are not converted to text, and the call is
  // refused.
  const com::Variant numbers(com::SafeArray(VT_UI4, 1));
  // Shared by the two ConvertFSDPathToTargetPath rows with a bad host path. It starts as null and
  // is checked after the loop.
  BSTR text = nullptr;
  // The rule across the rows is that a null pointer gives E_POINTER, while an empty text or a
  // variant of the wrong kind gives E_INVALIDARG. ExtractUserFile requires its output path to have
  // text, but its first path may be empty, as the command table shows.
  const std::tuple<const char*, std::function<HRESULT()>, HRESULT> kRefusals[] = {
      {"path before title", [&] { return As<ITarget11>(target)->ExportSaveData(nullptr, nullptr, {}); }, E_POINTER},
      {"empty title", [&] { return As<ITarget11>(target)->ExportSaveData(Text(L"").get(), Text(kFolder).get(), {}); },
       E_INVALIDARG},
      {"empty path", [&] { return As<ITarget11>(target)->ExportSaveData(Text(kTitle).get(), Text(L"").get(), {}); },
       E_INVALIDARG},
      {"directories not in an array",
       [&] {
         return As<ITarget11>(target)->ExportSaveData(Text(kTitle).get(), Text(kFolder).get(), not_an_array.get());
       },
       E_INVALIDARG},
      {"directories not strings",
       [&] { return As<ITarget11>(target)->ImportSaveData(Text(kFolder).get(), numbers.get()); }, E_INVALIDARG},
      {"null path", [&] { return As<ITarget11>(target)->ImportSaveData(nullptr, {}); }, E_POINTER},
      {"empty passcode",
       [&] { return As<ITarget14>(target)->MountAppData(MOUNT_ALL_APP_DIRS, Text(kTitle).get(), Text(L"").get()); },
       E_INVALIDARG},
      {"null passcode",
       [&] { return As<ITarget14>(target)->MountAppData(MOUNT_ALL_APP_DIRS, Text(kTitle).get(), nullptr); }, E_POINTER},
      {"empty title",
       [&] { return As<ITarget14>(target)->MountAppData(MOUNT_ALL_APP_DIRS, Text(L"").get(), Text(L"secret").get()); },
       E_INVALIDARG},
      {"null title", [&] { return As<ITarget14>(target)->UnmountAppData(MOUNT_ALL_APP_DIRS, nullptr); }, E_POINTER},
      {"null path", [&] { return As<ITarget9>(target)->ExtractUserFile(nullptr, Text(L"out").get()); }, E_POINTER},
      {"empty output", [&] { return As<ITarget9>(target)->ExtractUserFile(Text(L"f").get(), Text(L"").get()); },
       E_INVALIDARG},
      {"null root", [&] { return target->get_FileServingRoot(nullptr); }, E_POINTER},
      {"null new root", [&] { return target->put_FileServingRoot(nullptr); }, E_POINTER},
      {"empty new root", [&] { return target->put_FileServingRoot(Text(L"").get()); }, E_INVALIDARG},
      {"null flag", [&] { return target->get_CaseSensitiveFileServing(nullptr); }, E_POINTER},
      {"null folder name", [&] { return As<ITarget17>(target)->GetFSDFolderName(nullptr); }, E_POINTER},
      {"null target path",
       [&] { return As<ITarget41>(target)->ConvertFSDPathToTargetPath(Text(L"K:\\x").get(), nullptr); }, E_POINTER},
      {"null host path", [&] { return As<ITarget41>(target)->ConvertFSDPathToTargetPath(nullptr, &text); }, E_POINTER},
      {"empty host path", [&] { return As<ITarget41>(target)->ConvertFSDPathToTargetPath(Text(L"").get(), &text); },
       E_INVALIDARG},
  };
  // No request is queued for these rows, so the arguments have to be checked before sending. The
  // description is taken after each row so that one row's text is not credited to the next.
  for (const auto& [what, call, code] : kRefusals) {
    EXPECT_EQ(code, call()) << what;
    EXPECT_FALSE(TakeErrorText().empty()) << what;
  }
  // Neither refused conversion may have written to the output.
  EXPECT_EQ(nullptr, text);
}

TEST_F(TargetFilesTest, AFailedMountDoesNotShowThePasscode) {
  // The request itself must carry the passcode, so the failure happens in a call that really had
  // it at hand.
  server.Expect(0x7206ABF3, 5, Bytes().U32(0).WString(kTitle).String("hunter2"))
      .Fail(HXAPI_SERVER_INVALID_TARGET, L"Wrong passcode");
  EXPECT_THAT(As<ITarget14>(target)->MountAppData(MOUNT_ALL_APP_DIRS, Text(kTitle).get(), Text(L"hunter2").get()),
              Is(HXAPI_SERVER_INVALID_TARGET));
  const std::wstring text = TakeErrorText();
  // The whole text is compared: the code name and the server's own words. Adding the call's
  // arguments to the description would expose the passcode and break this match.
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET. Wrong passcode", text);
}

TEST_F(TargetFilesTest, SaveDataListsComeAsTwoArrays) {
  // Each list has its own count, here 1 title and 2 directories, so the two arrays need not have
  // the same length or pair up by index.
  server.Expect(0x3FE32616, 5).Reply(Bytes().U32(1).WString(kTitle).U32(2).WString(L"slot0").WString(L"slot1"));
  com::Variant titles, directories;
  EXPECT_EQ(S_OK, As<ITarget11>(target)->GetSaveDataList(titles.Receive(), directories.Receive()));
  EXPECT_THAT(StringsOf(titles.get()), testing::ElementsAre(kTitle));
  EXPECT_THAT(StringsOf(directories.get()), testing::ElementsAre(L"slot0", L"slot1"));

  server.Expect(0x3FE32616, 5).Reply(Bytes().U32(0).U32(0));
  // The titles are handed out before the null directories pointer is refused. A caller therefore
  // has to release the titles even though the call failed.
  EXPECT_EQ(E_POINTER, As<ITarget11>(target)->GetSaveDataList(titles.Receive(), nullptr));
  // The earlier array with one title has been replaced by an empty one, which shows that the
  // output was written.
  EXPECT_TRUE(StringsOf(titles.get()).empty());
  EXPECT_FALSE(TakeErrorText().empty());
}

TEST_F(TargetFilesTest, UserFilesGivePathsThenSizesIntoTheirOwnParameters) {
  // The answer gives paths first and sizes second, while the method takes sizes first and paths
  // second. The first size is 2 to the power 32, which would turn into 0 if it passed through a
  // 32-bit value.
  server.Expect(0x6C0BACBF, 5)
      .Reply(Bytes().U32(2).WString(L"/user/a.log").WString(L"/user/b.dat").U32(2).U64(0x100000000).U64(7));
  com::Variant sizes, paths;
  EXPECT_EQ(S_OK, As<ITarget9>(target)->GetUserFileList(sizes.Receive(), paths.Receive()));
  EXPECT_THAT(StringsOf(paths.get()), testing::ElementsAre(L"/user/a.log", L"/user/b.dat"));
  EXPECT_THAT(ElementsOf<uint64_t>(sizes.get(), VT_UI8), testing::ElementsAre(0x100000000u, 7u));

  server.Expect(0x6C0BACBF, 5).Reply(Bytes().U32(0).U32(0));
  // Two counts of 0 still give two arrays, with no elements, so callers can read the bounds
  // without a special case.
  EXPECT_EQ(S_OK, As<ITarget9>(target)->GetUserFileList(sizes.Receive(), paths.Receive()));
  EXPECT_TRUE(StringsOf(paths.get()).empty());
  EXPECT_TRUE(ElementsOf<uint64_t>(sizes.get(), VT_UI8).empty());
}

// Either null pointer is E_POINTER; the paths, which come first, are handed out before the sizes.
TEST_F(TargetFilesTest, NullUserFilePointersAreRefused) {
  server.Expect(0x6C0BACBF, 5).Reply(Bytes().U32(1).WString(L"/user/a.log").U32(1).U64(3));
  com::Variant paths;
  // The sizes pointer is null, but the paths were written before that was noticed, so the caller
  // owns them in spite of the error.
  EXPECT_EQ(E_POINTER, As<ITarget9>(target)->GetUserFileList(nullptr, paths.Receive()));
  EXPECT_THAT(StringsOf(paths.get()), testing::ElementsAre(L"/user/a.log"));
  EXPECT_FALSE(TakeErrorText().empty());

  server.Expect(0x6C0BACBF, 5).Reply(Bytes().U32(1).WString(L"/user/a.log").U32(1).U64(3));
  com::Variant sizes;
  EXPECT_EQ(E_POINTER, As<ITarget9>(target)->GetUserFileList(sizes.Receive(), nullptr));
  // With the paths pointer null the call stops at the first output, and the sizes are not written
  // at all.
  EXPECT_EQ(VT_EMPTY, sizes.get().vt);
}

TEST_F(TargetFilesTest, ServingGettersReturnTheTextUpToItsFirstNul) {
  // The length 14 is given because the view would otherwise end at the NUL. Nine characters come
  // before it, and these are what the getter returns.
  server.Expect(0x537F31C7, 5).Reply(Bytes().WString(std::wstring_view(L"D:\\served\0junk", 14)));
  com::Bstr root;
  EXPECT_EQ(S_OK, target->get_FileServingRoot(root.Receive()));
  EXPECT_EQ(L"D:\\served", root.view());

  // A nonzero answer other than 1 must still come out as VARIANT_TRUE, although the setter sends 1
  // for VARIANT_TRUE alone.
  server.Expect(0x2503E3D9, 5).Reply(Bytes().U32(3));
  VARIANT_BOOL sensitive = VARIANT_FALSE;
  EXPECT_EQ(S_OK, target->get_CaseSensitiveFileServing(&sensitive));
  EXPECT_EQ(VARIANT_TRUE, sensitive);
}

TEST_F(TargetFilesTest, TheDriversQuestionsGoToTheServerWithTheTargetAsAField) {
  // These requests are addressed to no target and name target 5 in their first field. The same
  // holds for the path conversion below.
  server.Expect(0x3AB1F47F, kNoTarget, Bytes().U32(5)).Reply(Bytes().WString(L"kit-5"));
  com::Bstr folder;
  EXPECT_EQ(S_OK, As<ITarget17>(target)->GetFSDFolderName(folder.Receive()));
  EXPECT_EQ(L"kit-5", folder.view());

  // The host path is sent as given, without the /host/ mapping used for save data folders.
  server.Expect(0x3D19AB75, kNoTarget, Bytes().U32(5).WString(L"K:\\kit-5\\data\\x.bin"))
      .Reply(Bytes().WString(L"/data/x.bin"));
  com::Bstr path;
  EXPECT_EQ(S_OK,
            As<ITarget41>(target)->ConvertFSDPathToTargetPath(Text(L"K:\\kit-5\\data\\x.bin").get(), path.Receive()));
  EXPECT_EQ(L"/data/x.bin", path.view());

  // The fields are left open because just the failure matters here.
  server.Expect(0x3D19AB75, kNoTarget).AnyFields().Fail(HXAPI_SERVER_INVALID_TARGET, L"Not on the drive");
  EXPECT_THAT(As<ITarget41>(target)->ConvertFSDPathToTargetPath(Text(L"C:\\x").get(), path.Receive()),
              Is(HXAPI_SERVER_INVALID_TARGET));
  // The variable held /data/x.bin from the call before. It must be null after the failure, so that
  // the old result cannot be taken for the new one.
  EXPECT_EQ(nullptr, path.get());
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET. Not on the drive", TakeErrorText());
}

}  // namespace
