// Advising and unadvising sinks: the subscribe and cancel requests, and the refusals.

#include "event_fixture.h"

namespace {

// The interface I of a sink that the test holds, without a reference of its own; null stays null.
template <class I>
I* As(IUnknown* sink) {
  return sink ? com::Query<I>(sink).Get() : nullptr;
}

class SubscriptionTest : public EventTest {
 protected:
  struct Family {
    std::string name;
    uint32_t target;
    uint32_t subscribe;  // 0 for a family that no method here advises.
    uint32_t cancel;
    std::function<com::Ptr<IUnknown>()> make_sink;
    std::function<HRESULT(IUnknown*)> advise;
    std::function<HRESULT(IUnknown*)> unadvise;
  };

  template <class Sink>
  std::function<com::Ptr<IUnknown>()> Maker() {
    return [this] { return com::Ptr<IUnknown>(com::Query<IUnknown>(com::Make<Sink>(deliveries).Get())); };
  }

  // Every family whose sinks the target or the root takes.
  std::vector<Family> Families() {
    const auto t6 = com::Query<ITarget6>(target.Get());
    const auto t8 = com::Query<ITarget8>(target.Get());
    const auto t9 = com::Query<ITarget9>(target.Get());
    const auto t11 = com::Query<ITarget11>(target.Get());
    const auto t29 = com::Query<ITarget29>(target.Get());
    return {
        {"CacheUpdate", 5, 0x24E3689A, 0x05F2C957, Maker<CacheUpdateSink>(),
         [=, this](IUnknown* s) { return target->AdviseCacheUpdateEvents(As<IEventCacheUpdate>(s)); },
         [=, this](IUnknown* s) { return target->UnadviseCacheUpdateEvents(As<IEventCacheUpdate>(s)); }},
        {"ConsoleOutput", 5, 0x619C7647, 0x4406FA44, Maker<ConsoleOutputSink>(),
         [=, this](IUnknown* s) { return target->AdviseConsoleOutputEvents(As<IEventConsoleOutput>(s)); },
         [=, this](IUnknown* s) { return target->UnadviseConsoleOutputEvents(As<IEventConsoleOutput>(s)); }},
        {"Controller", 5, 0x73ED2107, 0x1204DE24, Maker<ControllerSink>(),
         [=, this](IUnknown* s) { return target->AdviseControllerEvents(As<IEventController>(s)); },
         [=, this](IUnknown* s) { return target->UnadviseControllerEvents(As<IEventController>(s)); }},
        {"GenericProtocol", 5, 0, 0x04C065AF, Maker<GenericProtocolSink>(), nullptr,
         [=](IUnknown* s) { return t8->UnadviseGenericProtocolEvents(As<IEventGenericProtocol>(s)); }},
        {"HighFreqFileCopy", 5, 0x42079D2C, 0x4C91FC09, Maker<HighFreqFileCopySink>(),
         [=](IUnknown* s) { return t29->AdviseHighFreqFileCopyEvents(As<IEventHighFreqFileCopy>(s)); },
         [=](IUnknown* s) { return t29->UnadviseHighFreqFileCopyEvents(As<IEventHighFreqFileCopy>(s)); }},
        {"LowFreqFileCopy", 5, 0x27597A5E, 0x4E74F19B, Maker<LowFreqFileCopySink>(),
         [=](IUnknown* s) { return t29->AdviseLowFreqFileCopyEvents(As<IEventLowFreqFileCopy>(s)); },
         [=](IUnknown* s) { return t29->UnadviseLowFreqFileCopyEvents(As<IEventLowFreqFileCopy>(s)); }},
        {"Chunkstream", 5, 0x6514992F, 0x49284FCC, Maker<ChunkstreamSink>(),
         [=](IUnknown* s) { return t9->AdviseChunkstreamEvents(As<IEventChunkstream>(s)); },
         [=](IUnknown* s) { return t9->UnadviseChunkstreamEvents(As<IEventChunkstream>(s)); }},
        {"ProcessLock", 5, 0x507D592B, 0x318CB9E8, Maker<ProcessLockSink>(),
         [=](IUnknown* s) { return t11->AdviseProcessLockEvents(As<IEventProcessLock>(s)); },
         [=](IUnknown* s) { return t11->UnadviseProcessLockEvents(As<IEventProcessLock>(s)); }},
        {"Server", kNoTarget, 0x5049B55A, 0x345D6BF7, Maker<ServerSink>(),
         [this](IUnknown* s) { return root->AdviseServerEvents(As<IEventServer>(s)); },
         [this](IUnknown* s) { return root->UnadviseServerEvents(As<IEventServer>(s)); }},
        {"Target", 5, kRequestTargetEvents, kCancelTargetEvents, Maker<TargetSink>(),
         [=, this](IUnknown* s) { return target->AdviseTargetEvents(As<IEventTarget>(s)); },
         [=, this](IUnknown* s) { return target->UnadviseTargetEvents(As<IEventTarget>(s)); }},
        {"Viewer", 5, 0x3889B4D5, 0x1C9D6B72, Maker<ViewerSink>(),
         [=](IUnknown* s) { return t6->AdviseEventViewerEvents(As<IEventViewer>(s)); },
         [=](IUnknown* s) { return t6->UnadviseEventViewerEvents(As<IEventViewer>(s)); }},
    };
  }

