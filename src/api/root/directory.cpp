#include "api/root.h"
#include "api/target.h"
#include "api/values/common_values.h"
#include "boundary/conversions.h"
#include "messages/responses/core_dumps.h"
#include "messages/responses/target_registry.h"
#include "objects/controller/controller_values.h"

namespace {

// The rules of the client's array, read through their properties; nothing is sent when one cannot be read.
std::vector<qv::TargetFindRule> ReadRules(const VARIANT& array) {
  const auto objects = qv::VariantToInterfaceVector<ITargetFindRule>(array);
  std::vector<qv::TargetFindRule> rules;
  rules.reserve(objects.size());
  for (const auto& rule : objects) {
    qv::TargetFindRule& read = rules.emplace_back();
    com::Check(rule->get_StartAddress(&read.StartAddress));
    com::Check(rule->get_EndAddress(&read.EndAddress));
    com::Check(rule->get_SubnetMask(&read.SubnetMask));
  }
  return rules;
}

// A new value object, once `link_of` has made the method's first refusals.
template <class LinkOf, class I>
HRESULT AllocOver(const LinkOf& link_of, HRESULT (*alloc)(I**), I** out) {
  return qv::Guarded([&] {
    link_of();
    return alloc(out);
  });
}

}  // namespace

STDMETHODIMP CHXZVAPI::get_Targets(VARIANT* pITargets) {
  return qv::Guarded([&] {
    const qv::Link server = Server();
    qv::TargetsToVariant(server.Call(qv::CGetTargetListRequest{}).TargetList, pITargets, ApiOf(server));
  });
}

STDMETHODIMP CHXZVAPI::get_DefaultTarget(ITarget** ppITargets) {
  return qv::Guarded([&] {
    const qv::Link server = Server();
    qv::RequirePointer(ppITargets);
    return CreateTargetObject(ppITargets, server.Call(qv::CGetDefaultTargetRequest{}).Target, ApiOf(server));
  });
}

STDMETHODIMP CHXZVAPI::AddTarget(BSTR bstrHostName, ITarget** ppIAddedTarget) {
  return qv::Guarded([&] {
    const qv::Link server = Server();
    qv::RequirePointer(bstrHostName);
    qv::RequirePointer(ppIAddedTarget);
    qv::RequireText(bstrHostName);
    const auto added = server.Call(qv::CAddTargetRequest{L"ZV", qv::Text(bstrHostName)});
    return CreateTargetObject(ppIAddedTarget, added.Target, ApiOf(server));
  });
}

STDMETHODIMP CHXZVAPI::DiscoverTargets(VARIANT* pAddresses) {
  return qv::Guarded(
      [&] { qv::StringVectorToVariant(Server().Call(qv::CDiscoverTargetsRequest{}).TargetList, pAddresses); });
}

STDMETHODIMP CHXZVAPI::TargetInfo(BSTR bstrHost, VARIANT* pInfo) {
  return qv::Guarded([&] {
    const qv::Link server = Server();
    qv::RequirePointer(bstrHost);
    qv::NameValuePairsToVariant(server.Call(qv::CGetTargetSummaryRequest{qv::Text(bstrHost)}).TargetInfo, pInfo);
  });
}

STDMETHODIMP CHXZVAPI::GetTargetsByHost(BSTR bstrHostName, VARIANT* pITargets) {
  return qv::Guarded([&] {
    const qv::Link server = Server();
    qv::RequireText(bstrHostName);
    const auto found = server.Call(qv::CGetTargetsByHostRequest{qv::Text(bstrHostName)});
    qv::TargetsToVariant(found.TargetList, pITargets, ApiOf(server));
  });
}

STDMETHODIMP CHXZVAPI::GetTargetsByName(BSTR bstrName, VARIANT* pITargets) {
  return qv::Guarded([&] {
    const qv::Link server = Server();
    qv::RequireText(bstrName);
    const auto found = server.Call(qv::CGetTargetsByNameRequest{qv::Text(bstrName)});
    qv::TargetsToVariant(found.TargetList, pITargets, ApiOf(server));
  });
}

