// Records of file systems, discs and copies.
#pragma once

#include "idl/enums.h"
#include "link/wire/fields.h"

namespace qv {
// clang-format off

// One destination of a copy to many targets.
QV_RECORD(DistributedCopyTarget,
    (uint32_t, Address),  // IPv4, in network byte order.
    (std::vector<uint8_t>, MacAddress),
    (uint32_t, Handle),  // The target handle.
    (eToolType, ToolType),
    (bool, IsUsbOnly),
    (uint32_t, SdkVersionMajor));

// A device of a target's file system.
QV_RECORD(DeviceInfo,
    (uint32_t, Flags),  // Bits of eDeviceInfoFlags.
    (uint32_t, MaxFileName),
    (uint64_t, TotalBytes),
    (uint64_t, TotalFree),
    (std::wstring, Name));

QV_BLOCK_RECORD(FileSystemStat, 48,
    (uint32_t, Mode),
    (uint32_t, DeviceInfo),
    (uint64_t, NodeInfo),
    (uint64_t, FileSize),
    (uint64_t, AccessTime),
    (uint64_t, ModifiedTime),
    (uint64_t, CreateTime));

QV_RECORD(DirectoryEntry,
    (FileSystemStat, Status),
    (std::wstring, FileName));

// A position on a disc.
QV_BLOCK_RECORD(StoragePosition, 24,
    (int64_t, Length),
    (int64_t, Physical),
    (int64_t, Logical));

// clang-format on
}  // namespace qv
