#include "boundary/network_emulation.h"
#include "messages/responses/network.h"
#include "objects/process/process.h"

namespace {

// What a process's settings always carry, whatever the client gave.
constexpr uint32_t kProcessEmulationFlags = 0x01000000;

// The operations of the emulation requests that a process sends.
constexpr uint32_t kReadSettings = 1;
constexpr uint32_t kSetFromRecord = 2;
constexpr uint32_t kSetFromOption = 3;

}  // namespace

STDMETHODIMP CHXZVProcess::GetNetworkEmulationParams(unsigned int uPolicy, BandwidthControlParam* pParam) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(pParam);
    *pParam =
        qv::FromRecord(kit.Call(qv::CGetNetworkEmulationSettingsRequest{kReadSettings, 0, uPolicy, process_id_}).Data);
  });
}

// The policy and the process are this call's and this object's, whatever the record says.
STDMETHODIMP CHXZVProcess::SetNetworkEmulationParams(unsigned int uPolicy, BandwidthControlParam Params) {
  qv::NetBandwidthControlParam settings = qv::ToRecord(Params);
  settings.Flags = kProcessEmulationFlags;
  settings.Policy = uPolicy;
  settings.ProcessId = process_id_;
  return Command(qv::CSetNetworkEmulationSettingsRequest{kSetFromRecord, settings});
}

STDMETHODIMP CHXZVProcess::SetNetworkEmulationParamsFromOption(unsigned int uPolicy, unsigned short uOption) {
  qv::NetBandwidthControlParam settings{};
  settings.OptionNumber = uOption;
  settings.Flags = kProcessEmulationFlags;
  settings.Policy = uPolicy;
  settings.ProcessId = process_id_;
  return Command(qv::CSetNetworkEmulationSettingsRequest{kSetFromOption, settings});
}

// The path is the host's, and is read here: the target never sees it.
STDMETHODIMP CHXZVProcess::SetNetworkEmulationParamsFromFile(unsigned int uPolicy, BSTR bstrFile) {
  return qv::Guarded([&] {
    Kit();
    qv::RequireText(bstrFile);
    throw qv::Silent{SetNetworkEmulationParams(uPolicy, qv::ReadBandwidthControlFile(qv::Text(bstrFile)))};
  });
}
