// The value objects of a target's network interfaces.
#pragma once

#include "boundary/out.h"
#include "boundary/snapshot.h"
#include "com/object.h"
#include "idl/network_values.h"
#include "link/wire/network_records.h"

class CHXZVInterfaceAddress : public com::Object<IInterfaceAddress>, public qv::Snapshot<qv::InterfaceAddress> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Address(unsigned int* pVal) override { return qv::Out(pVal, record().Address); }
  STDMETHODIMP get_DestinationAddress(unsigned int* pVal) override {
    return qv::Out(pVal, record().DestinationAddress);
  }
  STDMETHODIMP get_BroadcastAddress(unsigned int* pVal) override { return qv::Out(pVal, record().BroadcastAddress); }
  STDMETHODIMP get_NetworkMask(unsigned int* pVal) override { return qv::Out(pVal, record().NetworkMask); }
};

class CHXZVPacketStatistics : public com::Object<IPacketStatistics>, public qv::Snapshot<qv::PacketStatistics> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_AllBytes(UINT64* pVal) override { return qv::Out(pVal, record().AllBytes); }
  STDMETHODIMP get_AllPackets(UINT64* pVal) override { return qv::Out(pVal, record().AllPackets); }
  STDMETHODIMP get_BroadcastBytes(UINT64* pVal) override { return qv::Out(pVal, record().BroadcastBytes); }
  STDMETHODIMP get_BroadcastPackets(UINT64* pVal) override { return qv::Out(pVal, record().BroadcastPackets); }
  STDMETHODIMP get_MulticastBytes(UINT64* pVal) override { return qv::Out(pVal, record().MulticastBytes); }
  STDMETHODIMP get_MulticastPackets(UINT64* pVal) override { return qv::Out(pVal, record().MulticastPackets); }
  STDMETHODIMP get_DroppedPackets(UINT64* pVal) override { return qv::Out(pVal, record().DroppedPackets); }
  STDMETHODIMP get_ErrorPackets(UINT64* pVal) override { return qv::Out(pVal, record().ErrorPackets); }
};

class CHXZVNetworkInterface : public com::Object<INetworkInterface>, public qv::Snapshot<qv::NetworkInterfaceInfo> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_InterfaceName(BSTR* pVal) override { return qv::Out(pVal, qv::UpToNul(record().Name)); }
  STDMETHODIMP get_DestinationInterfaceName(BSTR* pVal) override {
    return qv::Out(pVal, qv::UpToNul(record().DestinationName));
  }
  STDMETHODIMP get_InterfaceIndex(int* pVal) override { return qv::Out(pVal, record().InterfaceIndex); }
  STDMETHODIMP get_DestinationInterfaceIndex(int* pVal) override { return qv::Out(pVal, record().DestinationIndex); }
  STDMETHODIMP get_InterfaceAddress(IInterfaceAddress** ppVal) override {
    return qv::OutNew<CHXZVInterfaceAddress>(ppVal, record().InterfaceAddress);
  }
  STDMETHODIMP get_AutoIPAddress(IInterfaceAddress** ppVal) override {
    return qv::OutNew<CHXZVInterfaceAddress>(ppVal, record().AutoIPAddress);
  }
  STDMETHODIMP get_Flags(unsigned int* pVal) override { return qv::Out(pVal, record().Flags); }
  STDMETHODIMP get_Type(unsigned int* pVal) override { return qv::Out(pVal, record().Type); }
  STDMETHODIMP get_MacAddress(VARIANT* pVal) override { return qv::Out(pVal, record().MacAddress); }
  STDMETHODIMP get_MTU(int* pVal) override { return qv::Out(pVal, record().MTU); }
  STDMETHODIMP get_MaxMTU(int* pVal) override { return qv::Out(pVal, record().MaxMTU); }
  STDMETHODIMP get_DriverStatisticsTx(IPacketStatistics** ppVal) override {
    return qv::OutNew<CHXZVPacketStatistics>(ppVal, record().DriverStatisticsTx);
  }
  STDMETHODIMP get_DriverStatisticsRx(IPacketStatistics** ppVal) override {
    return qv::OutNew<CHXZVPacketStatistics>(ppVal, record().DriverStatisticsRx);
  }
  STDMETHODIMP get_EmulatorStatisticsTx(IPacketStatistics** ppVal) override {
    return qv::OutNew<CHXZVPacketStatistics>(ppVal, record().EmulatorStatisticsTx);
  }
  STDMETHODIMP get_EmulatorStatisticsRx(IPacketStatistics** ppVal) override {
    return qv::OutNew<CHXZVPacketStatistics>(ppVal, record().EmulatorStatisticsRx);
  }
  STDMETHODIMP get_LinkStatus(int* pVal) override { return qv::Out(pVal, record().LinkStatus); }
  STDMETHODIMP get_EmulationStatus(int* pVal) override { return qv::Out(pVal, record().EmulationStatus); }
  STDMETHODIMP get_TotalUseTimer(int* pVal) override { return qv::Out(pVal, record().TotalUseTimer); }
  STDMETHODIMP get_CurrentUploadSpeed(int* pVal) override { return qv::Out(pVal, record().CurrentUploadSpeed); }
  STDMETHODIMP get_CurrentDownloadSpeed(int* pVal) override { return qv::Out(pVal, record().CurrentDownloadSpeed); }
  STDMETHODIMP get_MaximumUploadSpeed(int* pVal) override { return qv::Out(pVal, record().MaxUploadSpeed); }
  STDMETHODIMP get_MaximumDownloadSpeed(int* pVal) override { return qv::Out(pVal, record().MaxDownloadSpeed); }
};
