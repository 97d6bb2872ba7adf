#include "careless/client_object.h"

#include <array>
#include <atomic>

namespace careless {
namespace {

class ClientObject {
 public:
  explicit ClientObject(const IID& iid) : vtable_(Vtable()), iid_(iid) {}

 private:
  static constexpr size_t kSlots = 1024;

  static HRESULT STDMETHODCALLTYPE QueryInterface(ClientObject* self, const IID& iid, void** out) {
    if (!out) return E_POINTER;
    if (iid != IID_IUnknown && iid != IID_IDispatch && iid != self->iid_) {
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

  static void* const* Vtable() {
    static const auto vtable = [] {
      static std::array<void*, kSlots> slots;
      slots.fill(reinterpret_cast<void*>(&Succeed));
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
  const IID iid_;
  std::atomic<ULONG> references_ = 0;
};

}  // namespace

com::Ptr<IUnknown> MakeClientObject(const IID& iid) {
  // The smart pointer takes the first reference.
  return com::Ptr<IUnknown>(reinterpret_cast<IUnknown*>(new ClientObject(iid)));
}

}  // namespace careless
