// A careless client. Every member of every interface that the DLL's type library describes is called on every kind of
// object that a client can reach from the root object: through its vtable with null pointers, null and empty strings,
// VARIANTs of every wrong kind and numbers with every bit set, and through IDispatch::Invoke as a careless script
// would. No call may crash or fail to return; what each one returns is not judged here.
//
// Objects are reached as a client reaches them: every object that a call hands out, directly or in a VARIANT, is kept
// if no object with the same interfaces was kept before, and walked in its turn. The stand-in server answers each
// request in full while objects are reached; then, for the careless calls, in full, with every field empty, with a
// failure, or with a mutation of the full answer.

#include <gtest/gtest.h>

#include <oleauto.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "api/api_fixture.h"
#include "careless/answers.h"
#include "support/crash_note.h"
#include "support/mutator.h"

namespace careless {
namespace {

// ---- Objects of the client's own

// An object that a client made: it implements IDispatch and, when given, one more interface, each of whose methods
// does nothing and succeeds. A sink of any kind, or an object of a kind that the library does not know.
class ClientObject {
 public:
  static com::Ptr<IUnknown> Make(const IID& iid = IID_IDispatch) {
    // The smart pointer takes the first reference.
    return com::Ptr<IUnknown>(reinterpret_cast<IUnknown*>(new ClientObject(iid)));
  }

 private:
  static constexpr size_t kSlots = 1024;

  explicit ClientObject(const IID& iid) : vtable_(Vtable()), iid_(iid) {}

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

// ---- The type library

class Walker;

// What a call passes for one parameter, and what is left to do once it has returned.
struct Argument {
  VARTYPE type = VT_UI8;
  // DispCallFunc passes V_UI8 of it, or, for VT_VARIANT, its address.
  VARIANT value = {};
  // What a pointer in `value` points at.
  alignas(16) std::array<uint64_t, 64> place = {};
  std::vector<uint64_t> large_place;
  // Takes what the call handed out and releases what it was given.
  std::function<void(Walker&)> after;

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
  virtual void Prepare(size_t value, Argument& argument, Walker& walker) const = 0;
};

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
};

std::string Narrow(std::wstring_view text) { return std::string(text.begin(), text.end()); }

// Releases a TYPEATTR or FUNCDESC when it goes.
template <class T, void (STDMETHODCALLTYPE ITypeInfo::*release)(T*)>
class Described {
 public:
  Described(ITypeInfo* info, T* described) : info_(info), described_(described) {}
  ~Described() { (info_->*release)(described_); }
  T* operator->() const { return described_; }
  T& operator*() const { return *described_; }

 private:
  ITypeInfo* info_;
  T* described_;
};

using TypeAttr = Described<TYPEATTR, &ITypeInfo::ReleaseTypeAttr>;
using FuncDesc = Described<FUNCDESC, &ITypeInfo::ReleaseFuncDesc>;

TypeAttr AttributesOf(ITypeInfo* info) {
  TYPEATTR* attributes = nullptr;
  com::Check(info->GetTypeAttr(&attributes));
  return TypeAttr(info, attributes);
}

std::unique_ptr<Parameter> MakeParameter(ITypeInfo* owner, const ELEMDESC& element);

// ---- Values of each kind of parameter

class NumberParameter : public Parameter {
 public:
  explicit NumberParameter(size_t size) : size_(size) {}
  size_t ValueCount() const override { return 2; }
  std::string Describe(size_t value) const override { return value ? "every bit set" : "0"; }
  void Prepare(size_t value, Argument& argument, Walker&) const override {
    argument.Pass(value == 0 ? 0 : size_ >= 8 ? UINT64_MAX : (uint64_t{1} << (8 * size_)) - 1);
  }

 private:
  size_t size_;
};

class TextParameter : public Parameter {
 public:
  size_t ValueCount() const override { return std::size(kTexts); }
  std::string Describe(size_t value) const override { return kTexts[value].name; }
  void Prepare(size_t value, Argument& argument, Walker&) const override {
    const auto& text = kTexts[value];
    const BSTR bstr = text.text ? SysAllocStringLen(text.text, text.length) : nullptr;
    argument.PassPointer(bstr);
    argument.after = [bstr](Walker&) { SysFreeString(bstr); };
  }

