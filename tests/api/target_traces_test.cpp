// The target's traces, performance counters and event-viewer filter, and the trace and counter objects it hands out.

#include "api_fixture.h"
#include "com/object.h"
#include "support/arrays.h"

namespace {

constexpr uint32_t kTraceCreate = 0x7E719848;
constexpr uint32_t kIbsTraceCreate = 0x5A25F2C6;
constexpr uint32_t kSpmTraceCreate = 0x5C2687D8;
constexpr uint32_t kPerfCounterOpen = 0x1751DB04;
constexpr uint32_t kGetEventViewerFilter = 0x0513CAFF;
constexpr uint32_t kSetEventViewerFilter = 0x16E9F78B;

// The helpers set up the server's answer, make the call and hand back the resulting object. They
// check with EXPECT, so a failed creation is recorded but the helper still returns, and the
// pointer a test gets may then be null.
class TargetTracesTest : public ApiTest {
 protected:
  // The 5 here is the same 5 that stands second in each server.Expect of this file. Change one and
  // the requests no longer match what the server was told to expect.
  com::Ptr<ITarget> target = Target(5);

  // The request always carries 0x4000, while the id and address come solely from the answer. A
  // test can therefore choose both freely and later look for the id in the requests that the trace
  // sends.
  com::Ptr<ITrace> CreateTrace(uint32_t id, uint64_t address) {
    server.Expect(kTraceCreate, 5, Bytes().U32(0x4000)).Reply(Bytes().U32(id).U64(address));
    com::Ptr<ITrace> trace;
    EXPECT_EQ(S_OK, target->TraceCreate(0x4000, trace.GetAddressOf()));
    return trace;
  }

  // Unlike a plain trace, an SPM trace is answered with a u32 id and no address, so the id is all
  // that a test can choose here.
  com::Ptr<ISPMTrace> CreateSpmTrace(uint32_t id) {
    server.Expect(kSpmTraceCreate, 5).Reply(Bytes().U32(id));
    com::Ptr<ISPMTrace> trace;
    // SPMTraceCreate belongs to ITarget34, so the target is queried for that interface first. The
    // temporary pointer lives until the end of the full expression, which is long enough for the
    // call.
    EXPECT_EQ(S_OK, com::Query<ITarget34>(target.Get())->SPMTraceCreate(trace.GetAddressOf()));
    return trace;
  }

