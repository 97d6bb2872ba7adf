// The root object's directory of targets: listing, adding, finding and looking them up.

#include "api_fixture.h"
#include "com/object.h"
#include "support/arrays.h"

namespace {

constexpr uint32_t kAddTarget = 0x2C3903B5;
constexpr uint32_t kGetTargetList = 0x46F23B68;
constexpr uint32_t kGetTargetsByHost = 0x39C1CD18;
constexpr uint32_t kGetTargetsByName = 0x39C4DAFB;
constexpr uint32_t kGetTargetSummary = 0x10AC355A;
constexpr uint32_t kDiscoverTargets = 0x6268B1FE;
constexpr uint32_t kFindTargets = 0x0EF20A60;
constexpr uint32_t kFindVeranthTargets = 0x46138ACD;
constexpr uint32_t kGetCoreDumpTargetByHost = 0x1147E384;

using DirectoryTest = ApiTest;

std::vector<unsigned int> HandlesOf(const VARIANT& targets) {
  std::vector<unsigned int> handles;
  for (const auto& target : ObjectsOf<ITarget>(targets)) target->get_Handle(&handles.emplace_back());
  return handles;
}

TEST_F(DirectoryTest, AddTargetAddsAKitByHostName) {
  server.Expect(kAddTarget, kNoTarget, Bytes().WString(L"ZV").WString(L"10.0.3.7")).Reply(Bytes().U32(12));
  com::Ptr<ITarget> target;
  EXPECT_EQ(S_OK, root->AddTarget(Text(L"10.0.3.7").get(), target.GetAddressOf()));
  unsigned int handle = 0;
  EXPECT_EQ(S_OK, target->get_Handle(&handle));
  EXPECT_EQ(12u, handle);

  server.Expect(kAddTarget, kNoTarget, Bytes().WString(L"ZV").WString(L"kit"))
      .Fail(HXAPI_SERVER_INVALID_TARGET_TYPE, L"Unknown kind of kit");
  com::Ptr<ITarget> refused;
  EXPECT_THAT(root->AddTarget(Text(L"kit").get(), refused.GetAddressOf()), Is(HXAPI_SERVER_INVALID_TARGET_TYPE));
  EXPECT_EQ(L"The server does not know this target type. Unknown kind of kit", TakeErrorText());
  EXPECT_EQ(nullptr, refused.Get());
}

TEST_F(DirectoryTest, ArgumentsAreRefusedInOrderBeforeAnythingIsSent) {
  com::Ptr<ITarget> target;
  com::Variant out;
  const std::pair<HRESULT, std::function<HRESULT()>> kRefusals[] = {
      {E_POINTER, [&] { return root->AddTarget(nullptr, target.GetAddressOf()); }},
      {E_POINTER, [&] { return root->AddTarget(Text(L"").get(), nullptr); }},
      {E_INVALIDARG, [&] { return root->AddTarget(Text(L"").get(), target.GetAddressOf()); }},
      {E_POINTER, [&] { return root->get_DefaultTarget(nullptr); }},
      {E_POINTER, [&] { return root->TargetInfo(nullptr, out.Receive()); }},
      {E_POINTER, [&] { return root->GetTargetsByHost(nullptr, out.Receive()); }},
      {E_INVALIDARG, [&] { return root->GetTargetsByHost(Text(L"").get(), out.Receive()); }},
      {E_INVALIDARG, [&] { return root->GetTargetsByName(Text(L"").get(), out.Receive()); }},
      {E_POINTER, [&] { return root->GetCoreDumpTargetByHost(Text(L"core").get(), nullptr); }},
      {E_INVALIDARG, [&] { return root->GetCoreDumpTargetByHost(Text(L"").get(), target.GetAddressOf()); }},
      {E_POINTER, [&] { return root->AllocTargetFindRule(nullptr); }},
  };
  for (const auto& [code, call] : kRefusals) {
    EXPECT_EQ(code, call());
    EXPECT_FALSE(TakeErrorText().empty());
  }
}

TEST_F(DirectoryTest, TargetListsBecomeArraysOfNewTargetObjects) {
  using List = HRESULT (*)(IZVHXAPI&, VARIANT*);
  const std::tuple<uint32_t, Bytes, List> kLists[] = {
      {kGetTargetList, {}, [](IZVHXAPI& api, VARIANT* out) { return api.get_Targets(out); }},
      {kGetTargetsByHost, Bytes().WString(L"10.0.*"),
       [](IZVHXAPI& api, VARIANT* out) { return api.GetTargetsByHost(Text(L"10.0.*").get(), out); }},
      {kGetTargetsByName, Bytes().WString(L"lab?"),
       [](IZVHXAPI& api, VARIANT* out) { return api.GetTargetsByName(Text(L"lab?").get(), out); }},
  };
  for (const auto& [command, fields, list] : kLists) {
    server.Expect(command, kNoTarget, fields).Reply(Bytes().U32(3).U32(4).U32(9).U32(4));
    com::Variant targets;
    EXPECT_EQ(S_OK, list(*root.Get(), targets.Receive()));
    EXPECT_THAT(HandlesOf(targets.get()), testing::ElementsAre(4, 9, 4));
    const auto objects = ObjectsOf<IUnknown>(targets.get());
    EXPECT_NE(objects[0].Get(), objects[2].Get()) << "one object for each entry";

    server.Expect(command, kNoTarget, fields).Reply(Bytes().U32(0));
    EXPECT_EQ(S_OK, list(*root.Get(), targets.Receive()));
    EXPECT_TRUE(ElementsOf<VARIANT>(targets.get(), VT_VARIANT).empty());

    // The out pointer is looked at only once the answer is there.
    server.Expect(command, kNoTarget, fields).Reply(Bytes().U32(1).U32(4));
    EXPECT_EQ(E_POINTER, list(*root.Get(), nullptr));
    EXPECT_FALSE(TakeErrorText().empty());
  }
}

TEST_F(DirectoryTest, TheDefaultTargetIsANewObjectEachTime) {
  const auto first = Target(6);
  const auto second = Target(6);
  EXPECT_NE(com::Query<IUnknown>(first.Get()).Get(), com::Query<IUnknown>(second.Get()).Get());
  unsigned int handles[2] = {};
  first->get_Handle(&handles[0]);
  second->get_Handle(&handles[1]);
  EXPECT_THAT(handles, testing::Each(6u));

  server.Expect(kGetCoreDumpTargetByHost, kNoTarget, Bytes().WString(L"crash-1")).Reply(Bytes().U32(31));
  com::Ptr<ITarget> core;
  EXPECT_EQ(S_OK, root->GetCoreDumpTargetByHost(Text(L"crash-1").get(), core.GetAddressOf()));
  core->get_Handle(&handles[0]);
  EXPECT_EQ(31u, handles[0]);
}

TEST_F(DirectoryTest, DiscoverTargetsGivesTheAddressesAsStrings) {
  server.Expect(kDiscoverTargets, kNoTarget)
      .Reply(Bytes().U32(2).WString(L"10.0.0.8").WString(std::wstring(L"kit\0tail", 8)));
  com::Variant addresses;
  EXPECT_EQ(S_OK, root->DiscoverTargets(addresses.Receive()));
  const auto strings = ElementsOf<BSTR>(addresses.get(), VT_BSTR);
  ASSERT_EQ(2u, strings.size());
  EXPECT_EQ(L"10.0.0.8", std::wstring(strings[0], SysStringLen(strings[0])));
  EXPECT_EQ(L"kit", std::wstring(strings[1], SysStringLen(strings[1]))) << "up to the first NUL";

  server.Expect(kDiscoverTargets, kNoTarget).Reply(Bytes().U32(0));
  EXPECT_EQ(E_POINTER, root->DiscoverTargets(nullptr));
}

TEST_F(DirectoryTest, TargetInfoGivesNameValuePairsAndSendsAnEmptyHost) {
  server.Expect(kGetTargetSummary, kNoTarget, Bytes().WString(L""))
      .Reply(Bytes()
                 .U32(2)
                 .WString(L"Name")
                 .U32(4)
                 .WString(L"lab kit")
                 .WString(L"the lab's kit")
                 .WString(L"Memory")
                 .U32(2)
                 .U64(0x1'0000'0002)
                 .WString(L"4 GB"));
  com::Variant info;
  EXPECT_EQ(S_OK, root->TargetInfo(Text(L"").get(), info.Receive()));
  const auto pairs = ObjectsOf<INameValuePair>(info.get());
  ASSERT_EQ(2u, pairs.size());
  com::Bstr text;
  com::Variant value;
  EXPECT_EQ(S_OK, pairs[1]->get_Name(text.Receive()));
  EXPECT_EQ(L"Memory", text.view());
  EXPECT_EQ(S_OK, pairs[1]->get_ValueString(text.Receive()));
  EXPECT_EQ(L"4 GB", text.view());
  EXPECT_EQ(S_OK, pairs[1]->get_Value(value.Receive()));
  EXPECT_EQ(VT_UI8, value.get().vt);
  EXPECT_EQ(0x1'0000'0002u, value.get().ullVal);
  EXPECT_EQ(S_OK, pairs[0]->get_Value(value.Receive()));
  EXPECT_EQ(VT_BSTR, value.get().vt);
  EXPECT_EQ(L"lab kit", std::wstring(value.get().bstrVal));

  server.Expect(kGetTargetSummary, kNoTarget, Bytes().WString(L"kit")).Reply(Bytes().U32(0));
  EXPECT_EQ(E_POINTER, root->TargetInfo(Text(L"kit").get(), nullptr));
}

com::Ptr<ITargetFindRule> Rule(IZVHXAPI& root, unsigned int start, unsigned int end, unsigned int mask) {
  com::Ptr<ITargetFindRule> rule;
  EXPECT_EQ(S_OK, root.AllocTargetFindRule(rule.GetAddressOf()));
  rule->put_StartAddress(start);
  rule->put_EndAddress(end);
  rule->put_SubnetMask(mask);
  return rule;
}

// A rule of the client's own, whose end address cannot be read.
class BrokenRule : public com::Object<ITargetFindRule> {
 public:
  STDMETHODIMP get_StartAddress(unsigned int* pVal) override { return *pVal = 1, S_OK; }
  STDMETHODIMP put_StartAddress(unsigned int) override { return S_OK; }
  STDMETHODIMP get_EndAddress(unsigned int*) override { return E_ACCESSDENIED; }
  STDMETHODIMP put_EndAddress(unsigned int) override { return S_OK; }
  STDMETHODIMP get_SubnetMask(unsigned int* pVal) override { return *pVal = 3, S_OK; }
  STDMETHODIMP put_SubnetMask(unsigned int) override { return S_OK; }
};

TEST_F(DirectoryTest, FindTargetsSendsTheRulesInArrayOrder) {
  using Find = HRESULT (*)(IZVHXAPI&, VARIANT);
  const std::pair<uint32_t, Find> kSearches[] = {
      {kFindTargets, [](IZVHXAPI& api, VARIANT rules) { return api.FindTargets(rules); }},
      {kFindVeranthTargets,
       [](IZVHXAPI& api, VARIANT rules) { return com::Query<IZVHXAPI6>(&api)->FindVeranthTargets(rules); }},
  };
  for (const auto& [command, find] : kSearches) {
    const auto first = Rule(*root.Get(), 0x0A000001, 0x0A0000FE, 0xFFFFFF00);
    const auto second = Rule(*root.Get(), 0xC0A80001, 0xC0A80002, 0xFFFF0000);
    const Bytes rules = Bytes().U32(2).U32(0x0A000001).U32(0x0A0000FE).U32(0xFFFFFF00).U32(0xC0A80001).U32(0xC0A80002);
    server.Expect(command, kNoTarget, rules + Bytes().U32(0xFFFF0000)).Reply();
    EXPECT_EQ(S_OK, find(*root.Get(), ObjectArray({first, second}).get()));

    // Arrays of VT_DISPATCH elements, and any lower bound, are taken too.
    server.Expect(command, kNoTarget, Bytes().U32(1).U32(0xC0A80001).U32(0xC0A80002).U32(0xFFFF0000)).Reply();
    EXPECT_EQ(S_OK, find(*root.Get(), ObjectArray({second}, VT_DISPATCH, 1).get()));

    server.Expect(command, kNoTarget, Bytes().U32(0)).Reply();
    EXPECT_EQ(S_OK, find(*root.Get(), ObjectArray({}).get()));
  }
}

TEST_F(DirectoryTest, FindTargetsSendsNothingForWhatIsNoListOfRules) {
  const auto rule = Rule(*root.Get(), 1, 2, 3);
  com::Variant text_element = ClientArray(VT_VARIANT, 1, 0, [](void* data) {
    static_cast<VARIANT*>(data)[0] = com::Variant(com::Bstr(L"10.0.0.1")).Detach();
  });
  com::Ptr<ISetting> not_a_rule;
  Target(2)->AllocSetting(not_a_rule.GetAddressOf());
  const std::pair<HRESULT, com::Variant> kRefused[] = {
      {E_INVALIDARG, com::Variant(int32_t{5})},   {E_INVALIDARG, com::Variant(com::Query<IDispatch>(rule.Get()))},
      {E_INVALIDARG, std::move(text_element)},    {E_INVALIDARG, ObjectArray({nullptr})},
      {E_NOINTERFACE, ObjectArray({not_a_rule})}, {E_ACCESSDENIED, ObjectArray({rule, com::Make<BrokenRule>()})},
  };
  for (const auto& [code, rules] : kRefused) {
    EXPECT_EQ(code, root->FindTargets(rules.get()));
    EXPECT_FALSE(TakeErrorText().empty());
  }
}

TEST_F(DirectoryTest, FindRulesAreMadeEmptyAndKeepWhatIsPutInThem) {
  com::Ptr<ITargetFindRule> rule;
  ASSERT_EQ(S_OK, root->AllocTargetFindRule(rule.GetAddressOf()));
  unsigned int values[3] = {9, 9, 9};
  rule->get_StartAddress(&values[0]);
  rule->get_EndAddress(&values[1]);
  rule->get_SubnetMask(&values[2]);
  EXPECT_THAT(values, testing::Each(0u));
  rule->put_StartAddress(7);
  rule->put_EndAddress(8);
  rule->put_SubnetMask(9);
  rule->get_StartAddress(&values[0]);
  rule->get_EndAddress(&values[1]);
  rule->get_SubnetMask(&values[2]);
  EXPECT_THAT(values, testing::ElementsAre(7, 8, 9));
  EXPECT_EQ(E_POINTER, rule->get_SubnetMask(nullptr));
}

}  // namespace