 private:
  struct Text {
    const char* name;
    const wchar_t* text;
    UINT length;
  };
  static constexpr Text kTexts[] = {
      {"\"1\"", L"1", 1},
      {"a null BSTR", nullptr, 0},
      {"an empty BSTR", L"", 0},
      {"a BSTR with a NUL inside", L"a\0b", 3},
      {"a BSTR of a lone surrogate", L"\xD800", 1},
  };
};

// Fills `value` with one of the VARIANTs that a careless client passes, made anew each time. The first is VT_EMPTY.
size_t VariantCount();
std::string DescribeVariant(size_t index);
void MakeVariant(size_t index, VARIANT& value);

class VariantParameter : public Parameter {
 public:
  size_t ValueCount() const override { return VariantCount(); }
  std::string Describe(size_t value) const override { return DescribeVariant(value); }
  void Prepare(size_t value, Argument& argument, Walker&) const override {
    argument.type = VT_VARIANT;
    MakeVariant(value, argument.value);
    argument.after = [&argument](Walker&) { VariantClear(&argument.value); };
  }
};

// A VARIANT that the library reads through a pointer.
class VariantPointerParameter : public Parameter {
 public:
  size_t ValueCount() const override { return VariantCount() + 1; }
  std::string Describe(size_t value) const override {
    return value == VariantCount() ? "a null pointer" : DescribeVariant(value);
  }
  void Prepare(size_t value, Argument& argument, Walker& walker) const override;
};

com::Ptr<IRecordInfo> RecordInfoOf(ITypeInfo* record) {
  com::Ptr<IRecordInfo> info;
  com::Check(GetRecordInfoFromTypeInfo(record, info.GetAddressOf()));
  return info;
}

// A SAFEARRAY(T) passed by value: a pointer to the array.
class ArrayParameter : public Parameter {
 public:
  ArrayParameter(VARTYPE element, com::Ptr<ITypeInfo> record) : element_(element), record_(std::move(record)) {}
  size_t ValueCount() const override { return 5; }
  std::string Describe(size_t value) const override {
    static const char* const kNames[] = {"an array of one element", "a null array", "an array of another type",
                                         "an array of two dimensions", "an empty array"};
    return kNames[value];
  }
  void Prepare(size_t value, Argument& argument, Walker&) const override {
    SAFEARRAYBOUND bounds[2] = {{value == 4 ? 0u : 1u, 0}, {2, 0}};
    const auto create = [&](UINT dimensions) {
      return record_ ? SafeArrayCreateEx(VT_RECORD, dimensions, bounds, RecordInfoOf(record_.Get()).Get())
                     : SafeArrayCreate(element_, dimensions, bounds);
    };
    SAFEARRAY* array = nullptr;
    if (value == 0 || value == 4) array = create(1);
    if (value == 2) array = SafeArrayCreate(element_ == VT_UI4 ? VT_BSTR : VT_UI4, 1, bounds);
    if (value == 3) array = create(2);
    argument.PassPointer(array);
    argument.after = [array](Walker&) { SafeArrayDestroy(array); };
  }

 private:
  VARTYPE element_;
  com::Ptr<ITypeInfo> record_;
};

// An interface pointer that the library is given.
class InterfaceParameter : public Parameter {
 public:
  explicit InterfaceParameter(const IID& iid) : iid_(iid) {}
  size_t ValueCount() const override { return 2; }
  std::string Describe(size_t value) const override { return value ? "a null pointer" : "an object"; }
  void Prepare(size_t value, Argument& argument, Walker& walker) const override;

 private:
  IID iid_;
};

// A record passed by value: by its bits when it fits a register, else by the address of a copy.
class RecordParameter : public Parameter {
 public:
  explicit RecordParameter(size_t size) : size_(size) {}
  size_t ValueCount() const override { return 1; }
  std::string Describe(size_t) const override { return "a record of zeros"; }
  void Prepare(size_t, Argument& argument, Walker&) const override {
    if (size_ == 1 || size_ == 2 || size_ == 4 || size_ == 8) return argument.Pass(0);
    argument.PassPointer(argument.Room(size_));
  }

 private:
  size_t size_;
};

// What an out parameter points at.
enum class Pointee { kPlain, kText, kVariant, kInterface, kArray, kRecord };

// A pointer to something for the library to fill, or, for an [in] pointer, to read.
class PointerParameter : public Parameter {
 public:
  PointerParameter(Pointee pointee, size_t size, com::Ptr<ITypeInfo> record)
      : pointee_(pointee), size_(size), record_(std::move(record)) {}
  size_t ValueCount() const override { return pointee_ == Pointee::kVariant ? 3 : 2; }
  std::string Describe(size_t value) const override {
    static const char* const kNames[] = {"a pointer to zeros", "a null pointer", "a VARIANT that holds a string"};
    return kNames[value];
  }
  void Prepare(size_t value, Argument& argument, Walker& walker) const override;

 private:
  Pointee pointee_;
  size_t size_;
  com::Ptr<ITypeInfo> record_;
};

// ---- The walk

class Walker {
 public:
  explicit Walker(ITypeLib* library);
  ~Walker();

