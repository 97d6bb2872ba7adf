// The target object's identity and cached information: names, addresses, the default, summary and kit type.

#include "api_fixture.h"
#include "support/arrays.h"

namespace {

// Checks how a target object reports and changes who it is: names, addresses, the default flag,
// summary, configuration, SDK version and kit type. A test queues the expected request with a
// scripted answer and then calls the object, so the expectations must be in place before the call.
// Live and cached values use separate requests. The checks on null pointers differ from method to
// method: some refuse before sending, others once the answer has arrived, and the queued requests
// show which.
constexpr uint32_t kGetMacAddress = 0x6245DA5C;
constexpr uint32_t kSetCachedMacAddress = 0x58661780;
constexpr uint32_t kGetCachedSubnetMask = 0x5F3EB5FA;
constexpr uint32_t kSetDefaultTarget = 0x1C98A45D;
constexpr uint32_t kGetTargetInfo = 0x46F0A9D8;
constexpr uint32_t kGetConfiguration = 0x632FA77D;
constexpr uint32_t kGetSdkVersion = 0x0DE3538D;
constexpr uint32_t kGetToolType = 0x3987CA85;
constexpr uint32_t kGetCachedToolType = 0x3937D69D;
constexpr uint32_t kGetTargetCommsStatus = 0x7F35A4CF;

class IdentityTest : public ApiTest {
 protected:
  // The handle 5 is what the default target is compared with and what the requests name as their
  // target.
  com::Ptr<ITarget> target = Target(5);
};

TEST_F(IdentityTest, NamesAreReadAndWritten) {
  using Getter = HRESULT (STDMETHODCALLTYPE ITarget::*)(BSTR*);
  // The three getters share one signature, so a member pointer can drive the same checks. The
  // cached name has a text of its own, which shows that it does not come from the live request.
  const std::tuple<uint32_t, Getter, const wchar_t*> kNames[] = {
      {0x46F3314D, &ITarget::get_Name, L"bench kit"},
      {0x72D6A365, &ITarget::get_CachedName, L"bench kit (cached)"},
      {0x305385C4, &ITarget::get_HostName, L"10.1.2.3"},
  };
  for (const auto& [command, getter, name] : kNames) {
    server.Expect(command, 5).Reply(Bytes().WString(name));
    com::Bstr text;
    EXPECT_EQ(S_OK, (target.Get()->*getter)(text.Receive()));
    EXPECT_EQ(name, text.view());
    // One answer was queued in this round and the call above used it, so this null has to be
    // refused without a request.
    EXPECT_EQ(E_POINTER, (target.Get()->*getter)(nullptr)) << "sends nothing";
  }

  // An empty name is allowed and sent on, whereas SetHostName refuses an empty text.
  server.Expect(0x7F67A359, 5, Bytes().WString(L"")).Reply();
  EXPECT_EQ(S_OK, target->put_Name(Text(L"").get()));
  EXPECT_EQ(E_POINTER, target->put_Name(nullptr));

  // Only VARIANT_TRUE forces, and the reason is always 0.
  const auto later = com::Query<ITarget30>(target.Get());
  // The flag 1 is sent as false, since it is not VARIANT_TRUE.
  server.Expect(0x70AC04D0, 5, Bytes().WString(L"kit-a").Bool32(false).U32(0)).Reply();
  EXPECT_EQ(S_OK, later->SetHostName(Text(L"kit-a").get(), 1));
  server.Expect(0x70AC04D0, 5, Bytes().WString(L"kit-b").Bool32(true).U32(0)).Reply();
  EXPECT_EQ(S_OK, later->SetHostName(Text(L"kit-b").get(), VARIANT_TRUE));
  EXPECT_EQ(E_INVALIDARG, later->SetHostName(Text(L"").get(), VARIANT_TRUE));
  EXPECT_EQ(E_POINTER, later->SetHostName(nullptr, VARIANT_TRUE));
}

TEST_F(IdentityTest, TheMacAddressIsAByteArrayEachWay) {
  server.Expect(kGetMacAddress, 5).Reply(Bytes().Blob(Hex("00d0b7 1a2b3c")));
  com::Variant address;
  EXPECT_EQ(S_OK, target->get_MacAddress(address.Receive()));
  EXPECT_THAT(ElementsOf<uint8_t>(address.get(), VT_UI1), testing::ElementsAre(0x00, 0xD0, 0xB7, 0x1A, 0x2B, 0x3C));

  // A null out pointer is found once the answer is there.
  server.Expect(kGetMacAddress, 5).Reply(Bytes().Blob(Hex("01")));
  // A null variant pointer gives E_INVALIDARG here, not the E_POINTER that the other getters
  // return.
  EXPECT_EQ(E_INVALIDARG, target->get_MacAddress(nullptr));
  EXPECT_FALSE(TakeErrorText().empty());

  // The setter goes to the request for the cached address, while the getter asks for the live one.
  server.Expect(kSetCachedMacAddress, 5, Bytes().Blob(Hex("0a0b0c"))).Reply();
  EXPECT_EQ(S_OK, target->put_MacAddress(ByteArray({0x0A, 0x0B, 0x0C}, 1).get()));
  // An empty array is accepted and sent as a length of 0 with no bytes behind it.
  server.Expect(kSetCachedMacAddress, 5, Bytes().U32(0)).Reply();
  EXPECT_EQ(S_OK, target->put_MacAddress(ByteArray({}).get()));
}

TEST_F(IdentityTest, WhatIsNoOneDimensionalByteArrayIsRefusedBeforeAnythingIsSent) {
  // The type says byte array, but parray is null because the variant is zero-initialized. The
  // pointer has to be checked before the bounds are read.
  VARIANT null_array{};
  null_array.vt = VT_ARRAY | VT_UI1;
  // Two bounds of two elements each, starting at index 0, make a 2 by 2 array. Its element type is
  // right, so the number of dimensions is what gets it refused.
  SAFEARRAYBOUND square[2] = {{2, 0}, {2, 0}};
  VARIANT two_dimensions{};
  two_dimensions.vt = VT_ARRAY | VT_UI1;
  two_dimensions.parray = SafeArrayCreate(VT_UI1, 2, square);
  // The variant claims bytes, but the array was created with VT_I4. A check of the variant's type
  // alone would accept it and read 16 bytes of integers as an address, so the array's own element
  // type has to be compared too.
  VARIANT mislabelled{};
  mislabelled.vt = VT_ARRAY | VT_UI1;
  SAFEARRAYBOUND four = {4, 0};
  mislabelled.parray = SafeArrayCreate(VT_I4, 1, &four);
  uint8_t byte = 1;
  VARIANT by_reference{};
  by_reference.vt = VT_BYREF | VT_UI1;
  by_reference.pbVal = &byte;

  // The list copies the VARIANT structs but not the arrays they point to. The arrays must
  // therefore stay alive until the loop has ended.
  for (const VARIANT& refused : {null_array, two_dimensions, mislabelled, by_reference, com::Variant(7u).get()}) {
    EXPECT_EQ(E_INVALIDARG, target->put_MacAddress(refused));
    EXPECT_FALSE(TakeErrorText().empty());
  }
  // Plain VARIANTs do not release what they hold, so the two arrays created above are destroyed
  // here, once each.
  SafeArrayDestroy(two_dimensions.parray);
  SafeArrayDestroy(mislabelled.parray);
}

TEST_F(IdentityTest, TheSubnetMaskIsCached) {
  const auto later = com::Query<ITarget18>(target.Get());
  // The top bit is set, so the mask would be negative in a signed integer.
  server.Expect(kGetCachedSubnetMask, 5).Reply(Bytes().U32(0xFFFFF000));
  unsigned int mask = 0;
  EXPECT_EQ(S_OK, later->get_CachedSubnetMask(&mask));
  EXPECT_EQ(0xFFFFF000u, mask);
  server.Expect(0x297B8106, 5, Bytes().U32(0xFFFF0000)).Reply();
  EXPECT_EQ(S_OK, target->put_SubnetMask(0xFFFF0000));

  // This getter is an exception: its null check returns the code but sets no description.
  EXPECT_EQ(E_POINTER, later->get_CachedSubnetMask(nullptr));
  EXPECT_EQ(L"", TakeErrorText()) << "without error information";
}

TEST_F(IdentityTest, TheDefaultIsAskedOfTheServerAndOnlyMadeTrue) {
  // It starts as true, so the false expected below must have been written by the call.
  VARIANT_BOOL is_default = VARIANT_TRUE;
  // The server is asked which target is the default, and the answer is compared with this target's
  // handle: 6 is not 5, so the result is false.
  server.Expect(kGetDefaultTarget, kNoTarget).Reply(Bytes().U32(6));
  EXPECT_EQ(S_OK, target->get_Default(&is_default));
  EXPECT_EQ(VARIANT_FALSE, is_default);

  server.Expect(kSetDefaultTarget, kNoTarget, Bytes().U32(5)).Reply();
  EXPECT_EQ(S_OK, target->put_Default(VARIANT_TRUE));
  server.Expect(kSetDefaultTarget, kNoTarget, Bytes().U32(5)).Reply();
  // The setter accepts values that strict flags elsewhere treat as false, so 1 sends the same
  // request as VARIANT_TRUE.
  EXPECT_EQ(S_OK, target->put_Default(1)) << "any value but VARIANT_FALSE";
  server.Expect(kGetDefaultTarget, kNoTarget).Reply(Bytes().U32(5));
  EXPECT_EQ(S_OK, target->get_Default(&is_default));
  EXPECT_EQ(VARIANT_TRUE, is_default);

  // There is no request for not being the default: nothing is sent.
  EXPECT_EQ(S_FALSE, target->put_Default(VARIANT_FALSE));
  EXPECT_EQ(E_POINTER, target->get_Default(nullptr));
}

TEST_F(IdentityTest, TheSummaryIsAnArrayOfNameValuePairs) {
  // The answer starts with the number of entries. In an entry, a name and a number come before the
  // value, which is a blob in the first entry and a 32-bit number in the second, and a text
  // follows it.
  server.Expect(kGetTargetInfo, 5)
      .Reply(Bytes()
                 .U32(2)
                 .WString(L"MAC")
                 .U32(5)
                 .Blob(Hex("aabb"))
                 .WString(L"aa:bb")
                 .WString(L"Slots")
                 .U32(0)
                 .U32(4000000000)
                 .WString(L"many"));
  com::Variant info;
  EXPECT_EQ(S_OK, target->get_TargetInfo(info.Receive()));
  const auto pairs = ObjectsOf<INameValuePair>(info.get());
  ASSERT_EQ(2u, pairs.size());
  com::Variant value;
  EXPECT_EQ(S_OK, pairs[0]->get_Value(value.Receive()));
  EXPECT_THAT(ElementsOf<uint8_t>(value.get(), VT_UI1), testing::ElementsAre(0xAA, 0xBB));
  EXPECT_EQ(S_OK, pairs[1]->get_Value(value.Receive()));
  EXPECT_EQ(VT_UI4, value.get().vt) << "unsigned stays unsigned";
  // 4000000000 is above the largest signed 32-bit value, 2147483647. Handed out as VT_I4 it would
  // read as -294967296.
  EXPECT_EQ(4000000000u, value.get().ulVal);

  // An answer is queued for the null pointer too, because it is noticed after the request.
  server.Expect(kGetTargetInfo, 5).Reply(Bytes().U32(0));
  EXPECT_EQ(E_POINTER, target->get_TargetInfo(nullptr));
}

TEST_F(IdentityTest, TheConfigurationIsAnObjectOfNineNumbersAndAFeatureBitmap) {
  // The nine numbers are all different, so a getter that returns its neighbour's field is caught.
  // The feature bitmap follows as a blob of one byte.
  server.Expect(kGetConfiguration, 5)
      .Reply(Bytes().U32(11).U32(12).U32(13).U32(14).U32(15).U32(16).U32(17).U32(18).U32(19).Blob(Hex("05")));
  com::Ptr<IConfiguration> configuration;
  EXPECT_EQ(S_OK, target->get_Configuration(configuration.GetAddressOf()));
  using Getter = HRESULT (STDMETHODCALLTYPE IConfiguration::*)(unsigned int*);
  const std::pair<Getter, unsigned int> kNumbers[] = {
      {&IConfiguration::get_FeatureNumber, 11},
      {&IConfiguration::get_MinFeatureNumber, 12},
      {&IConfiguration::get_MaxSizeToHost, 13},
      {&IConfiguration::get_MaxSizeToTarget, 14},
      {&IConfiguration::get_Flags, 15},
      {&IConfiguration::get_MaxSoftwareBreakpoints, 16},
      {&IConfiguration::get_MaxHardwareBreakpoints, 17},
      {&IConfiguration::get_MaxSoftwareWatchpoints, 18},
      {&IConfiguration::get_MaxHardwareWatchpoints, 19},
  };
  for (const auto& [getter, expected] : kNumbers) {
    unsigned int number = 0;
    EXPECT_EQ(S_OK, (configuration.Get()->*getter)(&number));
    EXPECT_EQ(expected, number);
  }
  const auto features = com::Query<IConfiguration2>(configuration.Get());
  // Feature n, from 1 up, is bit n - 1 of the bitmap, and feature 0 counts as enabled. The byte 05
  // has bits 0 and 2 set, which gives features 1 and 3, while feature 2 falls on the clear bit 1.
  // Feature 9 would need bit 8, past the single byte, and is reported as disabled rather than as
  // an error.
  for (const auto& [feature, enabled] : {std::pair{0u, true}, {1u, true}, {2u, false}, {3u, true}, {9u, false}}) {
    VARIANT_BOOL answer = VARIANT_TRUE;
    EXPECT_EQ(S_OK, features->IsFeatureEnabled(feature, &answer));
    EXPECT_EQ(enabled ? VARIANT_TRUE : VARIANT_FALSE, answer) << feature;
  }
  EXPECT_EQ(E_POINTER, target->get_Configuration(nullptr));
}

TEST_F(IdentityTest, TheSdkVersionNeedsAllThreePointers) {
  server.Expect(kGetSdkVersion, 5).Reply(Bytes().U32(4).U32(0x508).U32(1));
  unsigned int version[3] = {};
  EXPECT_EQ(S_OK, target->SDKVersion(&version[0], &version[1], &version[2]));
  EXPECT_THAT(version, testing::ElementsAre(4, 0x508, 1));
  // One null among the three is enough for a refusal, and nothing is queued, so the check comes
  // before the request.
  EXPECT_EQ(E_POINTER, target->SDKVersion(&version[0], &version[1], nullptr));
}

TEST_F(IdentityTest, TheKitTypeIsANumberAndADescription) {
  // The numbers 1 to 4 have a description. For 0 and 7 the call still succeeds, with an empty
  // text.
  const std::pair<uint32_t, const wchar_t*> kTypes[] = {
      {1, L"Devkit (QRA series)"},
      {2, L"Devkit (QRC series)"},
      {3, L"Testkit (QRB series)"},
      {4, L"Testkit (QRD series)"},
      {0, L""},
      {7, L""},
  };
  const auto v10 = com::Query<ITarget10>(target.Get());
  for (const auto& [type, text] : kTypes) {
    server.Expect(kGetToolType, 5).Reply(Bytes().U32(type));
    server.Expect(kGetCachedToolType, 5).Reply(Bytes().U32(type));
    com::Bstr descriptions[2];
    EXPECT_EQ(S_OK, v10->GetToolTypeString(descriptions[0].Receive()));
    EXPECT_EQ(S_OK, v10->GetCachedToolTypeString(descriptions[1].Receive()));
    EXPECT_EQ(text, descriptions[0].view());
    EXPECT_EQ(text, descriptions[1].view());
    // An unknown type must give an allocated empty string. The view comparison above cannot tell
    // that from a null BSTR, so the pointer is checked as well.
    EXPECT_NE(nullptr, descriptions[0].get());
  }
  server.Expect(kGetToolType, 5).Reply(Bytes().U32(TOOL_TYPE_VERANTH_TESTKIT));
  eToolType type{};
  EXPECT_EQ(S_OK, com::Query<ITarget23>(target.Get())->GetToolType(&type));
  EXPECT_EQ(TOOL_TYPE_VERANTH_TESTKIT, type);
}

TEST_F(IdentityTest, UsbCountsWhateverTheNetworkSays) {
  const auto v23 = com::Query<ITarget23>(target.Get());
  // USB is the bit of value 2 in the status: 3 and 2 have it, 1 and 0 do not. Testing for a
  // nonzero status would wrongly count 1 as USB.
  for (const auto& [status, usb] :
       {std::pair{3u, VARIANT_TRUE}, {2u, VARIANT_TRUE}, {1u, VARIANT_FALSE}, {0u, VARIANT_FALSE}}) {
    server.Expect(kGetTargetCommsStatus, 5).Reply(Bytes().U32(status));
    // 7 is neither VARIANT_TRUE nor VARIANT_FALSE, so both results have to be written by the call.
    VARIANT_BOOL connected = 7;
    EXPECT_EQ(S_OK, v23->IsUsbConnected(&connected));
    EXPECT_EQ(usb, connected) << status;
  }
  // GetCommsStatus returns the whole number, including bits that IsUsbConnected does not look at.
  server.Expect(kGetTargetCommsStatus, 5).Reply(Bytes().U32(0x83));
  unsigned int status = 0;
  EXPECT_EQ(S_OK, com::Query<ITarget27>(target.Get())->GetCommsStatus(&status));
  EXPECT_EQ(0x83u, status);
}

TEST_F(IdentityTest, AFailedRequestLeavesTheOutputsAsTheyWere) {
  server.Expect(kGetSdkVersion, 5).Fail(HXAPI_SERVER_INVALID_TARGET, L"Gone");
  // The sevens make a partial write visible. After a failure, not even the first of the three may
  // have changed.
  unsigned int version[3] = {7, 7, 7};
  EXPECT_THAT(target->SDKVersion(&version[0], &version[1], &version[2]), Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_THAT(version, testing::Each(7u));
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET. Gone", TakeErrorText());

  server.Expect(kGetTargetInfo, 5).Fail(HXAPI_SERVER_INVALID_TARGET);
  VARIANT info{};
  // Marks the variant with a type the call would not produce, so that clearing it to VT_EMPTY on
  // failure would also be noticed.
  info.vt = VT_I4;
  EXPECT_THAT(target->get_TargetInfo(&info), Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(VT_I4, info.vt);
  // Without a text from the server, the description is just the code name and its full stop, with
  // no trailing space.
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET.", TakeErrorText());
}

}  // namespace
