// The root object's life cycle: the compatibility gate, versions, error descriptions and Dispose.

#include <future>

#include "api_fixture.h"

namespace {

constexpr uint32_t kGetServerVersion = 0x2B2F8B22;
constexpr uint32_t kGetFileSystemDriverVersion = 0x7F32D4BC;
constexpr uint32_t kGetNetworkManagerInfo = 0x1430CA16;

using RootTest = ApiTest;

TEST_F(RootTest, ReportsItsOwnVersionAndTheServers) {
  unsigned int version[4] = {};
  EXPECT_EQ(S_OK, root->Version(&version[0], &version[1], &version[2], &version[3]));
  EXPECT_THAT(version, testing::ElementsAre(5, 0, 0, 10));

  server.Expect(kGetServerVersion, kNoTarget).Reply(Bytes().U32(5).U32(1).U32(10).U32(3));
  EXPECT_EQ(S_OK, root->ServerVersion(&version[0], &version[1], &version[2], &version[3]));
  EXPECT_THAT(version, testing::ElementsAre(5, 1, 10, 3));
}

TEST_F(RootTest, VersionsRefuseEachNullPointerWithErrorInformation) {
  for (int missing = 0; missing < 4; ++missing) {
    unsigned int version[4] = {};
    unsigned int* out[4] = {&version[0], &version[1], &version[2], &version[3]};
    out[missing] = nullptr;
    EXPECT_EQ(E_POINTER, root->Version(out[0], out[1], out[2], out[3]));
    EXPECT_FALSE(TakeErrorText().empty());
    EXPECT_EQ(E_POINTER, root->ServerVersion(out[0], out[1], out[2], out[3]));
    EXPECT_THAT(version, testing::Each(0u));
  }
}

TEST_F(RootTest, AFailedServerVersionCarriesTheServersText) {
  server.Expect(kGetServerVersion, kNoTarget).Fail(HXAPI_SHUTTING_DOWN, L"Closing");
  unsigned int version[4] = {1, 2, 3, 4};
  EXPECT_THAT(root->ServerVersion(&version[0], &version[1], &version[2], &version[3]), Is(HXAPI_SHUTTING_DOWN));
  EXPECT_EQ(L"HXAPI is shutting down. Closing", TakeErrorText());
  EXPECT_THAT(version, testing::ElementsAre(1, 2, 3, 4));
}

TEST_F(RootTest, CompatibilityIsBuild21AndOnceGivenStays) {
  const auto fresh = CreateRoot();
  EXPECT_THAT(fresh->AddTarget(nullptr, nullptr), Is(HXAPI_INCOMPATIBLE_CLIENT)) << "before the arguments";
  EXPECT_EQ(L"Client compatibility unknown (see IZVHXAPI.CheckCompatibility).", TakeErrorText());
  EXPECT_THAT(fresh->CheckCompatibility(20), Is(HXAPI_INCOMPATIBLE_CLIENT_TOO_OLD));
  EXPECT_EQ(L"The client requires an older version of HX API, (see IZVHXAPI.CheckCompatibility).", TakeErrorText());
  EXPECT_THAT(fresh->CheckCompatibility(22), Is(HXAPI_INCOMPATIBLE_CLIENT_TOO_NEW));
  EXPECT_EQ(L"The client requires a newer version of HX API, (see IZVHXAPI.CheckCompatibility).", TakeErrorText());
  EXPECT_THAT(fresh->AddTarget(nullptr, nullptr), Is(HXAPI_INCOMPATIBLE_CLIENT));

  EXPECT_EQ(S_OK, fresh->CheckCompatibility(21));
  EXPECT_THAT(fresh->CheckCompatibility(20), Is(HXAPI_INCOMPATIBLE_CLIENT_TOO_OLD));
  EXPECT_EQ(E_POINTER, fresh->AddTarget(nullptr, nullptr)) << "the gate stays open";
}

// Every root method of this library that has the gate, called with arguments that it would refuse after the gate.
std::vector<std::pair<const char*, std::function<HRESULT()>>> GatedMembers(const com::Ptr<IZVHXAPI>& root) {
  const auto v2 = com::Query<IZVHXAPI2>(root.Get());
  const auto v4 = com::Query<IZVHXAPI4>(root.Get());
  const auto v5 = com::Query<IZVHXAPI5>(root.Get());
  const auto v6 = com::Query<IZVHXAPI6>(root.Get());
  const auto v8 = com::Query<IZVHXAPI8>(root.Get());
  const auto v10 = com::Query<IZVHXAPI10>(root.Get());
  const VARIANT none{};
  return {
      {"get_Targets", [=] { return root->get_Targets(nullptr); }},
      {"get_DefaultTarget", [=] { return root->get_DefaultTarget(nullptr); }},
      {"AddTarget", [=] { return root->AddTarget(nullptr, nullptr); }},
      {"DiscoverTargets", [=] { return root->DiscoverTargets(nullptr); }},
      {"TargetInfo", [=] { return root->TargetInfo(nullptr, nullptr); }},
      {"GetTargetsByHost", [=] { return root->GetTargetsByHost(nullptr, nullptr); }},
      {"GetTargetsByName", [=] { return root->GetTargetsByName(nullptr, nullptr); }},
      {"FindTargets", [=] { return root->FindTargets(none); }},
      {"CancelFindTargets", [=] { return root->CancelFindTargets(); }},
      {"GetCoreDumpTargetByHost", [=] { return root->GetCoreDumpTargetByHost(nullptr, nullptr); }},
      {"StartPacketLogging", [=] { return root->StartPacketLogging(nullptr); }},
      {"StartMultiFilePacketLogging", [=] { return root->StartMultiFilePacketLogging(nullptr, nullptr, 0); }},
      {"StopPacketLogging", [=] { return root->StopPacketLogging(); }},
      {"StartKFS", [=] { return root->StartKFS('K', 0); }},
      {"StopKFS", [=] { return root->StopKFS(); }},
      {"GetKFSDrive", [=] { return root->GetKFSDrive(nullptr, nullptr); }},
      {"SetLoggingLevel", [=] { return v2->SetLoggingLevel(static_cast<eLoggingLevel>(7)); }},
      {"GetLoggingLevel", [=] { return v2->GetLoggingLevel(nullptr); }},
      {"EnableHostExec", [=] { return v4->EnableHostExec(VARIANT_TRUE); }},
      {"HostExecEnabled", [=] { return v4->HostExecEnabled(nullptr); }},
      {"EnableDistributedCopy", [=] { return v5->EnableDistributedCopy(VARIANT_TRUE); }},
      {"DistributedCopyEnabled", [=] { return v5->DistributedCopyEnabled(nullptr); }},
      {"FindVeranthTargets", [=] { return v6->FindVeranthTargets(none); }},
      {"CancelFindVeranthTargets", [=] { return v6->CancelFindVeranthTargets(); }},
      {"SetNetworkManagerLogging", [=] { return v6->SetNetworkManagerLogging(1, 2); }},
      {"GetNetworkManagerLogging", [=] { return v6->GetNetworkManagerLogging(nullptr, nullptr); }},
      {"StartNetworkManagerPacketLogging", [=] { return v6->StartNetworkManagerPacketLogging(nullptr, nullptr, 0); }},
      {"StopNetworkManagerPacketLogging", [=] { return v6->StopNetworkManagerPacketLogging(); }},
      {"GetClientPids", [=] { return v8->GetClientPids(nullptr); }},
      {"ConvertFSDPathToTargetAndPath", [=] { return v10->ConvertFSDPathToTargetAndPath(nullptr, nullptr, nullptr); }},
  };
}

TEST_F(RootTest, BeforeCompatibilityTheGateIsTheFirstRefusalAndAfterDisposeTheMissingLink) {
  const auto fresh = CreateRoot();
  const auto members = GatedMembers(fresh);
  for (const auto& [name, call] : members) {
    EXPECT_THAT(call(), Is(HXAPI_INCOMPATIBLE_CLIENT)) << name;
    EXPECT_EQ(L"Client compatibility unknown (see IZVHXAPI.CheckCompatibility).", TakeErrorText()) << name;
  }
  EXPECT_EQ(S_OK, fresh->CheckCompatibility(21));
  EXPECT_EQ(S_OK, fresh->Dispose());
  for (const auto& [name, call] : members) {
    EXPECT_EQ(E_UNEXPECTED, call()) << name;
    EXPECT_FALSE(TakeErrorText().empty()) << name;
  }
}

TEST_F(RootTest, SomeMembersNeedNoCompatibility) {
  const auto fresh = CreateRoot();
  unsigned int numbers[5] = {};
  server.Expect(kGetServerVersion, kNoTarget).Reply(Bytes().U32(5).U32(0).U32(10).U32(0));
  EXPECT_EQ(S_OK, fresh->ServerVersion(&numbers[0], &numbers[1], &numbers[2], &numbers[3]));

  server.Expect(kGetFileSystemDriverVersion, kNoTarget)
      .Reply(Bytes().U32(1).U32(2).U32(3).U32(4).U32(5).WString(L"kfs"));
  com::Bstr name;
  EXPECT_EQ(S_OK, fresh->FileSystemDriverVersion(&numbers[0], &numbers[1], &numbers[2], &numbers[3], &numbers[4],
                                                 name.Receive()));

  server.Expect(kGetNetworkManagerInfo, kNoTarget).Reply(Bytes().U32(0));
  com::Variant info;
  EXPECT_EQ(S_OK, com::Query<IZVHXAPI6>(fresh.Get())->get_NetworkManagerInfo(info.Receive()));

  com::Bstr description;
  EXPECT_EQ(S_OK, fresh->GetErrorDescription(0, description.Receive()));
  com::Ptr<ITargetFindRule> rule;
  EXPECT_EQ(S_OK, fresh->AllocTargetFindRule(rule.GetAddressOf()));
}

TEST_F(RootTest, DescribesTheCataloguesCodesOnly) {
  const std::pair<HRESULT, const wchar_t*> kCodes[] = {
      {S_OK, L"Success."},
      {HXAPI_NOT_CONNECTED, L"HXAPI_NOT_CONNECTED"},
      {HXAPI_SERVER_INITIALIZATION_FAILURE, L"HX API was unable to run the zorvan-hx.exe server process."},
  };
  for (const auto& [code, text] : kCodes) {
    com::Bstr description;
    EXPECT_EQ(S_OK, root->GetErrorDescription(code, description.Receive()));
    EXPECT_EQ(text, description.view());
  }
  com::Bstr untouched;
  EXPECT_EQ(E_INVALIDARG, root->GetErrorDescription(static_cast<int>(0x80070005), untouched.Receive()));
  EXPECT_EQ(nullptr, untouched.get());
  EXPECT_FALSE(TakeErrorText().empty());
  EXPECT_EQ(E_POINTER, root->GetErrorDescription(0, nullptr));
  EXPECT_FALSE(TakeErrorText().empty());
}

TEST_F(RootTest, DisposeClosesTheLinkOnceAndLeavesWhatNeedsNoLink) {
  const auto target = Target(4);
  EXPECT_EQ(S_OK, root->Dispose());
  server.WaitForNoClients();
  EXPECT_EQ(S_OK, root->Dispose());

  unsigned int version[4] = {};
  EXPECT_EQ(E_UNEXPECTED, root->ServerVersion(&version[0], &version[1], &version[2], &version[3]));
  EXPECT_EQ(E_UNEXPECTED, root->CheckCompatibility(21));
  EXPECT_EQ(S_OK, root->Version(&version[0], &version[1], &version[2], &version[3]));
  EXPECT_THAT(version, testing::ElementsAre(5, 0, 0, 10));
  com::Bstr description;
  EXPECT_EQ(S_OK, root->GetErrorDescription(HXAPI_SUCCESS, description.Receive()));
  com::Ptr<ITargetFindRule> rule;
  EXPECT_EQ(S_OK, root->AllocTargetFindRule(rule.GetAddressOf()));

  EXPECT_THAT(target->Connect(), Is(HXAPI_NOT_CONNECTED));
  EXPECT_EQ(L"HXAPI_NOT_CONNECTED", TakeErrorText());
}

TEST_F(RootTest, TheLastReleaseOfTheRootClosesTheLinkOfItsTargets) {
  const auto target = Target(4);
  root.Reset();
  server.WaitForNoClients();
  EXPECT_THAT(target->PowerOn(), Is(HXAPI_NOT_CONNECTED));
}

TEST_F(RootTest, ACallInFlightOutlivesADisposeOnAnotherThread) {
  auto& late = server.Expect(kGetServerVersion, kNoTarget);
  unsigned int version[4] = {9, 9, 9, 9};
  auto call = std::async(std::launch::async, [&] {
    const Apartment mta;
    return root->ServerVersion(&version[0], &version[1], &version[2], &version[3]);
  });
  late.Wait();
  EXPECT_EQ(S_OK, root->Dispose());
  EXPECT_TRUE(FAILED(call.get()));
  EXPECT_THAT(version, testing::Each(9u));
  EXPECT_EQ(E_UNEXPECTED, root->CancelFindTargets());
}

TEST_F(RootTest, ReportsErrorInformationForItsOwnInterfacesOnly) {
  const auto support = Root<ISupportErrorInfo>();
  for (const IID& iid : {IID_IZVHXAPI, IID_IZVHXAPI6, IID_IZVHXAPI12}) {
    EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(iid));
  }
  EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(IID_ITarget));
  EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(IID_IDispatch));
}

}  // namespace