  // Reaches every kind of object that can be reached from `root`, with sound calls of every member.
  void Reach(IUnknown* root);
  // Calls every member of every object reached, every careless way: through the vtable, and through IDispatch::Invoke
  // as a script would, without arguments, with one too many and with each argument of one of the kinds that a script
  // passes by mistake. The members called Dispose come last, since they end what every other object needs. Objects
  // that these calls hand out are walked too.
  void CallCarelessly();

  // Keeps the object if it is of a kind not yet seen.
  void Found(IUnknown* object);
  void Found(const VARIANT& value);

  // An object of the interface: one that was reached, or one of the client's own.
  com::Ptr<IUnknown> ObjectWith(const IID& iid);

  size_t calls() const { return calls_; }
  // How many calls returned each code.
  const std::map<HRESULT, size_t>& results() const { return results_; }
  std::vector<std::string> Unreached() const;
  size_t KindCount() const { return objects_.size(); }

 private:
  struct Reached {
    com::Ptr<IUnknown> object;
    std::vector<size_t> interfaces;  // Indexes into interfaces_.
  };

  // Each member but Dispose of each object reached, from `first` on, while the list grows.
  void ForEachMember(size_t first, const std::function<void(IUnknown*, const Interface&, const Member&)>& call);
  void CallEveryWay(IUnknown* object, const Interface& in, const Member& member);
  void Call(IUnknown* object, const Interface& in, const Member& member, size_t careless, size_t value);
  void InvokeEveryWay(IUnknown* object, const Interface& in, const Member& member);
  void Invoke(IUnknown* object, const Interface& in, const Member& member, size_t count, const std::string& given,
              const std::function<void(VARIANT&)>& make);
  // Marks the start and end of a call, for the watchdog and for a crash.
  void Starting(std::string description);
  void Ended();
  void Watch();

  std::vector<Interface> interfaces_;
  std::vector<Reached> objects_;
  std::set<std::vector<size_t>> kinds_;
  std::set<size_t> reached_interfaces_;
  size_t calls_ = 0;
  std::map<HRESULT, size_t> results_;

