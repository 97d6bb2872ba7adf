#pragma once

#include "com/object.h"

namespace com {

// A T inside an outer object. This is the unknown that the outer object holds; T's interfaces delegate to the outer.
template <class T>
class Aggregated : public Object<IUnknown> {
 public:
  explicit Aggregated(IUnknown* outer) : contained_(outer) {}

  STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
    if (AlignedId(&iid) == IID_IUnknown) return Object::QueryInterface(iid, object);
    return contained_.T::QueryInterface(iid, object);
  }

  HRESULT FinalConstruct() { return contained_.FinalConstruct(); }

 private:
  class Contained : public T {
   public:
    explicit Contained(IUnknown* outer) : outer_(outer) {}

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override { return outer_->QueryInterface(iid, object); }
    STDMETHODIMP_(ULONG) AddRef() override { return outer_->AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return outer_->Release(); }

   private:
    IUnknown* outer_;  // Not counted: it owns us.
  };

  Contained contained_;
};

// Creates Ts, plain or aggregated. A T is default-constructed, then its `HRESULT FinalConstruct()` may still refuse.
// The factory is meant to be a static object: its references only keep the module loaded.
template <class T>
class ClassFactory : public IClassFactory {
 public:
  STDMETHODIMP QueryInterface(REFIID given, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    const IID iid = AlignedId(&given);
    if (iid != IID_IUnknown && iid != IID_IClassFactory) return E_NOINTERFACE;
    *object = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
  }

  STDMETHODIMP_(ULONG) AddRef() override {
    ModuleLock::Acquire();
    return 2;
  }

  STDMETHODIMP_(ULONG) Release() override {
    ModuleLock::Release();
    return 1;
  }

  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    if (object) *object = nullptr;
    if (outer && AlignedId(&iid) != IID_IUnknown) return CLASS_E_NOAGGREGATION;
    if (!object) return E_POINTER;
    const auto finish = [&](const auto& created) {
      Check(created->FinalConstruct());
      return created->QueryInterface(iid, object);
    };
    return Catch([&] { return outer ? finish(Make<Aggregated<T>>(outer)) : finish(Make<T>()); });
  }

  STDMETHODIMP LockServer(BOOL lock) override {
    lock ? ModuleLock::Acquire() : ModuleLock::Release();
    return S_OK;
  }
};

}  // namespace com