  // No answer is set up here, unlike in the two helpers above: a rule is allocated and filled
  // without a round trip to the server. Rules reach it later, when a test passes them to
  // SetEventViewerFilter.
  com::Ptr<IEventViewerFilterRule> Rule(unsigned short category, unsigned short type, VARIANT_BOOL include) {
    com::Ptr<IEventViewerFilterRule> rule;
    EXPECT_EQ(S_OK, com::Query<ITarget6>(target.Get())->AllocEventViewFilter(rule.GetAddressOf()));
    EXPECT_EQ(S_OK, rule->put_Category(category));
    EXPECT_EQ(S_OK, rule->put_Type(type));
    EXPECT_EQ(S_OK, rule->put_Include(include));
    return rule;
  }
};

// Both creators read the same answer layout, a u32 id and then a u64 address. The addresses need
// more than 32 bits, so a getter that cut them short would be noticed.
TEST_F(TargetTracesTest, TracesAreMadeFromTheAnswerToTheirCreation) {
  const com::Ptr<ITrace> plain = CreateTrace(7, 0x1122334455667788);
  server.Expect(kIbsTraceCreate, 5, Bytes().U32(0x800)).Reply(Bytes().U32(9).U64(0xA0B0C0D0E0F00102));
  com::Ptr<ITrace> ibs;
  EXPECT_EQ(S_OK, target->IBSTraceCreate(0x800, ibs.GetAddressOf()));

  // The u and ull suffixes matter: both tuples must have exactly the same type, or the braced list
  // has no single element type to deduce. The tuples hold their own com::Ptr copies.
  for (const auto& [trace, id, address] :
       {std::tuple{plain, 7u, 0x1122334455667788ull}, std::tuple{ibs, 9u, 0xA0B0C0D0E0F00102ull}}) {
    // Both locals start at zero, which neither trace uses, so a getter that returns S_OK without
    // writing fails the comparison below.
    UINT64 got_address = 0;
    unsigned int got_id = 0;
    EXPECT_EQ(S_OK, trace->get_Address(&got_address));
    EXPECT_EQ(S_OK, com::Query<ITrace2>(trace.Get())->get_Id(&got_id));
    EXPECT_EQ(address, got_address);
    EXPECT_EQ(id, got_id);
  }
}

// No expectation is set for these calls, so E_POINTER has to come from the argument check and not
// from an answer. Three of the four creators also need a query or share the interface of
// TraceCreate, so each is called by itself.
TEST_F(TargetTracesTest, CreatorsRefuseANullOutPointerBeforeAnythingIsOpenedOnTheKit) {
  EXPECT_EQ(E_POINTER, target->TraceCreate(1, nullptr));
  EXPECT_EQ(E_POINTER, target->IBSTraceCreate(1, nullptr));
  EXPECT_EQ(E_POINTER, com::Query<ITarget34>(target.Get())->SPMTraceCreate(nullptr));
  EXPECT_EQ(E_POINTER, com::Query<ITarget11>(target.Get())->PerfCounterOpen(nullptr));
  // One look after four calls shows that error text was left, but not by which of them.
  EXPECT_FALSE(TakeErrorText().empty());
}

TEST_F(TargetTracesTest, AFailedCreationGivesNoObjectAndTheServersText) {
  server.Expect(kTraceCreate, 5, Bytes().U32(3)).Fail(HXAPI_SERVER_INVALID_TARGET, L"No trace unit");
  // A raw pointer that starts null lets the test see after the failed call that no object was
  // stored. Nothing needs releasing on this path.
  ITrace* trace = nullptr;
  EXPECT_THAT(target->TraceCreate(3, &trace), Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(nullptr, trace);
  // The text is put together from the name of the code, a full stop and a space, and then the
  // server's own words, here "No trace unit".
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET. No trace unit", TakeErrorText());
}

// Each row holds a command number, the fields its request must carry and the call that should send
// it. A new command without an answer payload needs just one more row.
TEST_F(TargetTracesTest, CommandsCarryTheirArgumentsUnchanged) {
  const auto t16 = com::Query<ITarget16>(target.Get());
  const com::Bstr packet = Text(L"frame 12");
  const com::Bstr file = Text(L"C:\\traces\\out.bin");
  // std::function gives lambdas of different types one common type for the table. They capture by
  // reference, so t16, packet and file have to be declared before the table and outlive the loop
  // that runs the calls.
  const std::tuple<uint32_t, Bytes, std::function<HRESULT()>> kCommands[] = {
      {0x23E53237, {}, [&] { return target->TraceReset(); }},
      {0x5E3C5717, Bytes().WString(L"frame 12"), [&] { return target->WriteTracePacket(packet.get()); }},
      {0x6F07833C, Bytes().U32(3).U64(0x123456789ABCDEF0).U32(0x8000).WString(L"C:\\traces\\out.bin"),
       [&] { return t16->StartPassThruTrace(3, 0x123456789ABCDEF0, 0x8000, file.get()); }},
      {0x7972FBB4, {}, [&] { return t16->StopPassThruTrace(); }},
      {0x0441F16A, {}, [&] { return com::Query<ITarget6>(target.Get())->GetEventViewerXML(); }},
  };
  // The command is printed in hex on failure, in the same form as in the table, which tells which
  // row went wrong.
  for (const auto& [command, fields, call] : kCommands) {
    server.Expect(command, 5, fields).Reply();
    EXPECT_EQ(S_OK, call()) << std::hex << command;
  }
}

// The two bad texts have different results: a null pointer gives E_POINTER and an empty string
// gives E_INVALIDARG. No answer is set up, so the refusal must come before a request.
TEST_F(TargetTracesTest, TextsAreRequiredBeforeAnythingIsSent) {
  const com::Bstr empty = Text(L"");
  const auto t16 = com::Query<ITarget16>(target.Get());
  EXPECT_EQ(E_POINTER, target->WriteTracePacket(nullptr));
  EXPECT_EQ(E_INVALIDARG, target->WriteTracePacket(empty.get()));
  EXPECT_EQ(E_POINTER, t16->StartPassThruTrace(1, 2, 3, nullptr));
  EXPECT_EQ(E_INVALIDARG, t16->StartPassThruTrace(1, 2, 3, empty.get()));
}

TEST_F(TargetTracesTest, TraceSizesAreTheTwoNumbersOfTheAnswer) {
  const auto t25 = com::Query<ITarget25>(target.Get());
  UINT64 total = 0, available = 0;
  // Each null is paired with a valid pointer, so both checks are tested on their own. They run
  // before the expectation is set, as neither call may use up the answer.
  EXPECT_EQ(E_POINTER, t25->GetTraceSizes(nullptr, &available));
  EXPECT_EQ(E_POINTER, t25->GetTraceSizes(&total, nullptr));
  // The answer holds the total first and the available size second. The total 0x100000000 needs 33
  // bits and would read as 0 if it passed through a 32-bit variable.
  server.Expect(0x4B857102, 5).Reply(Bytes().U64(0x100000000).U64(0x2345));
  EXPECT_EQ(S_OK, t25->GetTraceSizes(&total, &available));
  EXPECT_EQ(0x100000000u, total);
  EXPECT_EQ(0x2345u, available);
}

// The order of the rows carries part of the test. Delete comes first, and the four calls after it
// must still send requests naming trace 0x31, so deleting does not make the client's object refuse
// further use.
TEST_F(TargetTracesTest, TraceMethodsNameTheirTraceAndStayUsableAfterDelete) {
  const com::Ptr<ITrace> trace = CreateTrace(0x31, 0x5000);
  const com::Variant params = ByteArray(Hex("0a0b0c"));
  // An empty byte array is accepted. Its request ends in a bare u32 zero where the row with three
  // bytes has its blob.
  const com::Variant none = ByteArray({});
  const std::tuple<uint32_t, Bytes, std::function<HRESULT()>> kCommands[] = {
      {0x7FDF6A07, Bytes().U32(0x31), [&] { return trace->Delete(); }},
      {0x02D1593B, Bytes().U32(0x31).U32(4).Blob(Hex("0a0b0c")), [&] { return trace->Enable(4, params.get()); }},
      {0x02D1593B, Bytes().U32(0x31).U32(5).U32(0), [&] { return trace->Enable(5, none.get()); }},
      {0x23FF3982, Bytes().U32(0x31).U32(2), [&] { return trace->Start(2); }},
      {0x7955511A, Bytes().U32(0x31), [&] { return trace->Stop(); }},
  };
  for (const auto& [command, fields, call] : kCommands) {
    server.Expect(command, 5, fields).Reply();
    EXPECT_EQ(S_OK, call()) << std::hex << command;
  }
}

// Two wrong kinds are tried: an array whose elements are VT_I4 instead of bytes, and a number that
// is no array at all. Both are refused with no answer set up.
TEST_F(TargetTracesTest, ATraceTakesOnlyAByteArrayAsItsParameters) {
  const com::Ptr<ITrace> trace = CreateTrace(0x31, 0x5000);
  SAFEARRAY* numbers = SafeArrayCreateVector(VT_I4, 0, 2);
  VARIANT wrong{};
  wrong.vt = VT_ARRAY | VT_I4;
  wrong.parray = numbers;
  EXPECT_EQ(E_INVALIDARG, trace->Enable(1, wrong));
  EXPECT_EQ(E_INVALIDARG, trace->Enable(1, com::Variant(uint32_t{1}).get()));
  // A plain VARIANT has no destructor, and Enable takes it by value without taking ownership. This
  // call frees the array, which must not be destroyed a second time through numbers.
  VariantClear(&wrong);
  EXPECT_FALSE(TakeErrorText().empty());
}

TEST_F(TargetTracesTest, TraceInformationGivesItsPlaceAndItsRecords) {
  const com::Ptr<ITrace> trace = CreateTrace(0x31, 0x5000);
  unsigned int offset = 0, size = 0, flags = 0;
  // Each of the three out pointers is left null once while the other two are valid. A single
  // missing pointer is enough for a refusal, before the answer below is set up.
  EXPECT_EQ(E_POINTER, trace->GetInformation(nullptr, &size, &flags));
  EXPECT_EQ(E_POINTER, trace->GetInformation(&offset, nullptr, &flags));
  EXPECT_EQ(E_POINTER, trace->GetInformation(&offset, &size, nullptr));
  server.Expect(0x633CB1A0, 5, Bytes().U32(0x31)).Reply(Bytes().U32(0x10).U32(0x200).U32(0x3));
  EXPECT_EQ(S_OK, trace->GetInformation(&offset, &size, &flags));
  EXPECT_EQ(std::tuple(0x10u, 0x200u, 0x3u), std::tuple(offset, size, flags));

  // The answer starts with the number of records, followed by three u32 values for each. The count
  // 2 therefore takes the six numbers 1 to 6 and gives (1, 2, 3) and (4, 5, 6) as offset, size and
  // flags.
  server.Expect(0x357C5BDE, 5, Bytes().U32(0x31)).Reply(Bytes().U32(2).U32(1).U32(2).U32(3).U32(4).U32(5).U32(6));
  com::Variant info;
  EXPECT_EQ(S_OK, trace->get_IBSTraceInfo(info.Receive()));
  std::vector<std::tuple<unsigned int, unsigned int, unsigned int>> records;
  for (const auto& record : ObjectsOf<ITraceInfo>(info.get())) {
    // The three names refer into the tuple just added to the vector. They must not be used after
    // the next emplace_back, which may move the storage.
    auto& [o, s, f] = records.emplace_back();
    EXPECT_EQ(S_OK, record->get_Offset(&o));
    EXPECT_EQ(S_OK, record->get_Size(&s));
    EXPECT_EQ(S_OK, record->get_Flags(&f));
  }
  EXPECT_THAT(records, testing::ElementsAre(std::tuple(1u, 2u, 3u), std::tuple(4u, 5u, 6u)));

  // A count of zero is a good answer: the getter succeeds and gives an array without elements.
  server.Expect(0x357C5BDE, 5, Bytes().U32(0x31)).Reply(Bytes().U32(0));
  EXPECT_EQ(S_OK, trace->get_IBSTraceInfo(info.Receive()));
  EXPECT_TRUE(ObjectsOf<ITraceInfo>(info.get()).empty());
}

TEST_F(TargetTracesTest, LiveCapturesStopWithTheClientOnlyWhenAskedExactly) {
  constexpr uint32_t kLiveCapture = 0x091E0E06;
  const com::Ptr<ITrace> trace = CreateTrace(0x31, 0x5000);
  const auto t3 = com::Query<ITrace3>(trace.Get());
  const auto t4 = com::Query<ITrace4>(trace.Get());
  const com::Bstr path = Text(L"D:\\capture.bin");
  // The order on the wire differs from the method's: the trace id, the two numbers, then the path,
  // which the methods take first, and last the stop flag as a 32-bit value.
  const auto fields = [](std::wstring_view path, bool stop) {
    return Bytes().U32(0x31).U32(0x40).U64(0x1000000000).WString(path).Bool32(stop);
  };

  server.Expect(kLiveCapture, 5, fields(L"D:\\capture.bin", false)).Reply();
  // ITrace3's method has no argument for stopping with the client, and its request carries false.
  EXPECT_EQ(S_OK, t3->StartLiveCapture(path.get(), 0x40, 0x1000000000));
  server.Expect(kLiveCapture, 5, fields(L"D:\\capture.bin", false)).Reply();
  // VARIANT_TRUE is -1, so the 1 passed here is not equal to it and goes out as false. The next
  // call passes the exact value and is the one that sends true.
  EXPECT_EQ(S_OK, t4->BeginLiveCapture(path.get(), 0x40, 0x1000000000, 1));
  server.Expect(kLiveCapture, 5, fields(L"D:\\capture.bin", true)).Reply();
  EXPECT_EQ(S_OK, t4->BeginLiveCapture(path.get(), 0x40, 0x1000000000, VARIANT_TRUE));

  // The explicit length of 6 keeps the NUL and "rest" in the string; a view made from the literal
  // alone would end at the NUL. The request must carry just "x", so the path is cut at its first
  // NUL.
  const com::Bstr cut(std::wstring_view(L"x\0rest", 6));
  server.Expect(kLiveCapture, 5, fields(L"x", false)).Reply();
  EXPECT_EQ(S_OK, t4->BeginLiveCapture(cut.get(), 0x40, 0x1000000000, VARIANT_FALSE));

  const com::Bstr empty = Text(L"");
  EXPECT_EQ(E_INVALIDARG, t3->StartLiveCapture(empty.get(), 1, 2));
  EXPECT_EQ(E_POINTER, t4->BeginLiveCapture(nullptr, 1, 2, VARIANT_TRUE));
}

TEST_F(TargetTracesTest, TracesOwnUpToTheirErrorInformationAndKeepTheirIdsAfterDispose) {
  const com::Ptr<ITrace> trace = CreateTrace(0x31, 0x5000);
  const auto support = com::Query<ISupportErrorInfo>(trace.Get());
  EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(IID_ITrace4));
  // S_FALSE is itself a success code, so the exact value is compared. A SUCCEEDED check could not
  // tell this answer from the one above.
  EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(IID_ISPMTrace));