  // The call under way, for a crash or a hang to name.
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string current_;
  std::optional<std::chrono::steady_clock::time_point> started_;
  bool stopping_ = false;
  std::thread watchdog_;
};

std::unique_ptr<Parameter> MakeParameter(ITypeInfo* owner, const ELEMDESC& element) {
  const TYPEDESC& type = element.tdesc;

  // What a type stands for, with aliases resolved.
  struct Resolved {
    VARTYPE vt;
    com::Ptr<ITypeInfo> info;  // For records and interfaces.
    TYPEKIND kind = TKIND_MAX;
    size_t size = 0;
    IID iid = IID_NULL;
  };
  std::function<Resolved(const TYPEDESC&)> resolve = [&](const TYPEDESC& described) -> Resolved {
    if (described.vt != VT_USERDEFINED) {
      Resolved resolved{described.vt, nullptr};
      if (described.vt == VT_UNKNOWN) resolved.iid = IID_IUnknown;
      if (described.vt == VT_DISPATCH) resolved.iid = IID_IDispatch;
      return resolved;
    }
    com::Ptr<ITypeInfo> info;
    com::Check(owner->GetRefTypeInfo(described.hreftype, info.GetAddressOf()));
    const TypeAttr attributes = AttributesOf(info.Get());
    switch (attributes->typekind) {
      case TKIND_ALIAS:
        return resolve(attributes->tdescAlias);
      case TKIND_ENUM:
        return {VT_I4, nullptr};
      case TKIND_RECORD:
        return {VT_RECORD, info, TKIND_RECORD, attributes->cbSizeInstance};
      default:
        return {VT_UNKNOWN, info, attributes->typekind, 0, attributes->guid};
    }
  };
  const auto size_of = [](VARTYPE vt) -> size_t {
    switch (vt) {
      case VT_I1:
      case VT_UI1:
        return 1;
      case VT_I2:
      case VT_UI2:
      case VT_BOOL:
        return 2;
      case VT_I8:
      case VT_UI8:
      case VT_R8:
      case VT_CY:
      case VT_DATE:
        return 8;
      default:
        return 4;
    }
  };

  if (type.vt == VT_SAFEARRAY) {
    const Resolved element_type = resolve(*type.lptdesc);
    return std::make_unique<ArrayParameter>(element_type.vt,
                                            element_type.kind == TKIND_RECORD ? element_type.info : nullptr);
  }
  if (type.vt != VT_PTR) {
    const Resolved resolved = resolve(type);
    if (resolved.vt == VT_BSTR) return std::make_unique<TextParameter>();
    if (resolved.vt == VT_VARIANT) return std::make_unique<VariantParameter>();
    if (resolved.vt == VT_RECORD) return std::make_unique<RecordParameter>(resolved.size);
    if (resolved.vt == VT_UNKNOWN || resolved.vt == VT_DISPATCH)
      return std::make_unique<InterfaceParameter>(resolved.iid);
    return std::make_unique<NumberParameter>(size_of(resolved.vt));
  }

  const TYPEDESC& pointed = *type.lptdesc;
  if (pointed.vt == VT_PTR) {
    // A pointer to an interface pointer: handed out.
    return std::make_unique<PointerParameter>(Pointee::kInterface, 8, nullptr);
  }
  if (pointed.vt == VT_SAFEARRAY) return std::make_unique<PointerParameter>(Pointee::kArray, 8, nullptr);
  const Resolved resolved = resolve(pointed);
  if (resolved.vt == VT_UNKNOWN || resolved.vt == VT_DISPATCH) {
    return std::make_unique<InterfaceParameter>(resolved.iid);
  }
  switch (resolved.vt) {
    case VT_BSTR:
      return std::make_unique<PointerParameter>(Pointee::kText, 8, nullptr);
    case VT_VARIANT:
      if (element.paramdesc.wParamFlags & PARAMFLAG_FIN) return std::make_unique<VariantPointerParameter>();
      return std::make_unique<PointerParameter>(Pointee::kVariant, sizeof(VARIANT), nullptr);
    case VT_RECORD:
      return std::make_unique<PointerParameter>(Pointee::kRecord, resolved.size, resolved.info);
    default:
      return std::make_unique<PointerParameter>(Pointee::kPlain, 8, nullptr);
  }
}

std::vector<Interface> InterfacesOf(ITypeLib* library) {
  std::vector<Interface> interfaces;
  std::set<std::wstring> seen;
  for (UINT index = 0; index < library->GetTypeInfoCount(); ++index) {
    com::Ptr<ITypeInfo> info;
    com::Check(library->GetTypeInfo(index, info.GetAddressOf()));
    const TypeAttr attributes = AttributesOf(info.Get());
    const bool dual = attributes->typekind == TKIND_DISPATCH && (attributes->wTypeFlags & TYPEFLAG_FDUAL);
    if (dual) {
      // The vtable half of a dual interface.
      HREFTYPE vtable_half = 0;
      com::Check(info->GetRefTypeOfImplType(-1, &vtable_half));
      com::Ptr<ITypeInfo> half;
      com::Check(info->GetRefTypeInfo(vtable_half, half.GetAddressOf()));
      info = half;
    } else if (attributes->typekind != TKIND_INTERFACE) {
      continue;
    }
    const TypeAttr described = AttributesOf(info.Get());
    BSTR name = nullptr;
    com::Check(info->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr));
    const com::Bstr interface_name(name ? std::wstring_view(name) : L"");
    SysFreeString(name);
    if (!seen.insert(std::wstring(interface_name.view())).second) continue;

    Interface& in = interfaces.emplace_back(Interface{described->guid, Narrow(interface_name.view()), dual, {}});
    for (UINT function = 0; function < described->cFuncs; ++function) {
      FUNCDESC* raw = nullptr;
      com::Check(info->GetFuncDesc(function, &raw));
      const FuncDesc description(info.Get(), raw);
      BSTR member_name = nullptr;
      com::Check(info->GetDocumentation(description->memid, &member_name, nullptr, nullptr, nullptr));
      const com::Bstr owned_name(member_name ? std::wstring_view(member_name) : L"");
      SysFreeString(member_name);
      const char* prefix = description->invkind == INVOKE_PROPERTYGET      ? "get_"
                           : description->invkind == INVOKE_PROPERTYPUT    ? "put_"
                           : description->invkind == INVOKE_PROPERTYPUTREF ? "putref_"
                                                                           : "";
      Member& member = in.members.emplace_back();
      member.name = prefix + Narrow(owned_name.view());
      member.vtable_offset = description->oVft;
      member.id = description->memid;
      member.kind = description->invkind;
      for (SHORT parameter = 0; parameter < description->cParams; ++parameter) {
        const ELEMDESC& element = description->lprgelemdescParam[parameter];
        member.parameters.push_back(MakeParameter(info.Get(), element));
        if (!(element.paramdesc.wParamFlags & PARAMFLAG_FRETVAL)) ++member.script_arguments;
      }
    }
  }
  return interfaces;
}

void InterfaceParameter::Prepare(size_t value, Argument& argument, Walker& walker) const {
  if (value != 0) return argument.PassPointer(nullptr);
  com::Ptr<IUnknown> object = walker.ObjectWith(iid_);
  void* typed = nullptr;
  com::Check(object->QueryInterface(iid_, &typed));
  argument.PassPointer(typed);
  argument.after = [typed](Walker&) { static_cast<IUnknown*>(typed)->Release(); };
}

void VariantPointerParameter::Prepare(size_t value, Argument& argument, Walker&) const {
  if (value == VariantCount()) return argument.PassPointer(nullptr);
  auto* variant = static_cast<VARIANT*>(argument.Room(sizeof(VARIANT)));
  MakeVariant(value, *variant);
  argument.PassPointer(variant);
  argument.after = [variant](Walker& walker) {
    walker.Found(*variant);
    VariantClear(variant);
  };
}

void PointerParameter::Prepare(size_t value, Argument& argument, Walker&) const {
  if (value == 1) return argument.PassPointer(nullptr);
  void* place = argument.Room(size_);
  argument.PassPointer(place);
  switch (pointee_) {
    case Pointee::kPlain:
      break;
    case Pointee::kText:
      argument.after = [place](Walker&) { SysFreeString(*static_cast<BSTR*>(place)); };
      break;
    case Pointee::kVariant: {
      auto* variant = static_cast<VARIANT*>(place);
      if (value == 2) {
        variant->vt = VT_BSTR;
        variant->bstrVal = SysAllocString(L"left from before");
      }
      argument.after = [variant](Walker& walker) {
        walker.Found(*variant);
        VariantClear(variant);
      };
      break;
    }
    case Pointee::kInterface:
      argument.after = [place](Walker& walker) {
        auto* object = *static_cast<IUnknown**>(place);
        if (!object) return;
        walker.Found(object);
        object->Release();
      };
      break;
    case Pointee::kArray:
      argument.after = [place](Walker& walker) {
        SAFEARRAY* array = *static_cast<SAFEARRAY**>(place);
        if (!array) return;
        VARTYPE type = VT_EMPTY;
        if (SUCCEEDED(SafeArrayGetVartype(array, &type))) {
          VARIANT wrapped = {};
          wrapped.vt = VT_ARRAY | type;
          wrapped.parray = array;
          walker.Found(wrapped);
        }
        SafeArrayDestroy(array);
      };
      break;
    case Pointee::kRecord: {
      com::Ptr<IRecordInfo> info = RecordInfoOf(record_.Get());
      argument.after = [info, place](Walker&) { info->RecordClear(place); };
      break;
    }
  }
}

// ---- The VARIANTs of a careless client

// An array of `type` with the given bounds. Elements of VT_BSTR are left null; those of VT_VARIANT, VT_EMPTY.
SAFEARRAY* ArrayOf(VARTYPE type, std::initializer_list<ULONG> counts) {
  std::vector<SAFEARRAYBOUND> bounds;
  for (const ULONG count : counts) bounds.push_back({count, 0});
  return SafeArrayCreate(type, static_cast<UINT>(bounds.size()), bounds.data());
}

struct VariantMaker {
  std::string name;
  std::function<void(VARIANT&)> make;
};

const std::vector<VariantMaker>& VariantMakers() {
  static const std::vector<VariantMaker> makers = [] {
    std::vector<VariantMaker> makers = {
        {"VT_EMPTY", [](VARIANT& v) { v.vt = VT_EMPTY; }},
        {"VT_NULL", [](VARIANT& v) { v.vt = VT_NULL; }},
        {"VT_I4", [](VARIANT& v) { v.vt = VT_I4, v.lVal = -7; }},
        {"VT_UI8", [](VARIANT& v) { v.vt = VT_UI8, v.ullVal = UINT64_MAX; }},
        {"VT_R8", [](VARIANT& v) { v.vt = VT_R8, v.dblVal = 1.5; }},
        {"VT_BOOL", [](VARIANT& v) { v.vt = VT_BOOL, v.boolVal = VARIANT_TRUE; }},
        {"VT_BSTR null", [](VARIANT& v) { v.vt = VT_BSTR, v.bstrVal = nullptr; }},
        {"VT_BSTR", [](VARIANT& v) { v.vt = VT_BSTR, v.bstrVal = SysAllocString(L"1"); }},
        {"VT_DISPATCH null", [](VARIANT& v) { v.vt = VT_DISPATCH, v.pdispVal = nullptr; }},
        {"VT_DISPATCH of the client's",
         [](VARIANT& v) {
           v.vt = VT_DISPATCH;
           com::Check(ClientObject::Make()->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&v.pdispVal)));
         }},
        {"VT_UNKNOWN of the client's",
         [](VARIANT& v) { v.vt = VT_UNKNOWN, v.punkVal = ClientObject::Make().Detach(); }},
        {"VT_BYREF|VT_I4",
         [](VARIANT& v) {
           static LONG number = 3;
           v.vt = VT_BYREF | VT_I4, v.plVal = &number;
         }},
        {"VT_BYREF|VT_VARIANT",
         [](VARIANT& v) {
           static VARIANT inner = {};
           inner.vt = VT_UI4, inner.ulVal = 9;
           v.vt = VT_BYREF | VT_VARIANT, v.pvarVal = &inner;
         }},
        {"VT_BYREF|VT_ARRAY|VT_UI1",
         [](VARIANT& v) {
           static SAFEARRAY* array = ArrayOf(VT_UI1, {2});
           v.vt = VT_BYREF | VT_ARRAY | VT_UI1, v.pparray = &array;
         }},
        {"an array of a million rows of nothing",
         [](VARIANT& v) {
           v.vt = VT_ARRAY | VT_UI1, v.parray = ArrayOf(VT_UI1, {0, 1000000});
         }},
    };
    for (const VARTYPE type : {VT_UI1, VT_I4, VT_UI4, VT_UI8, VT_BSTR, VT_VARIANT, VT_DISPATCH}) {
      std::ostringstream tag;
      tag << "VT_ARRAY of vt " << type;
      const std::string name = tag.str();
      const VARTYPE other = type == VT_UI4 ? VT_UI1 : VT_UI4;
      makers.push_back({name + ", null", [=](VARIANT& v) { v.vt = VT_ARRAY | type, v.parray = nullptr; }});
      makers.push_back({name + ", empty", [=](VARIANT& v) { v.vt = VT_ARRAY | type, v.parray = ArrayOf(type, {0}); }});
      makers.push_back(
          {name + ", two elements", [=](VARIANT& v) { v.vt = VT_ARRAY | type, v.parray = ArrayOf(type, {2}); }});
      makers.push_back({name + ", two dimensions", [=](VARIANT& v) {
                          v.vt = VT_ARRAY | type, v.parray = ArrayOf(type, {2, 2});
                        }});
      makers.push_back({name + ", holding vt " + std::to_string(other),
                        [=](VARIANT& v) { v.vt = VT_ARRAY | type, v.parray = ArrayOf(other, {4}); }});
    }
    makers.push_back({"VT_ARRAY|VT_VARIANT of the client's objects", [](VARIANT& v) {
                        v.vt = VT_ARRAY | VT_VARIANT, v.parray = ArrayOf(VT_VARIANT, {2});
                        auto* elements = static_cast<VARIANT*>(v.parray->pvData);
                        elements[0].vt = VT_UNKNOWN, elements[0].punkVal = ClientObject::Make().Detach();
                        elements[1].vt = VT_DISPATCH, elements[1].pdispVal = nullptr;
                      }});
    return makers;
  }();
  return makers;
}

