#include "messages/responses/network.h"
#include "api/target.h"
#include "api/values/network_values.h"
#include "boundary/network_emulation.h"
#include "link/text.h"

namespace {

// What the target's settings always carry, whatever the client gave.
constexpr uint32_t kTargetEmulationFlags = 0x01020000;

// The operations of the emulation requests that a target sends.
constexpr uint32_t kReadSettings = 0;
constexpr uint32_t kSetFromRecord = 4;
constexpr uint32_t kSetFromOption = 5;

}  // namespace

STDMETHODIMP CHXZVTarget::GetNetworkInterfaceInfo(unsigned int uInterface, INetworkInterface** ppInterface) {
  return qv::Guarded([&] {
    const auto answer = Kit().Call(qv::CGetNetworkInterfaceInfoRequest{static_cast<eNetworkInterface>(uInterface)});
    return qv::OutNew<CHXZVNetworkInterface>(ppInterface, answer.Info);
  });
}

STDMETHODIMP CHXZVTarget::GetNetworkResolverInfo(unsigned int* pPrimary, unsigned int* pSecondary) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointers(pPrimary, pSecondary);
    const auto resolver = kit.Call(qv::CGetNetworkResolverInfoRequest{});
    *pPrimary = resolver.PrimaryDNS;
    *pSecondary = resolver.SecondaryDNS;
  });
}

STDMETHODIMP CHXZVTarget::GetNetworkSystemInfo(unsigned int* pLibnetMemFreeMin, unsigned int* pLibnetMemFreeSize,
                                               unsigned int* pKernelMemFreeMin, unsigned int* pKernelMemFreeSize) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointers(pLibnetMemFreeMin, pLibnetMemFreeSize, pKernelMemFreeMin, pKernelMemFreeSize);
    const auto memory = kit.Call(qv::CGetNetworkSystemInfoRequest{});
    *pLibnetMemFreeMin = memory.LibnetMemFreeMin;
    *pLibnetMemFreeSize = memory.LibnetMemFreeSize;
    *pKernelMemFreeMin = memory.KernelMemFreeMin;
    *pKernelMemFreeSize = memory.KernelMemFreeSize;
  });
}

STDMETHODIMP CHXZVTarget::GetNetworkEmulationParams(unsigned short uOption, BandwidthControlParam* pParam) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(pParam);
    *pParam = qv::FromRecord(kit.Call(qv::CGetNetworkEmulationSettingsRequest{kReadSettings, uOption, 0, 0}).Data);
  });
}

STDMETHODIMP CHXZVTarget::SetNetworkEmulationParams(BandwidthControlParam Params) {
  qv::NetBandwidthControlParam settings = qv::ToRecord(Params);
  settings.Flags = kTargetEmulationFlags;
  return Command(qv::CSetNetworkEmulationSettingsRequest{kSetFromRecord, settings});
}

STDMETHODIMP CHXZVTarget::SetNetworkEmulationParamsFromOption(unsigned short uOption) {
  qv::NetBandwidthControlParam settings{};
  settings.OptionNumber = uOption;
  settings.Flags = kTargetEmulationFlags;
  return Command(qv::CSetNetworkEmulationSettingsRequest{kSetFromOption, settings});
}

// The path is the host's, and is read here: the target never sees it.
STDMETHODIMP CHXZVTarget::SetNetworkEmulationParamsFromFile(BSTR bstrFile) {
  return qv::Guarded([&] {
    Kit();
    qv::RequireText(bstrFile);
    throw qv::Silent{SetNetworkEmulationParams(qv::ReadBandwidthControlFile(qv::Text(bstrFile)))};
  });
}

// Needs no server.
STDMETHODIMP CHXZVTarget::ConvertBandwidthControlParamsToYaml(BandwidthControlParam param, BSTR* pString) {
  return qv::Guarded([&] {
    qv::RequirePointer(pString);
    std::string utf8;
    if (!qv::WriteBandwidthControlYaml(utf8, qv::ToRecord(param))) com::Throw(E_UNEXPECTED);
    std::wstring text;
    if (!MultiByteToWide(utf8.data(), static_cast<uint32_t>(utf8.size()), CP_UTF8, text)) com::Throw(E_UNEXPECTED);
    return qv::Out(pString, text);
  });
}
