#include "careless/client_object.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace careless {
namespace {

class ClientObject {
 public:
  ClientObject(std::vector<IID> interfaces, std::function<void(IUnknown*)> keep)
      : vtable_(keep ? Vtable<&Keep>() : Vtable<&Succeed>()),
        interfaces_(std::move(interfaces)),
        keep_(std::move(keep)) {}

 private:
  static constexpr size_t kSlots = 1024;

  static HRESULT STDMETHODCALLTYPE QueryInterface(ClientObject* self, const IID& iid, void** out) {
    if (!out) return E_POINTER;
    if (iid != IID_IUnknown && iid != IID_IDispatch &&
        std::find(self->interfaces_.begin(), self->interfaces_.end(), iid) == self->interfaces_.end()) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    AddRef(self);
    *out = self;
    return S_OK;
  }
  static ULONG STDMETHODCALLTYPE AddRef(ClientObject* self) { return ++self->references_; }
  static ULONG STDMETHODCALLTYPE Release(ClientObject* self) {
    const ULONG left = --self->references_;
    if (left == 0) delete self;
    return left;
  }
  static HRESULT STDMETHODCALLTYPE GetTypeInfoCount(ClientObject*, UINT* count) {
    if (count) *count = 0;
    return S_OK;
  }
  static HRESULT STDMETHODCALLTYPE NoTypeInfo(ClientObject*) { return E_NOTIMPL; }
  static HRESULT STDMETHODCALLTYPE NoMember(ClientObject*) { return DISP_E_MEMBERNOTFOUND; }
  // Any other method, whatever its arguments: the caller cleans up after a call.
  static HRESULT STDMETHODCALLTYPE Succeed(ClientObject*) { return S_OK; }
  // Any method of a sink.
  static HRESULT STDMETHODCALLTYPE Keep(ClientObject* self, IUnknown* event) {
    self->keep_(event);
    return S_OK;
  }

  template <auto method>
  static void* const* Vtable() {
    static const auto vtable = [] {
      static std::array<void*, kSlots> slots;
      slots.fill(reinterpret_cast<void*>(method));
      slots[0] = reinterpret_cast<void*>(&QueryInterface);
      slots[1] = reinterpret_cast<void*>(&AddRef);
      slots[2] = reinterpret_cast<void*>(&Release);
      slots[3] = reinterpret_cast<void*>(&GetTypeInfoCount);
      slots[4] = reinterpret_cast<void*>(&NoTypeInfo);
      slots[5] = reinterpret_cast<void*>(&NoMember);
      slots[6] = reinterpret_cast<void*>(&NoMember);
      return slots.data();
    }();
    return vtable;
  }

  void* const* vtable_;  // First, where COM looks for it.
  const std::vector<IID> interfaces_;
  const std::function<void(IUnknown*)> keep_;
  std::atomic<ULONG> references_ = 0;
};

}  // namespace

com::Ptr<IUnknown> MakeClientObject(const IID& iid) {
  // The smart pointer takes the first reference.
  return com::Ptr<IUnknown>(reinterpret_cast<IUnknown*>(new ClientObject({iid}, nullptr)));
}

com::Ptr<IUnknown> MakeKeepingSink(std::vector<IID> interfaces, std::function<void(IUnknown* event)> keep) {
  return com::Ptr<IUnknown>(reinterpret_cast<IUnknown*>(new ClientObject(std::move(interfaces), std::move(keep))));
}

}  // namespace careless