size_t VariantCount() { return VariantMakers().size(); }
std::string DescribeVariant(size_t index) { return VariantMakers()[index].name; }
void MakeVariant(size_t index, VARIANT& value) {
  value = {};
  VariantMakers()[index].make(value);
}

// ---- The walk

Walker::Walker(ITypeLib* library) : interfaces_(InterfacesOf(library)) {
  watchdog_ = std::thread([this] { Watch(); });
  DescribeCrashesWith([this] { return current_; });
}

Walker::~Walker() {
  DescribeCrashesWith(nullptr);
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  watchdog_.join();
}

// Names the call that has not returned in time, since a test that runs out of time says nothing of where it was.
void Walker::Watch() {
  constexpr auto kLongestCall = std::chrono::seconds(20);
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (started_ && std::chrono::steady_clock::now() - *started_ > kLongestCall) {
      std::fprintf(stderr, "This call has not returned: %s\n", current_.c_str());
      std::abort();
    }
    changed_.wait_for(lock, std::chrono::seconds(1));
  }
}

void Walker::ForEachMember(size_t first, const std::function<void(IUnknown*, const Interface&, const Member&)>& call) {
  for (size_t next = first; next < objects_.size(); ++next) {
    // A copy: the list grows while the object is walked.
    const Reached reached = objects_[next];
    for (const size_t index : reached.interfaces) {
      for (const Member& member : interfaces_[index].members) {
        if (member.name != "Dispose") call(reached.object.Get(), interfaces_[index], member);
      }
    }
  }
}

