#include "careless/type_library.h"

#include <set>

#include "com/bstr.h"

namespace careless {
namespace {

std::string Narrow(std::wstring_view text) { return std::string(text.begin(), text.end()); }

}  // namespace

TypeAttr AttributesOf(ITypeInfo* info) {
  TYPEATTR* attributes = nullptr;
  com::Check(info->GetTypeAttr(&attributes));
  return TypeAttr(info, attributes);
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
    com::Bstr interface_name;
    com::Check(info->GetDocumentation(MEMBERID_NIL, interface_name.Receive(), nullptr, nullptr, nullptr));
    if (!seen.insert(std::wstring(interface_name.view())).second) continue;

    Interface& in = interfaces.emplace_back(Interface{described->guid, Narrow(interface_name.view()), dual, {}});
    in.sink = described->cFuncs > 0;
    for (UINT function = 0; function < described->cFuncs; ++function) {
      FUNCDESC* raw = nullptr;
      com::Check(info->GetFuncDesc(function, &raw));
      const FuncDesc description(info.Get(), raw);
      com::Bstr owned_name;
      com::Check(info->GetDocumentation(description->memid, owned_name.Receive(), nullptr, nullptr, nullptr));
      const char* prefix = description->invkind == INVOKE_PROPERTYGET      ? "get_"
                           : description->invkind == INVOKE_PROPERTYPUT    ? "put_"
                           : description->invkind == INVOKE_PROPERTYPUTREF ? "putref_"
                                                                           : "";
      Member& member = in.members.emplace_back();
      member.name = prefix + Narrow(owned_name.view());
      member.vtable_offset = description->oVft;
      member.id = description->memid;
      member.kind = description->invkind;
      const TYPEDESC* first = description->cParams == 1 ? &description->lprgelemdescParam[0].tdesc : nullptr;
      const bool of_one_pointer = first && first->vt == VT_PTR && first->lptdesc->vt == VT_USERDEFINED;
      in.sink = in.sink && description->invkind == INVOKE_FUNC && member.name.starts_with("On") && of_one_pointer;
      for (SHORT parameter = 0; parameter < description->cParams; ++parameter) {
        const ELEMDESC& element = description->lprgelemdescParam[parameter];
        member.parameters.push_back(MakeParameter(info.Get(), element));
        if (!(element.paramdesc.wParamFlags & PARAMFLAG_FRETVAL)) ++member.script_arguments;
      }
    }
  }
  return interfaces;
}

}  // namespace careless