  // After Dispose the address is still given, because the trace keeps it and needs no request to
  // return it. Stop does need the server and reports HXAPI_NOT_CONNECTED.
  EXPECT_EQ(S_OK, root->Dispose());
  UINT64 address = 0;
  EXPECT_EQ(S_OK, trace->get_Address(&address));
  EXPECT_EQ(0x5000u, address);
  EXPECT_THAT(trace->Stop(), Is(HXAPI_NOT_CONNECTED));
  EXPECT_EQ(E_POINTER, trace->get_Address(nullptr));
  EXPECT_FALSE(TakeErrorText().empty());
}

TEST_F(TargetTracesTest, SpmTraceMethodsNameTheirTrace) {
  const com::Ptr<ISPMTrace> trace = CreateSpmTrace(0x44);
  unsigned int id = 0;
  EXPECT_EQ(S_OK, trace->get_Id(&id));
  EXPECT_EQ(0x44u, id);

  // The trace's own id comes first, then the four arguments in call order: two u32 and two u64
  // values. Both u64 values need more than 32 bits, so a narrowed argument would change the
  // request.
  server.Expect(0x608648CB, 5, Bytes().U32(0x44).U32(0x10000).U32(2).U64(0x1111111122).U64(0x3333333344)).Reply();
  EXPECT_EQ(S_OK, trace->Enable(0x10000, 2, 0x1111111122, 0x3333333344));
  server.Expect(0x000C7712, 5, Bytes().U32(0x44)).Reply(Bytes().U64(0xFEDCBA9876543210));
  UINT64 tsc = 0;
  EXPECT_EQ(S_OK, trace->Start(&tsc));
  EXPECT_EQ(0xFEDCBA9876543210u, tsc);
  server.Expect(0x22E91CAA, 5, Bytes().U32(0x44)).Reply();
  EXPECT_EQ(S_OK, trace->Stop());
  // The 3 passed to Read goes out after the trace id. The blob in the answer comes back to the
  // caller as a byte array inside a VARIANT.
  server.Expect(0x22E84EA0, 5, Bytes().U32(0x44).U32(3)).Reply(Bytes().Blob(Hex("ddeeff")));
  com::Variant data;
  EXPECT_EQ(S_OK, trace->Read(3, data.Receive()));
  EXPECT_EQ(Hex("ddeeff"), BytesOf(data.get()));
  server.Expect(0x5D945997, 5, Bytes().U32(0x44)).Reply();
  EXPECT_EQ(S_OK, trace->Delete());

  // These calls have no expectation set up, so each E_POINTER must come from the check of the out
  // pointer.
  EXPECT_EQ(E_POINTER, trace->Start(nullptr));
  EXPECT_EQ(E_POINTER, trace->Read(1, nullptr));
  EXPECT_EQ(E_POINTER, trace->GetInformation(nullptr));
}

