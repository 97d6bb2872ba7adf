// Records of memory regions and breakpoints.
#pragma once

#include "link/wire/fields.h"

namespace qv {
// clang-format off

QV_BLOCK_RECORD(MemoryRange, 16,
    (uint64_t, Address),
    (uint64_t, Length));

// A region of the virtual memory of a process.
QV_RECORD(VmemInfo,
    (std::wstring, name),
    (uint64_t, startAddr),
    (uint64_t, endAddr),
    (uint32_t, protection),
    (uint32_t, flags),
    (uint32_t, memType),
    (uint64_t, offset),
    (uint64_t, residentSize));

// One region to read.
QV_BLOCK_RECORD(ScatteredMemoryRange, 16,
    (uint64_t, BaseAddress),
    (uint32_t, Size),
    (Padding<4>, Padding1));

// The outcome of reading one region.
QV_RECORD(ScatteredMemoryResult,
    (uint32_t, Result),
    (std::vector<uint8_t>, Data));

QV_RECORD(ScatteredMemoryWrite,
    (uint64_t, BaseAddress),
    (std::vector<uint8_t>, Data));

QV_RECORD(SoftwareBreakpointInfo,
    (uint32_t, ID),
    (uint32_t, ThreadID),
    (uint64_t, Address),
    (uint32_t, Attribute),  // Bits of eSoftwareBreakPtAttr.
    (uint32_t, HitCount),
    (std::vector<uint8_t>, DIFByteCode));

QV_BLOCK_RECORD(HardwareBreakpoint, 24,
    (uint32_t, ID),
    (Padding<4>, Padding1),
    (uint64_t, Address),
    (uint32_t, Flags),  // Bits of eHardwareBreakPtFlags.
    (uint32_t, RegionSize));

// clang-format on
}  // namespace qv