void Walker::Reach(IUnknown* root) {
  Found(root);
  ForEachMember(
      0, [&](IUnknown* object, const Interface& in, const Member& member) { Call(object, in, member, SIZE_MAX, 0); });
}

void Walker::CallCarelessly() {
  const auto every_way = [&](IUnknown* object, const Interface& in, const Member& member) {
    CallEveryWay(object, in, member);
  };
  const size_t reached = objects_.size();
  ForEachMember(0, every_way);
  // What only careless calls handed out has yet to be reached.
  ForEachMember(reached, [&](IUnknown* object, const Interface& in, const Member& member) {
    Call(object, in, member, SIZE_MAX, 0);
  });
  for (const Reached& object : objects_) {
    for (const size_t index : object.interfaces) {
      for (const Member& member : interfaces_[index].members) {
        if (member.name == "Dispose") CallEveryWay(object.object.Get(), interfaces_[index], member);
      }
    }
  }
}

void Walker::CallEveryWay(IUnknown* object, const Interface& in, const Member& member) {
  Call(object, in, member, SIZE_MAX, 0);
  for (size_t careless = 0; careless < member.parameters.size(); ++careless) {
    for (size_t value = 1; value < member.parameters[careless]->ValueCount(); ++value) {
      Call(object, in, member, careless, value);
    }
  }
  InvokeEveryWay(object, in, member);
}

