// Requests for breakpoints. All are addressed to a target.
#pragma once

#include "idl/enums.h"
#include "link/request.h"

namespace qv {
// clang-format off

QV_REQUEST(CSetSoftwareBreakPointRequest, 0x5E8AEF4B, L"SET_SOFTWARE_BREAK_POINT",
    (uint32_t, ProcessID),
    (uint32_t, ThreadID),
    (uint64_t, Address),
    (eSoftwareBreakPtAttr, Attributes),
    (uint32_t, HitCount),
    (std::vector<uint8_t>, DIFByteCode));

QV_REQUEST(CClearSoftwareBreakPointRequest, 0x17AE2C06, L"CLEAR_SOFTWARE_BREAK_POINT",
    (uint32_t, ProcessID),
    (uint32_t, BreakPtId));

QV_REQUEST(CGetSoftwareBreakPointListRequest, 0x6CBF337B, L"GET_SOFTWARE_BREAK_POINT_LIST",
    (uint32_t, ProcessID));

QV_REQUEST(CSetHardwareBreakPointRequest, 0x79B4064E, L"SET_HARDWARE_BREAK_POINT",
    (uint32_t, ProcessID),
    (uint64_t, Address),
    (eHardwareBreakPtFlags, Flags),
    (uint32_t, RegionSize));

QV_REQUEST(CClearHardwareBreakPointRequest, 0x32D74309, L"CLEAR_HARDWARE_BREAK_POINT",
    (uint32_t, ProcessID),
    (uint32_t, BreakPtId));

QV_REQUEST(CGetHardwareBreakPointListRequest, 0x14D213FE, L"GET_HARDWARE_BREAK_POINT_LIST",
    (uint32_t, ProcessID));

// clang-format on
}  // namespace qv