TEST_F(TargetTracesTest, SpmTraceInformationIsAValueReachableByItsDispatchId) {
  const com::Ptr<ISPMTrace> trace = CreateSpmTrace(0x44);
  server.Expect(0x778F9330, 5, Bytes().U32(0x44)).Reply(Bytes().U32(0x9876));
  com::Ptr<ISPMTraceInfo> info;
  EXPECT_EQ(S_OK, trace->GetInformation(info.GetAddressOf()));

  DISPPARAMS none{};
  com::Variant result;
  // This is the path of a late-bound client: the value is fetched by its number, 6, instead of
  // through a typed getter. A property read takes no arguments, hence the empty DISPPARAMS, and
  // IID_NULL is what Invoke requires for its reserved parameter.
  EXPECT_EQ(S_OK, info->Invoke(6, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, result.Receive(), nullptr, nullptr));
  // The type is checked beside ulVal because that union member has a meaning only when the VARIANT
  // is VT_UI4.
  EXPECT_EQ(VT_UI4, result.get().vt);
  EXPECT_EQ(0x9876u, result.get().ulVal);
}

TEST_F(TargetTracesTest, PerfCounterMethodsSendTheirArgumentsAndStayUsableAfterClose) {
  // The answer to opening is empty. The counters object thus gets no id, and the requests below
  // name the target but no counter handle.
  server.Expect(kPerfCounterOpen, 5).Reply();
  com::Ptr<IPMCConfig> counters;
  EXPECT_EQ(S_OK, com::Query<ITarget11>(target.Get())->PerfCounterOpen(counters.GetAddressOf()));

  // The lambdas copy this raw pointer and hold no reference of their own. The counters variable
  // keeps the object alive until the table has been run.
  IPMCConfig* c = counters.Get();
  // Close stands first so that the twelve other calls also show the object working after it.
  // L2IReset is given 0xF3, yet its row lists no field for it, unlike L2IStart and L2IStop, which
  // send their argument.
  const std::tuple<uint32_t, Bytes, std::function<HRESULT()>> kCommands[] = {
      {0x00B20F88, {}, [=] { return c->Close(); }},
      {0x1407A887, Bytes().U32(11).U32(2).U64(0x300000004), [=] { return c->SelectEvents(11, 2, 0x300000004); }},
      {0x01D7BF00, Bytes().U32(12), [=] { return c->Start(12); }},
      {0x17541ED8, Bytes().U32(13), [=] { return c->Stop(13); }},
      {0x01BDB7B5, Bytes().U32(14), [=] { return c->Reset(14); }},
      {0x732BEF77, Bytes().U32(3).U64(0x500000006), [=] { return c->SelectNorthBridgeEvents(3, 0x500000006); }},
      {0x2AE6F3F0, {}, [=] { return c->NorthBridgeStart(); }},
      {0x2FD875C8, {}, [=] { return c->NorthBridgeStop(); }},
      {0x2ACCECA5, {}, [=] { return c->NorthBridgeReset(); }},
      {0x374C2FEE, Bytes().U32(0xF0).U32(4).U64(0x700000008), [=] { return c->SelectL2IEvents(0xF0, 4, 0x700000008); }},
      {0x715CDC47, Bytes().U32(0xF1), [=] { return c->L2IStart(0xF1); }},
      {0x22772F3F, Bytes().U32(0xF2), [=] { return c->L2IStop(0xF2); }},
      {0x7142D4FC, {}, [=] { return c->L2IReset(0xF3); }},
  };
  for (const auto& [command, fields, call] : kCommands) {
    server.Expect(command, 5, fields).Reply();
    EXPECT_EQ(S_OK, call()) << std::hex << command;
  }
  // Start worked in the table above, also after Close. Here it fails because the server answers
  // with a failure, which the object passes on with the server's text instead of tracking a closed
  // state itself.
  server.Expect(0x01D7BF00, 5, Bytes().U32(1)).Fail(HXAPI_SERVER_INVALID_TARGET, L"Closed");
  EXPECT_THAT(c->Start(1), Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET. Closed", TakeErrorText());
}

TEST_F(TargetTracesTest, FilterRulesGoOutAsSixBytesWithOnlyExactTruthIncluded) {
  const auto t6 = com::Query<ITarget6>(target.Get());
  const auto fresh = Rule(0, 0, VARIANT_FALSE);
  // The locals start with values opposite to those expected, so zeros and VARIANT_FALSE prove that
  // the getters wrote them.
  unsigned short category = 1, type = 1;
  VARIANT_BOOL include = VARIANT_TRUE;
  EXPECT_EQ(S_OK, fresh->get_Category(&category));
  EXPECT_EQ(S_OK, fresh->get_Type(&type));
  EXPECT_EQ(S_OK, fresh->get_Include(&include));
  EXPECT_EQ(std::tuple(0, 0, VARIANT_FALSE), std::tuple(category, type, include));

  const auto included = Rule(0x0102, 0x0304, VARIANT_TRUE);
  const auto one = Rule(0x0506, 0x0708, 1);
  // A u32 count comes first, then six bytes for each rule: category and type as u16, one byte for
  // include and one zero byte. Two rules make 4 + 12 = 16 bytes. The second rule was given 1, not
  // VARIANT_TRUE, so its include byte is 0.
  const Bytes sent = Bytes().U32(2).U16(0x0102).U16(0x0304).U8(1).U8(0).U16(0x0506).U16(0x0708).U8(0).U8(0);
  // The array may hold the rules as VT_DISPATCH or as VT_VARIANT elements, and both forms must
  // produce the same bytes.
  for (const bool as_variants : {false, true}) {
    server.Expect(kSetEventViewerFilter, 5, sent).Reply();
    EXPECT_EQ(S_OK, t6->SetEventViewerFilter(
                        ObjectArray({included.Get(), one.Get()}, as_variants ? VT_VARIANT : VT_DISPATCH).get()));
  }
  // An empty array is not refused; its request consists of the count zero.
  server.Expect(kSetEventViewerFilter, 5, Bytes().U32(0)).Reply();
  EXPECT_EQ(S_OK, t6->SetEventViewerFilter(ObjectArray({}, VT_DISPATCH).get()));

  // A single rule outside an array is refused, even though the same object was accepted as an
  // array element above.
  com::Variant lone(com::Query<IDispatch>(included.Get()));
  EXPECT_EQ(E_INVALIDARG, t6->SetEventViewerFilter(lone.get()));
}

// A rule of the client's own, whose type cannot be read.
class UnreadableRule : public com::Object<IEventViewerFilterRule> {
 public:
  STDMETHODIMP get_Category(unsigned short* pVal) override { return *pVal = 1, S_OK; }
  STDMETHODIMP put_Category(unsigned short) override { return S_OK; }
  // This getter alone fails, while the other two succeed. The error that the test below receives
  // can therefore come from nowhere else in the rule.
  STDMETHODIMP get_Type(unsigned short*) override { return E_ACCESSDENIED; }
  STDMETHODIMP put_Type(unsigned short) override { return S_OK; }
  STDMETHODIMP get_Include(VARIANT_BOOL* pVal) override { return *pVal = VARIANT_TRUE, S_OK; }
  STDMETHODIMP put_Include(VARIANT_BOOL) override { return S_OK; }
};

// The good rule stands before the bad one, so the failure appears when part of the filter has
// already been read. The rule's own E_ACCESSDENIED is returned, and no answer is set up for the
// filter command.
TEST_F(TargetTracesTest, ARuleThatCannotBeReadSendsNoFilter) {
  const auto good = Rule(1, 2, VARIANT_TRUE);
  const auto bad = com::Make<UnreadableRule>();
  EXPECT_EQ(E_ACCESSDENIED, com::Query<ITarget6>(target.Get())
                                ->SetEventViewerFilter(ObjectArray({good.Get(), bad.Get()}, VT_DISPATCH).get()));
  EXPECT_FALSE(TakeErrorText().empty());
}

TEST_F(TargetTracesTest, TheFilterComesBackAsNewRules) {
  const auto t6 = com::Query<ITarget6>(target.Get());
  // The last byte of each rule is set to 0x5A and 0xA5 to show that it has no effect. Include
  // follows the byte before it: 1 reads as VARIANT_TRUE and 0 as VARIANT_FALSE.
  server.Expect(kGetEventViewerFilter, 5)
      .Reply(Bytes().U32(2).U16(0x0A0B).U16(0x0C0D).U8(1).U8(0x5A).U16(0x0E0F).U16(0x1011).U8(0).U8(0xA5));
  com::Variant rules;
  EXPECT_EQ(S_OK, t6->GetEventViewerFilter(rules.Receive()));
  std::vector<std::tuple<unsigned short, unsigned short, VARIANT_BOOL>> read;
  for (const auto& rule : ObjectsOf<IEventViewerFilterRule>(rules.get())) {
    auto& [category, type, include] = read.emplace_back();
    EXPECT_EQ(S_OK, rule->get_Category(&category));
    EXPECT_EQ(S_OK, rule->get_Type(&type));
    EXPECT_EQ(S_OK, rule->get_Include(&include));
  }
  EXPECT_THAT(
      read, testing::ElementsAre(std::tuple(0x0A0B, 0x0C0D, VARIANT_TRUE), std::tuple(0x0E0F, 0x1011, VARIANT_FALSE)));

  // The out pointer is looked at only once the answer is in.
  server.Expect(kGetEventViewerFilter, 5).Reply(Bytes().U32(0));
  EXPECT_EQ(E_POINTER, t6->GetEventViewerFilter(nullptr));
  // Unlike the getter above, allocating a rule has no answer set up here, and the null pointer is
  // refused all the same.
  EXPECT_EQ(E_POINTER, t6->AllocEventViewFilter(nullptr));
}

}  // namespace