  com::Ptr<ITarget> target = Target(5);
};

TEST_F(SubscriptionTest, EachFamilySubscribesOnAdviseAndCancelsOnTheLastUnadvise) {
  for (const Family& family : Families()) {
    SCOPED_TRACE(family.name);
    const auto sink = family.make_sink();
    if (family.subscribe) {
      server.Expect(family.subscribe, family.target, {}).Reply();
      EXPECT_EQ(S_OK, family.advise(sink.Get()));
    }
    server.Expect(family.cancel, family.target, {}).Reply();
    EXPECT_EQ(S_OK, family.unadvise(sink.Get()));
    server.WaitForExpectations();
  }
}

TEST_F(SubscriptionTest, ANullSinkIsRefusedWithNothingSent) {
  for (const Family& family : Families()) {
    SCOPED_TRACE(family.name);
    if (family.advise) {
      EXPECT_EQ(E_POINTER, family.advise(nullptr));
    }
    EXPECT_EQ(E_POINTER, family.unadvise(nullptr));
  }
  EXPECT_FALSE(TakeErrorText().empty());
}

TEST_F(SubscriptionTest, ASinkWithoutTheFamilysInterfaceIsRefusedWithNothingSent) {
  const auto sink = com::Make<TargetSink>(deliveries);
  sink->Refuse(IID_IEventTarget);
  EXPECT_EQ(E_NOINTERFACE, target->AdviseTargetEvents(sink.Get()));
}

TEST_F(SubscriptionTest, TheSameSinkIsRegisteredOncePerTarget) {
  const auto sink = com::Make<TargetSink>(deliveries);
  AdviseTarget(target.Get(), sink.Get());
  EXPECT_THAT(target->AdviseTargetEvents(sink.Get()), Is(HXAPI_ALREADY_REGISTERED));
  EXPECT_EQ(L"HXAPI_ALREADY_REGISTERED.", TakeErrorText());

  // For another target it is another registration.
  const auto other = Target(7);
  AdviseTarget(other.Get(), sink.Get());
  server.Notify(0x342EB5AF, 7);
  server.Notify(0x7C86CEE3, 5);
  deliveries.WaitFor(2);
  EXPECT_THAT(deliveries.Methods(), testing::ElementsAre(L"OnConnect", L"OnIdle"));
}

TEST_F(SubscriptionTest, ARefusedSubscriptionRegistersNothing) {
  Deliveries others;
  const auto sink = com::Make<TargetSink>(deliveries);
  const auto witness = com::Make<TargetSink>(others);
  server.Expect(kRequestTargetEvents, 5).Fail(HXAPI_SERVER_INVALID_TARGET, L"No such kit");
  EXPECT_THAT(target->AdviseTargetEvents(sink.Get()), Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET.", TakeErrorText());

  AdviseTarget(target.Get(), witness.Get());
  server.Notify(0x342EB5AF, 5);
  others.WaitFor(1);
  EXPECT_THAT(deliveries.Methods(), testing::IsEmpty());
}

TEST_F(SubscriptionTest, TheCancelGoesOutWhenNoSinkIsLeftEvenIfNoneWasRemoved) {
  const auto sink = com::Make<TargetSink>(deliveries);
  server.Expect(kCancelTargetEvents, 5).Fail(HXAPI_SERVER_INVALID_TARGET, L"No such kit");
  EXPECT_THAT(target->UnadviseTargetEvents(sink.Get()), Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET. No such kit", TakeErrorText());
}

TEST_F(SubscriptionTest, TheLastSinkOfATargetCancelsWhicheverObjectItCameThrough) {
  Deliveries others;
  const auto sink = com::Make<TargetSink>(deliveries);
  const auto other = com::Make<TargetSink>(others);
  AdviseTarget(target.Get(), sink.Get());
  AdviseTarget(target.Get(), other.Get());
  server.Notify(0x342EB5AF, 5);
  others.WaitFor(1);

  // Another sink remains, so the server is not told.
  const auto same_kit = Target(5);
  EXPECT_EQ(S_OK, same_kit->UnadviseTargetEvents(sink.Get()));
  server.Notify(0x7C86CEE3, 5);
  others.WaitFor(2);
  EXPECT_THAT(deliveries.Methods(), testing::ElementsAre(L"OnConnect"));

  server.Expect(kCancelTargetEvents, 5).Reply();
  EXPECT_EQ(S_OK, same_kit->UnadviseTargetEvents(other.Get()));
}

// As the other families do, or the remaining sinks would hear nothing more.
TEST_F(SubscriptionTest, AServerSinkCancelsOnlyWhenItIsTheLast) {
  Deliveries others;
  const auto sink = com::Make<ServerSink>(deliveries);
  const auto other = com::Make<ServerSink>(others);
  server.Expect(0x5049B55A, kNoTarget).Reply();
  EXPECT_EQ(S_OK, root->AdviseServerEvents(sink.Get()));
  server.Expect(0x5049B55A, kNoTarget).Reply();
  EXPECT_EQ(S_OK, root->AdviseServerEvents(other.Get()));

  EXPECT_EQ(S_OK, root->UnadviseServerEvents(sink.Get()));
  server.Notify(0x15DE5E3E, kNoTarget, Bytes().WString(L"kit-1").U32(9));
  EXPECT_EQ(L"OnTargetAdded", others.WaitFor(1).at(0).method);

  server.Expect(0x345D6BF7, kNoTarget).Reply();
  EXPECT_EQ(S_OK, root->UnadviseServerEvents(other.Get()));
  EXPECT_THAT(deliveries.Methods(), testing::IsEmpty());
}

TEST_F(SubscriptionTest, ServerSinksNeedACompatibleRootThatIsNotDisposed) {
  const auto sink = com::Make<ServerSink>(deliveries);
  const auto unchecked = CreateRoot();
  EXPECT_THAT(unchecked->AdviseServerEvents(sink.Get()), Is(HXAPI_INCOMPATIBLE_CLIENT));
  EXPECT_THAT(unchecked->UnadviseServerEvents(sink.Get()), Is(HXAPI_INCOMPATIBLE_CLIENT));
  EXPECT_EQ(S_OK, root->Dispose());
  EXPECT_EQ(E_UNEXPECTED, root->AdviseServerEvents(sink.Get()));
  EXPECT_EQ(E_UNEXPECTED, root->UnadviseServerEvents(sink.Get()));
}

// Whichever sink it is; the check comes before the sink is even asked for its interface.
TEST_F(SubscriptionTest, ATargetTakesOneProcessLockSink) {
  const auto t11 = com::Query<ITarget11>(target.Get());
  const auto first = com::Make<ProcessLockSink>(deliveries);
  const auto second = com::Make<ProcessLockSink>(deliveries);
  second->Refuse(IID_IEventProcessLock);
  server.Expect(0x507D592B, 5).Reply();
  EXPECT_EQ(S_OK, t11->AdviseProcessLockEvents(first.Get()));
  EXPECT_THAT(t11->AdviseProcessLockEvents(first.Get()), Is(HXAPI_ALREADY_REGISTERED));
  EXPECT_THAT(t11->AdviseProcessLockEvents(second.Get()), Is(HXAPI_ALREADY_REGISTERED));

  server.Expect(0x318CB9E8, 5).Reply();
  EXPECT_EQ(S_OK, t11->UnadviseProcessLockEvents(first.Get()));
  second->Accept(IID_IEventProcessLock);
  server.Expect(0x507D592B, 5).Reply();
  EXPECT_EQ(S_OK, t11->AdviseProcessLockEvents(second.Get()));
}

}  // namespace
