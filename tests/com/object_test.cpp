/*
 * Tests the base of COM objects and its class factory with a sample of two dual interfaces: late
 * binding, identity, aggregation and failed creation. Objects come from Make or from the factory,
 * and LateBound calls them as a script would. After each test the module's count has to be back at
 * zero, so an object or lock left behind fails the test that left it.
 */
#include "com/object.h"

#include <gtest/gtest.h>

#include "com/class_factory.h"
#include "com/variant.h"
#include "sample/sample.h"

namespace com {
namespace {

class Sample : public ReportingObject<IFirst, ISecond> {
 public:
  static inline HRESULT construction_result = S_OK;

  // A destructor's callees may take and drop references.
  ~Sample() override { Ptr<IFirst> temporary(this); }

  // Hands out the result once and puts S_OK back, so a failure set by a test hits one creation and
  // not the next.
  HRESULT FinalConstruct() { return std::exchange(construction_result, S_OK); }
  STDMETHODIMP get_One(int* value) override { return *value = 1, S_OK; }
  STDMETHODIMP get_Two(int* value) override { return *value = 2, S_OK; }
};

// The outer object of an aggregate: it answers for IUnknown itself, which gives the pair one
// identity, and leaves other interfaces to `inner`, which must be set before they are asked for.
class Outer : public Object<IUnknown> {
 public:
  STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
    return iid == IID_IUnknown ? Object::QueryInterface(iid, object) : inner->QueryInterface(iid, object);
  }
  Ptr<IUnknown> inner;
};

// The property's value, or the failure.
long LateBound(IDispatch* object, std::wstring name) {
  LPOLESTR names = name.data();
  DISPID id = 0;
  DISPPARAMS none = {};
  Variant result;
  HRESULT hr = object->GetIDsOfNames(IID_NULL, &names, 1, 0, &id);
  if (SUCCEEDED(hr)) hr = object->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, result.Receive(), {}, {});
  // An HRESULT is a long too. A failure is negative, so it cannot be mistaken for the 1 or 2 of
  // the sample.
  return FAILED(hr) ? hr : result.get().lVal;
}

class ObjectTest : public testing::Test {
 protected:
  // Runs when the test's local pointers are gone but `factory` still lives, so the factory itself
  // must not count.
  void TearDown() override { EXPECT_EQ(0, ModuleLock::Count()); }
  ClassFactory<Sample> factory;
};

TEST_F(ObjectTest, EachInterfaceDispatchesThroughItsOwnTypeInformation) {
  const auto sample = Make<Sample>();
  EXPECT_EQ(1, LateBound(Query<IFirst>(sample.Get()).Get(), L"One"));
  EXPECT_EQ(2, LateBound(Query<ISecond>(sample.Get()).Get(), L"Two"));

  // IDispatch is the same whichever interface is asked for it: here it comes through ISecond and
  // still knows the names of IFirst.
  const auto dispatch = Query<IDispatch>(Query<ISecond>(sample.Get()).Get());
  EXPECT_EQ(1, LateBound(dispatch.Get(), L"One"));
  EXPECT_EQ(DISP_E_UNKNOWNNAME, LateBound(dispatch.Get(), L"Two"));
}

TEST_F(ObjectTest, HasOneIdentityAndHoldsTheModule) {
  const auto first = Query<IFirst>(Make<Sample>().Get());
  const auto support = Query<ISupportErrorInfo>(first.Get());
  EXPECT_EQ(1, ModuleLock::Count());
  EXPECT_EQ(Query<IUnknown>(first.Get()).Get(), Query<IUnknown>(support.Get()).Get());
  EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(IID_ISecond));
  EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(IID_IDispatch));

  // Starts out non-null, so that the null below shows that the failed query cleared it.
  void* other = first.Get();
  EXPECT_EQ(E_NOINTERFACE, first->QueryInterface(IID_IClassFactory, &other));
  EXPECT_EQ(nullptr, other);
  EXPECT_EQ(E_POINTER, first->QueryInterface(IID_IFirst, nullptr));
}

TEST_F(ObjectTest, AnAggregatedObjectSharesTheOuterIdentityAndLifetime) {
  auto outer = Make<Outer>();
  void* refused = nullptr;
  // An aggregated object may be asked only for IUnknown at its creation; the next call does so.
  EXPECT_EQ(CLASS_E_NOAGGREGATION, factory.CreateInstance(outer.Get(), IID_IFirst, &refused));
  ASSERT_EQ(S_OK, factory.CreateInstance(outer.Get(), IID_PPV_ARGS(outer->inner.GetAddressOf())));

  const auto second = Query<ISecond>(outer.Get());
  EXPECT_EQ(outer.Get(), Query<IUnknown>(second.Get()).Get());
  // `second` counts on the outer object, so the pair outlives this.
  outer.Reset();
  EXPECT_EQ(2, LateBound(second.Get(), L"Two"));
}

TEST_F(ObjectTest, TheFactoryKeepsNothingOfAFailedCreation) {
  void* object = &factory;
  Sample::construction_result = E_ABORT;
  EXPECT_EQ(E_ABORT, factory.CreateInstance(nullptr, IID_IFirst, &object));
  EXPECT_EQ(nullptr, object);
  // The sample is constructed this time and fails at the query, so it must be destroyed again.
  EXPECT_EQ(E_NOINTERFACE, factory.CreateInstance(nullptr, IID_IStream, &object));

  factory.LockServer(TRUE);
  EXPECT_EQ(1, ModuleLock::Count());
  factory.LockServer(FALSE);
}

}  // namespace
}  // namespace com
