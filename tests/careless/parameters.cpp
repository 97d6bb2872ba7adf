#include "careless/parameters.h"

#include <oleauto.h>

#include <initializer_list>
#include <sstream>
#include <string>

#include "careless/client_object.h"
#include "careless/type_library.h"

namespace careless {
namespace {

// An array of `type` with the given bounds. Elements of VT_BSTR are left null; those of VT_VARIANT, VT_EMPTY.
SAFEARRAY* ArrayOf(VARTYPE type, std::initializer_list<ULONG> counts) {
  std::vector<SAFEARRAYBOUND> bounds;
  for (const ULONG count : counts) bounds.push_back({count, 0});
  return SafeArrayCreate(type, static_cast<UINT>(bounds.size()), bounds.data());
}

// ---- Values of each kind of parameter

class NumberParameter : public Parameter {
 public:
  explicit NumberParameter(size_t size) : size_(size) {}
  size_t ValueCount() const override { return 2; }
  std::string Describe(size_t value) const override { return value ? "every bit set" : "0"; }
  void Prepare(size_t value, Argument& argument, Finder&) const override {
    argument.Pass(value == 0 ? 0 : size_ >= 8 ? UINT64_MAX : (uint64_t{1} << (8 * size_)) - 1);
  }

 private:
  size_t size_;
};

class TextParameter : public Parameter {
 public:
  size_t ValueCount() const override { return std::size(kTexts); }
  std::string Describe(size_t value) const override { return kTexts[value].name; }
  void Prepare(size_t value, Argument& argument, Finder&) const override {
    const auto& text = kTexts[value];
    const BSTR bstr = text.text ? SysAllocStringLen(text.text, text.length) : nullptr;
    argument.PassPointer(bstr);
    argument.after = [bstr](Finder&) { SysFreeString(bstr); };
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

size_t VariantCount() { return CarelessVariants().size(); }
std::string DescribeVariant(size_t index) { return CarelessVariants()[index].name; }
void MakeVariant(size_t index, VARIANT& value) {
  value = {};
  CarelessVariants()[index].make(value);
}

class VariantParameter : public Parameter {
 public:
  size_t ValueCount() const override { return VariantCount(); }
  std::string Describe(size_t value) const override { return DescribeVariant(value); }
  void Prepare(size_t value, Argument& argument, Finder&) const override {
    argument.type = VT_VARIANT;
    MakeVariant(value, argument.value);
    argument.after = [&argument](Finder&) { VariantClear(&argument.value); };
  }
};

// A VARIANT that the library reads through a pointer.
class VariantPointerParameter : public Parameter {
 public:
  size_t ValueCount() const override { return VariantCount() + 1; }
  std::string Describe(size_t value) const override {
    return value == VariantCount() ? "a null pointer" : DescribeVariant(value);
  }
  void Prepare(size_t value, Argument& argument, Finder& finder) const override;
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
  void Prepare(size_t value, Argument& argument, Finder&) const override {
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
    argument.after = [array](Finder&) { SafeArrayDestroy(array); };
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
  void Prepare(size_t value, Argument& argument, Finder& finder) const override;
  const IID* Given() const override { return &iid_; }

 private:
  IID iid_;
};

// A record passed by value: by its bits when it fits a register, else by the address of a copy.
class RecordParameter : public Parameter {
 public:
  explicit RecordParameter(size_t size) : size_(size) {}
  size_t ValueCount() const override { return 1; }
  std::string Describe(size_t) const override { return "a record of zeros"; }
  void Prepare(size_t, Argument& argument, Finder&) const override {
    if (size_ == 1 || size_ == 2 || size_ == 4 || size_ == 8) return argument.Pass(0);
    argument.PassPointer(argument.Room(size_));
  }

 private:
  size_t size_;
};

// What an out parameter points at.
enum class Pointee { kPlain, kText, kVariant, kInterface, kArray, kRecord };

// A pointer to something for the library to fill.
class PointerParameter : public Parameter {
 public:
  PointerParameter(Pointee pointee, size_t size, com::Ptr<ITypeInfo> record)
      : pointee_(pointee), size_(size), record_(std::move(record)) {}
  size_t ValueCount() const override { return pointee_ == Pointee::kVariant ? 3 : 2; }
  std::string Describe(size_t value) const override {
    static const char* const kNames[] = {"a pointer to zeros", "a null pointer", "a VARIANT that holds a string"};
    return kNames[value];
  }
  void Prepare(size_t value, Argument& argument, Finder& finder) const override;

 private:
  Pointee pointee_;
  size_t size_;
  com::Ptr<ITypeInfo> record_;
};

void InterfaceParameter::Prepare(size_t value, Argument& argument, Finder& finder) const {
  if (value != 0) return argument.PassPointer(nullptr);
  com::Ptr<IUnknown> object = finder.ObjectWith(iid_);
  void* typed = nullptr;
  com::Check(object->QueryInterface(iid_, &typed));
  argument.PassPointer(typed);
  argument.after = [typed](Finder&) { static_cast<IUnknown*>(typed)->Release(); };
}

void VariantPointerParameter::Prepare(size_t value, Argument& argument, Finder&) const {
  if (value == VariantCount()) return argument.PassPointer(nullptr);
  auto* variant = static_cast<VARIANT*>(argument.Room(sizeof(VARIANT)));
  MakeVariant(value, *variant);
  argument.PassPointer(variant);
  argument.after = [variant](Finder& finder) {
    finder.Found(*variant);
    VariantClear(variant);
  };
}

void PointerParameter::Prepare(size_t value, Argument& argument, Finder&) const {
  if (value == 1) return argument.PassPointer(nullptr);
  void* place = argument.Room(size_);
  argument.PassPointer(place);
  switch (pointee_) {
    case Pointee::kPlain:
      break;
    case Pointee::kText:
      argument.after = [place](Finder&) { SysFreeString(*static_cast<BSTR*>(place)); };
      break;
    case Pointee::kVariant: {
      auto* variant = static_cast<VARIANT*>(place);
      if (value == 2) {
        variant->vt = VT_BSTR;
        variant->bstrVal = SysAllocString(L"left from before");
      }
      argument.after = [variant](Finder& finder) {
        finder.Found(*variant);
        VariantClear(variant);
      };
      break;
    }
    case Pointee::kInterface:
      argument.after = [place](Finder& finder) {
        auto* object = *static_cast<IUnknown**>(place);
        if (!object) return;
        finder.Found(object);
        object->Release();
      };
      break;
    case Pointee::kArray:
      argument.after = [place](Finder& finder) {
        SAFEARRAY* array = *static_cast<SAFEARRAY**>(place);
        if (!array) return;
        VARTYPE type = VT_EMPTY;
        if (SUCCEEDED(SafeArrayGetVartype(array, &type))) {
          VARIANT wrapped = {};
          wrapped.vt = VT_ARRAY | type;
          wrapped.parray = array;
          finder.Found(wrapped);
        }
        SafeArrayDestroy(array);
      };
      break;
    case Pointee::kRecord: {
      com::Ptr<IRecordInfo> info = RecordInfoOf(record_.Get());
      argument.after = [info, place](Finder&) { info->RecordClear(place); };
      break;
    }
  }
}

}  // namespace

const std::vector<CarelessVariant>& CarelessVariants() {
  static const std::vector<CarelessVariant> makers = [] {
    std::vector<CarelessVariant> makers = {
        {"VT_EMPTY", [](VARIANT& v) { v.vt = VT_EMPTY; }, true},
        {"VT_NULL", [](VARIANT& v) { v.vt = VT_NULL; }, true},
        {"VT_I4", [](VARIANT& v) { v.vt = VT_I4, v.lVal = -7; }, true},
        {"VT_UI8", [](VARIANT& v) { v.vt = VT_UI8, v.ullVal = UINT64_MAX; }},
        {"VT_R8", [](VARIANT& v) { v.vt = VT_R8, v.dblVal = 1.5; }},
        {"VT_BOOL", [](VARIANT& v) { v.vt = VT_BOOL, v.boolVal = VARIANT_TRUE; }},
        {"VT_BSTR null", [](VARIANT& v) { v.vt = VT_BSTR, v.bstrVal = nullptr; }, true},
        {"VT_BSTR", [](VARIANT& v) { v.vt = VT_BSTR, v.bstrVal = SysAllocString(L"1"); }, true},
        {"VT_DISPATCH null", [](VARIANT& v) { v.vt = VT_DISPATCH, v.pdispVal = nullptr; }, true},
        {"VT_DISPATCH of the client's",
         [](VARIANT& v) {
           v.vt = VT_DISPATCH;
           com::Check(MakeClientObject()->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&v.pdispVal)));
         }},
        {"VT_UNKNOWN of the client's", [](VARIANT& v) { v.vt = VT_UNKNOWN, v.punkVal = MakeClientObject().Detach(); }},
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
      makers.push_back(
          {name + ", null", [=](VARIANT& v) { v.vt = VT_ARRAY | type, v.parray = nullptr; }, type == VT_VARIANT});
      makers.push_back({name + ", empty", [=](VARIANT& v) { v.vt = VT_ARRAY | type, v.parray = ArrayOf(type, {0}); }});
      makers.push_back(
          {name + ", two elements", [=](VARIANT& v) { v.vt = VT_ARRAY | type, v.parray = ArrayOf(type, {2}); }});
      makers.push_back({name + ", two dimensions",
                        [=](VARIANT& v) {
                          v.vt = VT_ARRAY | type, v.parray = ArrayOf(type, {2, 2});
                        },
                        type == VT_BSTR});
      makers.push_back({name + ", holding vt " + std::to_string(other),
                        [=](VARIANT& v) { v.vt = VT_ARRAY | type, v.parray = ArrayOf(other, {4}); }});
    }
    makers.push_back({"VT_ARRAY|VT_VARIANT of the client's objects", [](VARIANT& v) {
                        v.vt = VT_ARRAY | VT_VARIANT, v.parray = ArrayOf(VT_VARIANT, {2});
                        auto* elements = static_cast<VARIANT*>(v.parray->pvData);
                        elements[0].vt = VT_UNKNOWN, elements[0].punkVal = MakeClientObject().Detach();
                        elements[1].vt = VT_DISPATCH, elements[1].pdispVal = nullptr;
                      }});
    return makers;
  }();
  return makers;
}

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
  // A type is described in terms of the type information that names it.
  std::function<Resolved(ITypeInfo*, const TYPEDESC&)> resolve = [&](ITypeInfo* context,
                                                                     const TYPEDESC& described) -> Resolved {
    if (described.vt != VT_USERDEFINED) {
      Resolved resolved{described.vt, nullptr};
      if (described.vt == VT_UNKNOWN) resolved.iid = IID_IUnknown;
      if (described.vt == VT_DISPATCH) resolved.iid = IID_IDispatch;
      return resolved;
    }
    com::Ptr<ITypeInfo> info;
    com::Check(context->GetRefTypeInfo(described.hreftype, info.GetAddressOf()));
    const TypeAttr attributes = AttributesOf(info.Get());
    switch (attributes->typekind) {
      case TKIND_ALIAS:
        return resolve(info.Get(), attributes->tdescAlias);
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
    const Resolved element_type = resolve(owner, *type.lptdesc);
    return std::make_unique<ArrayParameter>(element_type.vt,
                                            element_type.kind == TKIND_RECORD ? element_type.info : nullptr);
  }
  if (type.vt != VT_PTR) {
    const Resolved resolved = resolve(owner, type);
    if (resolved.vt == VT_BSTR) return std::make_unique<TextParameter>();
    if (resolved.vt == VT_VARIANT) return std::make_unique<VariantParameter>();
    if (resolved.vt == VT_RECORD) return std::make_unique<RecordParameter>(resolved.size);
    if (resolved.vt == VT_UNKNOWN || resolved.vt == VT_DISPATCH) {
      return std::make_unique<InterfaceParameter>(resolved.iid);
    }
    return std::make_unique<NumberParameter>(size_of(resolved.vt));
  }

  const TYPEDESC& pointed = *type.lptdesc;
  if (pointed.vt == VT_PTR) {
    // A pointer to an interface pointer: handed out.
    return std::make_unique<PointerParameter>(Pointee::kInterface, 8, nullptr);
  }
  if (pointed.vt == VT_SAFEARRAY) return std::make_unique<PointerParameter>(Pointee::kArray, 8, nullptr);
  const Resolved resolved = resolve(owner, pointed);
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

}  // namespace careless
