// The root object's services of the server: logging, the file-system drive, host commands and its clients.

#include "api_fixture.h"
#include "support/arrays.h"

namespace {

constexpr uint32_t kGetFileSystemDrive = 0x07A54DC4;
constexpr uint32_t kGetFileSystemDriverVersion = 0x7F32D4BC;
constexpr uint32_t kGetLoggingLevel = 0x03824984;
constexpr uint32_t kHostExecEnabled = 0x7CA820D3;
constexpr uint32_t kDCIEnabled = 0x6AF06780;
constexpr uint32_t kGetNetworkManagerLogging = 0x3E53FBF1;
constexpr uint32_t kGetNetworkManagerInfo = 0x1430CA16;
constexpr uint32_t kGetClientPids = 0x30531B14;
constexpr uint32_t kFsdFolderToTargetAndPath = 0x4AFA6F08;

class ServicesTest : public ApiTest {
 protected:
  const com::Ptr<IZVHXAPI2> v2 = Root<IZVHXAPI2>();
  const com::Ptr<IZVHXAPI4> v4 = Root<IZVHXAPI4>();
  const com::Ptr<IZVHXAPI5> v5 = Root<IZVHXAPI5>();
  const com::Ptr<IZVHXAPI6> v6 = Root<IZVHXAPI6>();
};

TEST_F(ServicesTest, CommandsGoToTheServerWithTheirFields) {
  const std::tuple<uint32_t, Bytes, std::function<HRESULT()>> kCommands[] = {
      {0x4E6F1632, Bytes().WString(L"C:\\logs\\a.pcap"),
       [&] { return root->StartPacketLogging(Text(L"C:\\logs\\a.pcap").get()); }},
      {0x7A75205D, Bytes().WString(L"one").WString(L"two").U64(0x1'2345'6789),
       [&] { return root->StartMultiFilePacketLogging(Text(L"one").get(), Text(L"two").get(), 0x1'2345'6789); }},
      {0x58DA8EAA, {}, [&] { return root->StopPacketLogging(); }},
      {0x7E7E2E04, Bytes().U8('K').U32(0x15), [&] { return root->StartKFS('K', 0x15); }},
      {0x3718737C, {}, [&] { return root->StopKFS(); }},
      {0x2ADB6E90, Bytes().U32(LOG_LEVEL_MAX), [&] { return v2->SetLoggingLevel(LOG_LEVEL_MAX); }},
      {0x2ADB6E90, Bytes().I32(-1), [&] { return v2->SetLoggingLevel(static_cast<eLoggingLevel>(-1)); }},
      {0x4A6D9F4F, Bytes().Bool32(true), [&] { return v4->EnableHostExec(VARIANT_TRUE); }},
      {0x4A6D9F4F, Bytes().Bool32(false), [&] { return v4->EnableHostExec(1); }},
      {0x7335EE3C, Bytes().Bool32(true), [&] { return v5->EnableDistributedCopy(VARIANT_TRUE); }},
      {0x7335EE3C, Bytes().Bool32(false), [&] { return v5->EnableDistributedCopy(VARIANT_FALSE); }},
      {0x71458E7D, Bytes().U32(0x70).U32(9), [&] { return v6->SetNetworkManagerLogging(0x70, 9); }},
      {0x58A3D64D, Bytes().WString(L"net").WString(L"").U64(0xFFFFFFFF),
       [&] { return v6->StartNetworkManagerPacketLogging(Text(L"net").get(), Text(L"").get(), 0xFFFFFFFF); }},
      {0x375417C5, {}, [&] { return v6->StopNetworkManagerPacketLogging(); }},
      {0x339EB9A6, {}, [&] { return root->CancelFindTargets(); }},
      {0x42062013, {}, [&] { return v6->CancelFindVeranthTargets(); }},
  };
  for (const auto& [command, fields, call] : kCommands) {
    server.Expect(command, kNoTarget, fields).Reply();
    EXPECT_EQ(S_OK, call()) << std::hex << command;
  }
  server.Expect(0x3718737C, kNoTarget).Fail(HXAPI_SERVER_SOCKET_ERROR, L"Port taken");
  EXPECT_THAT(root->StopKFS(), Is(HXAPI_SERVER_SOCKET_ERROR));
  EXPECT_EQ(L"A socket operation of the server failed. Port taken", TakeErrorText());
}

TEST_F(ServicesTest, ArgumentsAreRefusedBeforeAnythingIsSent) {
  unsigned int number = 0;
  char letter = 0;
  const std::pair<HRESULT, std::function<HRESULT()>> kRefusals[] = {
      {E_POINTER, [&] { return root->StartPacketLogging(nullptr); }},
      {E_INVALIDARG, [&] { return root->StartPacketLogging(Text(L"").get()); }},
      {E_INVALIDARG, [&] { return root->StartMultiFilePacketLogging(Text(L"").get(), nullptr, 0); }},
      {E_POINTER, [&] { return root->StartMultiFilePacketLogging(Text(L"a").get(), nullptr, 0); }},
      {E_INVALIDARG, [&] { return root->StartMultiFilePacketLogging(Text(L"a").get(), Text(L"").get(), 0); }},
      {E_POINTER, [&] { return root->GetKFSDrive(&number, nullptr); }},
      {E_POINTER, [&] { return root->FileSystemDriverVersion(&number, &number, &number, &number, &number, nullptr); }},
      {E_POINTER,
       [&] {
         com::Bstr name;
         return root->FileSystemDriverVersion(&number, &number, nullptr, &number, &number, name.Receive());
       }},
      {E_POINTER, [&] { return root->GetKFSDrive(nullptr, &letter); }},
      {E_INVALIDARG, [&] { return v2->SetLoggingLevel(static_cast<eLoggingLevel>(7)); }},
      {E_POINTER, [&] { return v2->GetLoggingLevel(nullptr); }},
      {E_POINTER, [&] { return v4->HostExecEnabled(nullptr); }},
      {E_POINTER, [&] { return v5->DistributedCopyEnabled(nullptr); }},
      {E_POINTER, [&] { return v6->GetNetworkManagerLogging(&number, nullptr); }},
      {E_INVALIDARG, [&] { return v6->StartNetworkManagerPacketLogging(Text(L"").get(), nullptr, 0); }},
      {E_POINTER, [&] { return v6->StartNetworkManagerPacketLogging(Text(L"a").get(), nullptr, 0); }},
      {E_INVALIDARG,
       [&] { return v6->StartNetworkManagerPacketLogging(Text(L"a").get(), Text(L"b").get(), 0x1'0000'0000); }},
      {E_POINTER,
       [&] { return Root<IZVHXAPI10>()->ConvertFSDPathToTargetAndPath(Text(L"x").get(), nullptr, nullptr); }},
      {E_INVALIDARG,
       [&] {
         com::Bstr path;
         return Root<IZVHXAPI10>()->ConvertFSDPathToTargetAndPath(Text(L"").get(), path.Receive(), nullptr);
       }},
  };
  for (const auto& [code, call] : kRefusals) {
    EXPECT_EQ(code, call());
    EXPECT_FALSE(TakeErrorText().empty());
  }
}

TEST_F(ServicesTest, GettersConvertTheAnswer) {
  server.Expect(kGetFileSystemDrive, kNoTarget).Reply(Bytes().U8('Q').U32(0x2A));
  unsigned int options = 0;
  char letter = 0;
  EXPECT_EQ(S_OK, root->GetKFSDrive(&options, &letter));
  EXPECT_EQ('Q', letter);
  EXPECT_EQ(0x2Au, options);

  server.Expect(kGetLoggingLevel, kNoTarget).Reply(Bytes().U32(LOG_LEVEL_INTERNAL));
  eLoggingLevel level{};
  EXPECT_EQ(S_OK, v2->GetLoggingLevel(&level));
  EXPECT_EQ(LOG_LEVEL_INTERNAL, level);

  server.Expect(kHostExecEnabled, kNoTarget).Reply(Bytes().U32(3));
  server.Expect(kDCIEnabled, kNoTarget).Reply(Bytes().U32(0));
  VARIANT_BOOL enabled[2] = {VARIANT_FALSE, VARIANT_TRUE};
  EXPECT_EQ(S_OK, v4->HostExecEnabled(&enabled[0]));
  EXPECT_EQ(S_OK, v5->DistributedCopyEnabled(&enabled[1]));
  EXPECT_THAT(enabled, testing::ElementsAre(VARIANT_TRUE, VARIANT_FALSE));

  server.Expect(kGetNetworkManagerLogging, kNoTarget).Reply(Bytes().U32(0x81).U32(4));
  unsigned int logging[2] = {};
  EXPECT_EQ(S_OK, v6->GetNetworkManagerLogging(&logging[0], &logging[1]));
  EXPECT_THAT(logging, testing::ElementsAre(0x81, 4));

  server.Expect(kGetFileSystemDriverVersion, kNoTarget)
      .Reply(Bytes().U32(1).U32(2).U32(3).U32(4).U32(5).WString(L"kfs driver"));
  unsigned int version[5] = {};
  com::Bstr name;
  EXPECT_EQ(S_OK, root->FileSystemDriverVersion(&version[0], &version[1], &version[2], &version[3], &version[4],
                                                name.Receive()));
  EXPECT_THAT(version, testing::ElementsAre(1, 2, 3, 4, 5));
  EXPECT_EQ(L"kfs driver", name.view());

  server.Expect(kGetNetworkManagerInfo, kNoTarget)
      .Reply(Bytes().U32(1).WString(L"Delay").U32(1).I32(-20).WString(L"-20 ms"));
  com::Variant info;
  EXPECT_EQ(S_OK, v6->get_NetworkManagerInfo(info.Receive()));
  const auto pairs = ObjectsOf<INameValuePair>(info.get());
  ASSERT_EQ(1u, pairs.size());
  com::Variant value;
  EXPECT_EQ(S_OK, pairs[0]->get_Value(value.Receive()));
  EXPECT_EQ(VT_I4, value.get().vt);
  EXPECT_EQ(-20, value.get().lVal);
}

TEST_F(ServicesTest, AFailedDriveQueryLeavesTheLetterAtZeroAndTheOptionsAlone) {
  server.Expect(kGetFileSystemDrive, kNoTarget).Fail(HXAPI_SERVER_SOCKET_ERROR);
  unsigned int options = 77;
  char letter = 'Z';
  EXPECT_THAT(root->GetKFSDrive(&options, &letter), Is(HXAPI_SERVER_SOCKET_ERROR));
  EXPECT_EQ(0, letter);
  EXPECT_EQ(77u, options);
  EXPECT_EQ(L"A socket operation of the server failed.", TakeErrorText());

  server.Expect(kGetFileSystemDriverVersion, kNoTarget).Fail(HXAPI_SERVER_SOCKET_ERROR);
  unsigned int version[5] = {9, 9, 9, 9, 9};
  BSTR name = nullptr;
  EXPECT_THAT(root->FileSystemDriverVersion(&version[0], &version[1], &version[2], &version[3], &version[4], &name),
              Is(HXAPI_SERVER_SOCKET_ERROR));
  EXPECT_THAT(version, testing::Each(9u));
  EXPECT_EQ(nullptr, name);
}

TEST_F(ServicesTest, ClientPidsAreAnArrayOfNumbersAndANullOutPointerIsRefusedAfterTheAnswer) {
  const auto v8 = Root<IZVHXAPI8>();
  server.Expect(kGetClientPids, kNoTarget).Reply(Bytes().U32(3).U32(0x1001).U32(0x2002).U32(0x3003));
  com::Variant pids;
  EXPECT_EQ(S_OK, v8->GetClientPids(pids.Receive()));
  EXPECT_THAT(ElementsOf<uint32_t>(pids.get(), VT_UI4), testing::ElementsAre(0x1001, 0x2002, 0x3003));

  server.Expect(kGetClientPids, kNoTarget).Reply(Bytes().U32(0));
  EXPECT_EQ(S_OK, v8->GetClientPids(pids.Receive()));
  EXPECT_TRUE(ElementsOf<uint32_t>(pids.get(), VT_UI4).empty());

  server.Expect(kGetClientPids, kNoTarget).Reply(Bytes().U32(1).U32(5));
  EXPECT_EQ(E_INVALIDARG, v8->GetClientPids(nullptr));
  EXPECT_FALSE(TakeErrorText().empty());
}

TEST_F(ServicesTest, APathOnTheDriveBecomesATargetAndItsPath) {
  const auto v10 = Root<IZVHXAPI10>();
  server.Expect(kFsdFolderToTargetAndPath, kNoTarget, Bytes().WString(L"K:\\lab\\data"))
      .Reply(Bytes().U32(8).WString(L"/data"));
  com::Bstr path;
  com::Ptr<ITarget> target;
  EXPECT_EQ(S_OK,
            v10->ConvertFSDPathToTargetAndPath(Text(L"K:\\lab\\data").get(), path.Receive(), target.GetAddressOf()));
  EXPECT_EQ(L"/data", path.view());
  unsigned int handle = 0;
  target->get_Handle(&handle);
  EXPECT_EQ(8u, handle);

  server.Expect(kFsdFolderToTargetAndPath, kNoTarget, Bytes().WString(L"K:\\x")).Reply(Bytes().U32(8).WString(L"/x"));
  BSTR untouched = nullptr;
  EXPECT_EQ(E_POINTER, v10->ConvertFSDPathToTargetAndPath(Text(L"K:\\x").get(), &untouched, nullptr));
  EXPECT_EQ(nullptr, untouched);
  EXPECT_FALSE(TakeErrorText().empty());
}

}  // namespace