STDMETHODIMP CHXZVAPI::FindTargets(VARIANT arrRules) {
  return qv::Guarded([&] {
    const qv::Link server = Server();
    server.Call(qv::CFindTargetsRequest{ReadRules(arrRules)});
  });
}

STDMETHODIMP CHXZVAPI::CancelFindTargets() { return Command(qv::CCancelFindTargetsRequest{}); }

STDMETHODIMP CHXZVAPI::FindVeranthTargets(VARIANT arrRules) {
  return qv::Guarded([&] {
    const qv::Link server = Server();
    server.Call(qv::CFindVeranthTargetsRequest{ReadRules(arrRules)});
  });
}

STDMETHODIMP CHXZVAPI::CancelFindVeranthTargets() { return Command(qv::CCancelFindVeranthTargetsRequest{}); }

STDMETHODIMP CHXZVAPI::GetCoreDumpTargetByHost(BSTR bstrPseudoHost, ITarget** ppTarget) {
  return qv::Guarded([&] {
    const qv::Link server = Server();
    qv::RequirePointer(ppTarget);
    qv::RequireText(bstrPseudoHost);
    const auto found = server.Call(qv::CGetCoreDumpTargetByHostRequest{qv::Text(bstrPseudoHost)});
    return CreateTargetObject(ppTarget, found.Target, ApiOf(server));
  });
}

// The sink is refused before anything is sent, so that a refusal leaves no target behind at the server.
STDMETHODIMP CHXZVAPI::LoadCoreDump(BSTR bstrFilename, IEventTarget* pTargetEventSink, BSTR bstrPseudoHost,
                                    ITarget** pTarget) {
  return qv::Guarded([&] {
    const qv::Link server = Server();
    qv::RequirePointer(bstrFilename);
    qv::RequirePointer(pTargetEventSink);
    qv::RequirePointer(pTarget);
    qv::RequireText(bstrPseudoHost);
    const auto api = ApiOf(server);
    const uint32_t handle = server.Call(qv::CAddTargetRequest{L"CoreDump", qv::Text(bstrPseudoHost)}).Target;
    api->Advise<qv::TargetEvents>(pTargetEventSink, handle);
    try {
      qv::Link(api, handle).Call(qv::CLoadCoreDumpRequest{qv::Text(bstrFilename)});
    } catch (...) {
      // The client never sees this target, so its sink must not stay registered there.
      com::Catch([&] { api->UnadviseAndCancel<qv::TargetEvents>(pTargetEventSink, handle); });
      throw;
    }
    return CreateTargetObject(pTarget, handle, api);
  });
}

STDMETHODIMP CHXZVAPI::AllocTargetFindRule(ITargetFindRule** ppTargetFind) {
  return qv::Guarded([&] { return qv::OutNew<CHXZVTargetFindRule>(ppTargetFind); });
}

STDMETHODIMP CHXZVAPI::AllocControllerData(IControllerData** ppData) {
  return AllocOver([this] { return Server(); }, AllocControllerDataObject, ppData);
}

STDMETHODIMP CHXZVAPI::AllocControllerState(IControllerState** ppData) {
  return AllocOver([this] { return Server(); }, AllocControllerStateObject, ppData);
}

STDMETHODIMP CHXZVAPI::AllocTouchData(ITouchData** ppData) {
  return AllocOver([this] { return Server(); }, AllocTouchDataObject, ppData);
}

STDMETHODIMP CHXZVAPI::AllocTouchPoint(ITouchPoint** ppData) {
  return AllocOver([this] { return Server(); }, AllocTouchPointObject, ppData);
}

// These two have always worked before CheckCompatibility.
STDMETHODIMP CHXZVAPI::AllocSyncPoint(ISyncPoint** ppData) {
  return AllocOver([this] { return UngatedServer(); }, AllocSyncPointObject, ppData);
}

STDMETHODIMP CHXZVAPI::AllocControllerConnectivity(IControllerConnectivity** ppData) {
  return AllocOver([this] { return UngatedServer(); }, AllocControllerConnectivityObject, ppData);
}
