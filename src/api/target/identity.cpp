#include "api/target.h"
#include "api/values/common_values.h"
#include "api/values/target_values.h"
#include "boundary/conversions.h"
#include "messages/responses/connection.h"
#include "messages/responses/target_info.h"
#include "messages/responses/target_registry.h"
#include "objects/controller/controller.h"

namespace {

std::wstring GetToolTypeDescription(int tool_type) {
  switch (tool_type) {
    case TOOL_TYPE_VERANTH:
      return L"Devkit (QRA series)";
    case TOOL_TYPE_QUENBY:
      return L"Devkit (QRC series)";
    case TOOL_TYPE_QUENBY_TESTKIT:
      return L"Testkit (QRB series)";
    case TOOL_TYPE_VERANTH_TESTKIT:
      return L"Testkit (QRD series)";
    default:
      return L"";
  }
}

}  // namespace

STDMETHODIMP CHXZVTarget::get_Name(BSTR* pVal) {
  return Property(pVal, qv::CGetTargetNameRequest{}, &qv::CGetTargetNameResponse::Name);
}

STDMETHODIMP CHXZVTarget::put_Name(BSTR newVal) {
  return qv::Guarded([&] {
    qv::RequirePointer(newVal);
    Kit().Call(qv::CSetTargetNameRequest{qv::Text(newVal)});
  });
}

STDMETHODIMP CHXZVTarget::get_CachedName(BSTR* pVal) {
  return Property(pVal, qv::CGetCachedTargetNameRequest{}, &qv::CGetCachedTargetNameResponse::Name);
}

STDMETHODIMP CHXZVTarget::get_HostName(BSTR* pVal) {
  return Property(pVal, qv::CGetHostNameRequest{}, &qv::CGetHostNameResponse::HostName);
}

STDMETHODIMP CHXZVTarget::SetHostName(BSTR bstrName, VARIANT_BOOL bForce) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequireText(bstrName);
    kit.Call(qv::CSetHostNameRequest{qv::Text(bstrName), qv::IsTrue(bForce), 0});
  });
}

STDMETHODIMP CHXZVTarget::get_MacAddress(VARIANT* pVal) {
  return qv::Guarded([&] { qv::BytesToVariant(Kit().Call(qv::CGetMacAddressRequest{}).Address, pVal); });
}

STDMETHODIMP CHXZVTarget::put_MacAddress(VARIANT newVal) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    std::vector<uint8_t> address;
    qv::VariantToBytes(newVal, address);
    kit.Call(qv::CSetCachedMacAddressRequest{std::move(address)});
  });
}

// Refuses a null pointer without error information.
STDMETHODIMP CHXZVTarget::get_CachedSubnetMask(unsigned int* pVal) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    if (!pVal) throw qv::Silent{E_POINTER};
    return qv::Out(pVal, kit.Call(qv::CGetCachedSubnetMaskRequest{}).SubnetMask);
  });
}

STDMETHODIMP CHXZVTarget::put_SubnetMask(unsigned int newVal) {
  return Command(qv::CSetCachedSubnetMaskRequest{newVal});
}

STDMETHODIMP CHXZVTarget::get_Default(VARIANT_BOOL* pbDefault) {
  return qv::Guarded([&] {
    qv::RequirePointer(pbDefault);
    return qv::Out(pbDefault, Kit().ToServer().Call(qv::CGetDefaultTargetRequest{}).Target == handle());
  });
}

// Only VARIANT_FALSE is refused: any other value makes this target the default, as it always has.
STDMETHODIMP CHXZVTarget::put_Default(VARIANT_BOOL newVal) {
  return qv::Guarded([&] {
    const qv::Link server = Kit().ToServer();
    if (newVal == VARIANT_FALSE) throw qv::Silent{S_FALSE};
    server.Call(qv::CSetDefaultTargetRequest{handle()});
  });
}

STDMETHODIMP CHXZVTarget::get_TargetInfo(VARIANT* pInfo) {
  return qv::Guarded([&] { qv::NameValuePairsToVariant(Kit().Call(qv::CGetTargetInfoRequest{}).TargetInfo, pInfo); });
}

STDMETHODIMP CHXZVTarget::get_Configuration(IConfiguration** ppIConfiguration) {
  return qv::Guarded([&] {
    qv::RequirePointer(ppIConfiguration);
    const auto response = Kit().Call(qv::CGetConfigurationRequest{});
    return qv::OutNew<CHXZVConfiguration>(ppIConfiguration, response.ConfigurationInfo);
  });
}

STDMETHODIMP CHXZVTarget::SDKVersion(unsigned int* pMajor, unsigned int* pMinor, unsigned int* pBuild) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    for (unsigned int* out : {pMajor, pMinor, pBuild}) qv::RequirePointer(out);
    const auto version = kit.Call(qv::CGetSdkVersionRequest{});
    *pMajor = version.Major;
    *pMinor = version.Minor;
    *pBuild = version.Build;
  });
}

// A new controller at every call; it needs no request.
STDMETHODIMP CHXZVTarget::get_ControllerInterface(IController** ppController) {
  return qv::Guarded([&] {
    qv::RequirePointer(ppController);
    return CreateControllerObject(ppController, handle(), api());
  });
}

STDMETHODIMP CHXZVTarget::GetToolType(eToolType* pToolType) {
  return Query(pToolType, qv::CGetToolTypeRequest{}, &qv::CGetToolTypeResponse::ToolType);
}

STDMETHODIMP CHXZVTarget::GetToolTypeString(BSTR* bstrToolType) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(bstrToolType);
    return qv::Out(bstrToolType, GetToolTypeDescription(kit.Call(qv::CGetToolTypeRequest{}).ToolType));
  });
}

STDMETHODIMP CHXZVTarget::GetCachedToolTypeString(BSTR* bstrToolType) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(bstrToolType);
    return qv::Out(bstrToolType, GetToolTypeDescription(kit.Call(qv::CGetCachedToolTypeRequest{}).ToolType));
  });
}

STDMETHODIMP CHXZVTarget::GetCommsStatus(unsigned int* uStatus) {
  return Query(uStatus, qv::CGetTargetCommsStatusRequest{}, &qv::CGetTargetCommsStatusResponse::Status);
}

STDMETHODIMP CHXZVTarget::IsUsbConnected(VARIANT_BOOL* pbUsbConnected) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(pbUsbConnected);
    return qv::Out(pbUsbConnected, (kit.Call(qv::CGetTargetCommsStatusRequest{}).Status & USB_CONNECTED) != 0);
  });
}