void Walker::Call(IUnknown* object, const Interface& in, const Member& member, size_t careless, size_t value) {
  com::Ptr<IUnknown> typed;
  ASSERT_EQ(S_OK, object->QueryInterface(in.iid, reinterpret_cast<void**>(typed.GetAddressOf())));

  std::vector<std::unique_ptr<Argument>> arguments;
  std::vector<VARTYPE> types;
  std::vector<VARIANT*> values;
  for (size_t i = 0; i < member.parameters.size(); ++i) {
    arguments.push_back(std::make_unique<Argument>());
    member.parameters[i]->Prepare(i == careless ? value : 0, *arguments.back(), *this);
    types.push_back(arguments.back()->type);
    values.push_back(&arguments.back()->value);
  }
  std::string description = in.name + "." + member.name;
  if (careless != SIZE_MAX) {
    description +=
        " with parameter " + std::to_string(careless + 1) + " " + member.parameters[careless]->Describe(value);
  }
  Starting(description);
  VARIANT result = {};
  const HRESULT dispatched = DispCallFunc(typed.Get(), member.vtable_offset, CC_STDCALL, VT_ERROR,
                                          static_cast<UINT>(values.size()), types.data(), values.data(), &result);
  Ended();
  EXPECT_EQ(S_OK, dispatched) << description;
  ++calls_;
  ++results_[result.scode];
  for (const auto& argument : arguments) {
    if (argument->after) argument->after(*this);
  }
}

void Walker::Starting(std::string description) {
  std::lock_guard lock(mutex_);
  current_ = std::move(description);
  started_ = std::chrono::steady_clock::now();
}

void Walker::Ended() {
  std::lock_guard lock(mutex_);
  started_.reset();
}

void Walker::InvokeEveryWay(IUnknown* object, const Interface& in, const Member& member) {
  if (!in.dual) return;
  const auto by_reference = [](VARIANT& value) {
    // Where a script's engine would have its own variable.
    auto* variable = new VARIANT{};
    value.vt = VT_BYREF | VT_VARIANT;
    value.pvarVal = variable;
  };
  std::vector<std::pair<std::string, std::function<void(VARIANT&)>>> kinds = {{"VT_BYREF|VT_VARIANT", by_reference}};
  for (const char* name : {"VT_EMPTY", "VT_NULL", "VT_I4", "VT_BSTR null", "VT_BSTR", "VT_DISPATCH null",
                           "VT_ARRAY of vt 12, null", "VT_ARRAY of vt 17, two dimensions"}) {
    const auto& makers = VariantMakers();
    const auto maker = std::ranges::find(makers, std::string(name), &VariantMaker::name);
    ASSERT_NE(makers.end(), maker) << name;
    kinds.emplace_back(name, maker->make);
  }
  Invoke(object, in, member, 0, "no arguments", nullptr);
  Invoke(object, in, member, member.script_arguments + 1, "one argument too many", kinds[1].second);
  for (const auto& [name, make] : kinds) Invoke(object, in, member, member.script_arguments, name, make);
}

void Walker::Invoke(IUnknown* object, const Interface& in, const Member& member, size_t count, const std::string& given,
                    const std::function<void(VARIANT&)>& make) {
  com::Ptr<IDispatch> dispatch;
  ASSERT_EQ(S_OK, object->QueryInterface(in.iid, reinterpret_cast<void**>(dispatch.GetAddressOf())));
  std::vector<VARIANT> arguments(count);
  for (VARIANT& argument : arguments) make(argument);
  DISPID put = DISPID_PROPERTYPUT;
  const bool is_put = member.kind == INVOKE_PROPERTYPUT || member.kind == INVOKE_PROPERTYPUTREF;
  DISPPARAMS parameters = {arguments.data(), is_put ? &put : nullptr, static_cast<UINT>(count), is_put ? 1u : 0u};
  const WORD flags = member.kind == INVOKE_FUNC ? DISPATCH_METHOD : static_cast<WORD>(member.kind);

  Starting(in.name + "." + member.name + " through IDispatch, with " + given);
  VARIANT result = {};
  EXCEPINFO exception = {};
  UINT bad_argument = 0;
  const HRESULT hr = dispatch->Invoke(member.id, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, &result, &exception,
                                      &bad_argument);
  Ended();
  ++calls_;
  ++results_[hr];

  Found(result);
  VariantClear(&result);
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
  for (VARIANT& argument : arguments) {
    if (argument.vt == (VT_BYREF | VT_VARIANT)) {
      Found(*argument.pvarVal);
      VariantClear(argument.pvarVal);
      delete argument.pvarVal;
    } else {
      VariantClear(&argument);
    }
  }
}

