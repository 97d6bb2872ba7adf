// The interfaces and members that a type library describes.
#pragma once

#include <ole2.h>

#include <memory>
#include <string>
#include <vector>

#include "careless/parameters.h"

namespace careless {

// A member of an interface, called through the vtable or, for a dual interface, through IDispatch.
struct Member {
  std::string name;
  SHORT vtable_offset = 0;
  std::vector<std::unique_ptr<Parameter>> parameters;
  // For late binding.
  MEMBERID id = 0;
  INVOKEKIND kind = INVOKE_FUNC;
  size_t script_arguments = 0;  // The parameters but the one that IDispatch::Invoke returns.
};

struct Interface {
  IID iid;
  std::string name;
  bool dual = false;
  std::vector<Member> members;
  // A sink, which the client implements for the library to call: each member is a method On... of one interface
  // pointer, the event.
  bool sink = false;
};

// Every interface of the library that has a vtable, each once. Throws com::Error.
std::vector<Interface> InterfacesOf(ITypeLib* library);

// Releases a TYPEATTR or FUNCDESC when it goes.
template <class T, void (STDMETHODCALLTYPE ITypeInfo::*release)(T*)>
class Described {
 public:
  Described(ITypeInfo* info, T* described) : info_(info), described_(described) {}
  Described(const Described&) = delete;
  Described& operator=(const Described&) = delete;
  ~Described() { (info_->*release)(described_); }
  T* operator->() const { return described_; }
  T& operator*() const { return *described_; }

 private:
  ITypeInfo* info_;
  T* described_;
};

using TypeAttr = Described<TYPEATTR, &ITypeInfo::ReleaseTypeAttr>;
using FuncDesc = Described<FUNCDESC, &ITypeInfo::ReleaseFuncDesc>;

// Throws com::Error.
TypeAttr AttributesOf(ITypeInfo* info);

}  // namespace careless
