// Responses for breakpoints.
#pragma once

#include "link/response.h"
#include "link/wire/memory_records.h"
#include "messages/requests/breakpoints.h"

namespace qv {
// clang-format off

QV_RESPONSE(CSetSoftwareBreakPointResponse, CSetSoftwareBreakPointRequest,
    (std::vector<uint8_t>, OriginalOpcode),  // The bytes that the breakpoint replaced.
    (uint32_t, BreakPtId));

QV_RESPONSE(CClearSoftwareBreakPointResponse, CClearSoftwareBreakPointRequest);

QV_RESPONSE(CGetSoftwareBreakPointListResponse, CGetSoftwareBreakPointListRequest,
    (std::vector<SoftwareBreakpointInfo>, SoftwareBreakPointList));

QV_RESPONSE(CSetHardwareBreakPointResponse, CSetHardwareBreakPointRequest,
    (uint32_t, BreakPtId));

QV_RESPONSE(CClearHardwareBreakPointResponse, CClearHardwareBreakPointRequest);

QV_RESPONSE(CGetHardwareBreakPointListResponse, CGetHardwareBreakPointListRequest,
    (std::vector<HardwareBreakpoint>, HardwareBreakPointList));

// clang-format on
}  // namespace qv