void Walker::Found(IUnknown* object) {
  if (!object) return;
  std::vector<size_t> interfaces;
  for (size_t index = 0; index < interfaces_.size(); ++index) {
    com::Ptr<IUnknown> typed;
    if (object->QueryInterface(interfaces_[index].iid, reinterpret_cast<void**>(typed.GetAddressOf())) == S_OK &&
        typed) {
      interfaces.push_back(index);
    }
  }
  if (interfaces.empty() || !kinds_.insert(interfaces).second) return;
  reached_interfaces_.insert(interfaces.begin(), interfaces.end());
  objects_.push_back({object, std::move(interfaces)});
}

void Walker::Found(const VARIANT& value) {
  const VARTYPE type = value.vt & VT_TYPEMASK;
  if (value.vt == VT_DISPATCH || value.vt == VT_UNKNOWN) return Found(value.punkVal);
  if (!(value.vt & VT_ARRAY) || (value.vt & VT_BYREF) || !value.parray || SafeArrayGetDim(value.parray) != 1) return;
  const size_t count = std::min<size_t>(value.parray->rgsabound[0].cElements, 4);
  for (size_t i = 0; i < count; ++i) {
    if (type == VT_VARIANT) Found(static_cast<const VARIANT*>(value.parray->pvData)[i]);
    if (type == VT_DISPATCH || type == VT_UNKNOWN) Found(static_cast<IUnknown* const*>(value.parray->pvData)[i]);
  }
}

com::Ptr<IUnknown> Walker::ObjectWith(const IID& iid) {
  for (const Reached& reached : objects_) {
    com::Ptr<IUnknown> typed;
    if (reached.object->QueryInterface(iid, reinterpret_cast<void**>(typed.GetAddressOf())) == S_OK) {
      return reached.object;
    }
  }
  return ClientObject::Make(iid);
}

std::vector<std::string> Walker::Unreached() const {
  std::vector<std::string> names;
  for (size_t index = 0; index < interfaces_.size(); ++index) {
    if (!reached_interfaces_.contains(index)) names.push_back(interfaces_[index].name);
  }
  return names;
}

// ---- The tests

enum class Answering { kFull, kEmpty, kFailure, kMutated };

class CarelessClientTest : public ApiTest, public testing::WithParamInterface<Answering> {
 protected:
  CarelessClientTest() {
    // Made here, where a failed expectation of the sample's own checks is reported.
    FullPayload(0);
    server.OnOtherRequests([this](const stand_in::Request& request) {
      switch (answering.load()) {
        case Answering::kFull:
          return request.Reply(FullPayload(request.command));
        case Answering::kEmpty:
          return request.Reply(EmptyPayload(request.command));
        case Answering::kFailure:
          return request.Fail(HXAPI_SERVER_INVALID_TARGET, L"The stand-in server refuses everything");
        case Answering::kMutated: {
          // What a broken server might say: often unreadable, sometimes readable but strange.
          fuzz::Random random(fuzz::CaseSeed(1, request.command, request.target, mutated++));
          return request.Reply(Bytes(fuzz::Mutate(FullPayload(request.command), random)));
        }
      }
    });
  }

  // Objects are reached with full answers, whatever the answers to the careless calls.
  std::atomic<Answering> answering = Answering::kFull;
  std::atomic<uint64_t> mutated = 0;
};

com::Ptr<ITypeLib> LibraryTypes() {
  com::Ptr<ITypeLib> library;
  com::Check(LoadTypeLibEx(LibraryPath().c_str(), REGKIND_NONE, library.GetAddressOf()));
  return library;
}

TEST_P(CarelessClientTest, EveryMemberOfEveryObjectSurvivesCarelessArguments) {
  const auto library = LibraryTypes();
  Walker walker(library.Get());
  walker.Reach(root.Get());
  answering = GetParam();
  walker.CallCarelessly();

  std::string unreached;
  for (const std::string& name : walker.Unreached()) unreached += " " + name;
  std::printf("%zu calls on %zu kinds of object; no object had:%s\n", walker.calls(), walker.KindCount(),
              unreached.c_str());
  for (const auto& [result, count] : walker.results()) std::printf("  0x%08lX: %zu\n", result, count);
}

std::string NameOf(const testing::TestParamInfo<Answering>& info) {
  const char* const kNames[] = {"Full", "Empty", "Failure", "Mutated"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Answers, CarelessClientTest,
                         testing::Values(Answering::kFull, Answering::kEmpty, Answering::kFailure, Answering::kMutated),
                         NameOf);

}  // namespace
}  // namespace careless
