// Records of the network interfaces of a target and of network emulation.
#pragma once

#include "link/wire/fields.h"

namespace qv {
// clang-format off

QV_BLOCK_RECORD(InterfaceAddress, 16,
    (uint32_t, Address),
    (uint32_t, DestinationAddress),
    (uint32_t, BroadcastAddress),
    (uint32_t, NetworkMask));

QV_BLOCK_RECORD(PacketStatistics, 64,
    (uint64_t, AllBytes),
    (uint64_t, AllPackets),
    (uint64_t, BroadcastBytes),
    (uint64_t, BroadcastPackets),
    (uint64_t, MulticastBytes),
    (uint64_t, MulticastPackets),
    (uint64_t, DroppedPackets),
    (uint64_t, ErrorPackets));

QV_RECORD(NetworkInterfaceInfo,
    (std::wstring, Name),
    (std::wstring, DestinationName),
    (int32_t, InterfaceIndex),
    (int32_t, DestinationIndex),
    (qv::InterfaceAddress, InterfaceAddress),
    (qv::InterfaceAddress, AutoIPAddress),
    (uint32_t, Flags),
    (uint32_t, Type),
    (std::vector<uint8_t>, MacAddress),
    (int32_t, MTU),
    (int32_t, MaxMTU),
    (PacketStatistics, DriverStatisticsTx),
    (PacketStatistics, DriverStatisticsRx),
    (PacketStatistics, EmulatorStatisticsTx),
    (PacketStatistics, EmulatorStatisticsRx),
    (int32_t, LinkStatus),
    (int32_t, EmulationStatus),
    (int32_t, TotalUseTimer),
    (int32_t, CurrentUploadSpeed),
    (int32_t, CurrentDownloadSpeed),
    (int32_t, MaxUploadSpeed),
    (int32_t, MaxDownloadSpeed));

// The emulation of one direction, laid out like the type library's `BandwidthControlData`.
QV_BLOCK_RECORD(NetBandwidthControlData, 32,
    (uint16_t, DropRate),
    (uint16_t, DropDuration),
    (uint16_t, PassDuration),
    (uint16_t, DelayTime),
    (uint16_t, DelayJitter),
    (uint16_t, OrderRate),
    (uint16_t, OrderDelayTime),
    (uint16_t, DuplicationRate),
    (uint32_t, UpperBpsLimit),
    (uint32_t, LowerBpsLimit),
    (uint16_t, UpperBpsRate),
    (uint16_t, LowerBpsRate),
    (uint16_t, LowerSizeLimit),
    (uint16_t, UpperSizeLimit));

// The emulation settings of a target or a process, laid out like the type library's `BandwidthControlParam`.
QV_BLOCK_RECORD(NetBandwidthControlParam, 84,
    (uint16_t, OptionNumber),
    (uint16_t, Result),
    (uint32_t, Flags),
    (uint32_t, Policy),
    (uint32_t, OFlags),
    (NetBandwidthControlData, Send),
    (NetBandwidthControlData, Recv),
    (uint32_t, ProcessId));

// clang-format on
}  // namespace qv
