// The target's protocols: their descriptions, claims and registrations.

#include "api_fixture.h"
#include "support/arrays.h"

namespace {

constexpr uint32_t kGetProtocolInfo = 0x31B35E83;
constexpr uint32_t kSetProtocolInUse = 0x7A9CAE07;
constexpr uint32_t kQueryProtocolInUse = 0x5CABF6F1;
constexpr uint32_t kRegistrationInfo = 0x7736B0FE;
constexpr uint32_t kRegistrationInfoList = 0x252E7ABA;

class TargetProtocolsTest : public ApiTest {
 protected:
  com::Ptr<ITarget> target = Target(5);
};

TEST_F(TargetProtocolsTest, AProtocolsDescriptionIsNameValuePairs) {
  // A name-value pair: name, value as an alternative's index and value, display text.
  server.Expect(kGetProtocolInfo, 5, Bytes().U32(0x80003000))
      .Reply(Bytes().U32(1).WString(L"Version").U32(0).U32(0x302).WString(L"3.2"));
  com::Variant info;
  EXPECT_EQ(S_OK, target->GetProtocolInfo(TTY_PROTOCOL, info.Receive()));
  const auto pairs = ObjectsOf<INameValuePair>(info.get());
  ASSERT_EQ(1u, pairs.size());
  com::Bstr name, text;
  com::Variant value;
  EXPECT_EQ(S_OK, pairs[0]->get_Name(name.Receive()));
  EXPECT_EQ(S_OK, pairs[0]->get_Value(value.Receive()));
  EXPECT_EQ(S_OK, pairs[0]->get_ValueString(text.Receive()));
  EXPECT_EQ(L"Version", name.view());
  EXPECT_EQ(VT_UI4, value.get().vt);
  EXPECT_EQ(0x302u, value.get().ulVal);
  EXPECT_EQ(L"3.2", text.view());

  // Numbers outside the enumeration pass unchanged; the out pointer is looked at only once the answer is in.
  server.Expect(kGetProtocolInfo, 5, Bytes().U32(0x1234)).Reply(Bytes().U32(0));
  EXPECT_EQ(E_POINTER, target->GetProtocolInfo(static_cast<eProtocols>(0x1234), nullptr));
}

TEST_F(TargetProtocolsTest, ClaimsAnswerWithTheOtherApplications) {
  const auto others = Bytes().U32(2).WString(L"debugger").WString(L"profiler");
  server.Expect(kQueryProtocolInUse, 5, Bytes().U32(0x20000)).Reply(others);
  com::Variant apps;
  EXPECT_EQ(S_OK, target->QueryProtocolInUse(0x20000, apps.Receive()));
  EXPECT_THAT(StringsOf(apps.get()), testing::ElementsAre(L"debugger", L"profiler"));

  const com::Bstr me = Text(L"my tool");
  server.Expect(kSetProtocolInUse, 5, Bytes().U32(0xABCDEF01).WString(L"my tool")).Reply(Bytes().U32(0));
  EXPECT_EQ(S_OK, target->SetProtocolInUse(0xABCDEF01, me.get(), apps.Receive()));
  EXPECT_TRUE(StringsOf(apps.get()).empty());

  server.Expect(0x374D49E2, 5, Bytes().U32(0x7000)).Reply();
  EXPECT_EQ(S_OK, target->ClearProtocolInUse(0x7000));
}

TEST_F(TargetProtocolsTest, ClaimsAreRefusedWithoutTheirArguments) {
  const com::Bstr me = Text(L"my tool"), empty = Text(L"");
  com::Variant apps;
  EXPECT_EQ(E_POINTER, target->QueryProtocolInUse(1, nullptr));
  EXPECT_EQ(E_POINTER, target->SetProtocolInUse(1, me.get(), nullptr));
  EXPECT_EQ(E_POINTER, target->SetProtocolInUse(1, nullptr, apps.Receive()));
  EXPECT_EQ(E_INVALIDARG, target->SetProtocolInUse(1, empty.get(), apps.Receive()));
  EXPECT_EQ(VT_EMPTY, apps.get().vt);
  EXPECT_FALSE(TakeErrorText().empty());
}

TEST_F(TargetProtocolsTest, RegistrationsComeAsParallelListsOrTheirFirstEntries) {
  const auto lists = Bytes().U32(2).U32(0x5F000001).U32(0x5F000002).U32(2).WString(L"host-a:1").WString(L"host-b:2");
  server.Expect(kRegistrationInfo, 5, Bytes().U32(0x11000)).Reply(lists);
  com::Variant connections, times;
  EXPECT_EQ(
      S_OK,
      com::Query<ITarget11>(target.Get())->ProtocolRegistrationList(0x11000, connections.Receive(), times.Receive()));
  EXPECT_THAT(StringsOf(connections.get()), testing::ElementsAre(L"host-a:1", L"host-b:2"));
  EXPECT_THAT(ElementsOf<uint32_t>(times.get(), VT_UI4), testing::ElementsAre(0x5F000001, 0x5F000002));

  server.Expect(kRegistrationInfo, 5, Bytes().U32(0x12000)).Reply(lists);
  unsigned int time = 0;
  com::Bstr connection;
  EXPECT_EQ(S_OK, target->ProtocolRegistrationInfo(0x12000, &time, connection.Receive()));
  EXPECT_EQ(0x5F000001u, time);
  EXPECT_EQ(L"host-a:1", connection.view());
}

TEST_F(TargetProtocolsTest, AnEmptyRegistrationListGivesZeroAndTheEmptyText) {
  const Bytes kShortAnswers[] = {
      Bytes().U32(0).U32(0),
      Bytes().U32(1).U32(7).U32(0),
      Bytes().U32(0).U32(1).WString(L"orphan"),
  };
  const std::pair<unsigned int, std::wstring> kRead[] = {{0, L""}, {7, L""}, {0, L"orphan"}};
  for (size_t i = 0; i < std::size(kShortAnswers); ++i) {
    server.Expect(kRegistrationInfo, 5, Bytes().U32(9)).Reply(kShortAnswers[i]);
    unsigned int time = 99;
    com::Bstr connection;
    EXPECT_EQ(S_OK, target->ProtocolRegistrationInfo(9, &time, connection.Receive()));
    EXPECT_EQ(kRead[i].first, time);
    EXPECT_EQ(kRead[i].second, connection.view());
    EXPECT_NE(nullptr, connection.get());
  }
}

TEST_F(TargetProtocolsTest, RegistrationOutPointersAreCheckedBeforeSending) {
  unsigned int time = 0;
  com::Bstr connection;
  com::Variant list;
  EXPECT_EQ(E_POINTER, target->ProtocolRegistrationInfo(1, nullptr, connection.Receive()));
  EXPECT_EQ(E_POINTER, target->ProtocolRegistrationInfo(1, &time, nullptr));
  const auto t11 = com::Query<ITarget11>(target.Get());
  EXPECT_EQ(E_POINTER, t11->ProtocolRegistrationList(1, nullptr, list.Receive()));
  EXPECT_EQ(E_POINTER, t11->ProtocolRegistrationList(1, list.Receive(), nullptr));
}

TEST_F(TargetProtocolsTest, AFailedRegistrationQueryWritesNeitherList) {
  server.Expect(kRegistrationInfo, 5, Bytes().U32(1)).Fail(HXAPI_SERVER_INVALID_TARGET, L"Gone");
  com::Variant connections(uint32_t{1}), times(uint32_t{2});
  EXPECT_THAT(
      com::Query<ITarget11>(target.Get())
          ->ProtocolRegistrationList(1, const_cast<VARIANT*>(&connections.get()), const_cast<VARIANT*>(&times.get())),
      Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(VT_UI4, connections.get().vt);
  EXPECT_EQ(VT_UI4, times.get().vt);
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET. Gone", TakeErrorText());
}

TEST_F(TargetProtocolsTest, TheRegistrationListIsValueObjects) {
  const auto t32 = com::Query<ITarget32>(target.Get());
  server.Expect(kRegistrationInfoList, 5)
      .Reply(Bytes().U32(2).U32(0x20000).U32(0x61).WString(L"one").U32(0x7000).U32(0x62).WString(L"two"));
  com::Variant list;
  EXPECT_EQ(S_OK, t32->ProtocolRegistrationInfoList(list.Receive()));
  std::vector<std::tuple<unsigned int, unsigned int, std::wstring>> read;
  for (const auto& registration : ObjectsOf<IRegistrationInfo>(list.get())) {
    auto& [protocol, time, text] = read.emplace_back();
    com::Bstr connection;
    EXPECT_EQ(S_OK, registration->get_Protocol(&protocol));
    EXPECT_EQ(S_OK, registration->get_RegisteredTime(&time));
    EXPECT_EQ(S_OK, registration->get_ConnectionInfo(connection.Receive()));
    text = connection.view();
  }
  EXPECT_THAT(read, testing::ElementsAre(std::tuple(0x20000u, 0x61u, L"one"), std::tuple(0x7000u, 0x62u, L"two")));

  server.Expect(kRegistrationInfoList, 5).Reply(Bytes().U32(0));
  EXPECT_EQ(E_POINTER, t32->ProtocolRegistrationInfoList(nullptr));
}

}  // namespace
