// The values that a careless client passes for each kind of parameter that the type library describes.
#pragma once

#include <ole2.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/ptr.h"

namespace careless {

// What the values need of the walk that uses them.
class Finder {
 public:
  // Takes note of an object that a call handed out.
  virtual void Found(IUnknown* object) = 0;
  virtual void Found(const VARIANT& value) = 0;
  // An object of the interface: one that the walk has reached, or one of the client's own.
  virtual com::Ptr<IUnknown> ObjectWith(const IID& iid) = 0;

 protected:
  ~Finder() = default;
};

// What a call passes for one parameter, and what is left to do once it has returned.
struct Argument {
  VARTYPE type = VT_UI8;
  // DispCallFunc passes V_UI8 of it, or, for VT_VARIANT, its address.
  VARIANT value = {};
  // What a pointer in `value` points at.
  alignas(16) std::array<uint64_t, 64> place = {};
  std::vector<uint64_t> large_place;
  // Takes what the call handed out and releases what it was given.
  std::function<void(Finder&)> after;

  void Pass(uint64_t bits) {
    value.vt = VT_UI8;
    value.ullVal = bits;
  }
  void PassPointer(std::nullptr_t) { Pass(0); }
  template <class T>
  void PassPointer(T* pointer) {
    Pass(reinterpret_cast<uintptr_t>(pointer));
  }
  // Zeroed room for `size` bytes.
  void* Room(size_t size) {
    if (size <= sizeof place) return place.data();
    large_place.assign((size + 7) / 8, 0);
    return large_place.data();
  }
};

// One parameter of a member. Its value 0 is a sound one; the others are careless.
class Parameter {
 public:
  virtual ~Parameter() = default;
  virtual size_t ValueCount() const = 0;
  virtual std::string Describe(size_t value) const = 0;
  virtual void Prepare(size_t value, Argument& argument, Finder& finder) const = 0;
  // The interface of the object that the library is given, if it is given one.
  virtual const IID* Given() const { return nullptr; }
};

// The parameter of the member `owner` describes, from its description.
std::unique_ptr<Parameter> MakeParameter(ITypeInfo* owner, const ELEMDESC& element);

// The VARIANTs that a careless client passes. Each is made anew by `make`, into a VARIANT of zeros; the first is
// VT_EMPTY.
struct CarelessVariant {
  std::string name;
  std::function<void(VARIANT&)> make;
  // A script's engine passes it too, for an argument of any type.
  bool from_scripts = false;
};
const std::vector<CarelessVariant>& CarelessVariants();

}  // namespace careless
