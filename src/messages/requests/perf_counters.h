// Requests for performance counters. All are addressed to a target.
#pragma once

#include "link/request.h"

namespace qv {
// clang-format off

QV_REQUEST(CPerfCounterOpenRequest, 0x1751DB04, L"PERF_COUNTER_OPEN");
QV_REQUEST(CPerfCounterCloseRequest, 0x00B20F88, L"PERF_COUNTER_CLOSE");

QV_REQUEST(CPerfCounterSelectEventsRequest, 0x1407A887, L"PERF_COUNTER_SELECT_EVENTS",
    (uint32_t, ProcessId),
    (uint32_t, Counter),
    (uint64_t, Events));

QV_REQUEST(CPerfCounterStartRequest, 0x01D7BF00, L"PERF_COUNTER_START",
    (uint32_t, ProcessId));

QV_REQUEST(CPerfCounterStopRequest, 0x17541ED8, L"PERF_COUNTER_STOP",
    (uint32_t, ProcessId));

QV_REQUEST(CPerfCounterResetRequest, 0x01BDB7B5, L"PERF_COUNTER_RESET",
    (uint32_t, ProcessId));

QV_REQUEST(CPerfCounterNbSelectEventsRequest, 0x732BEF77, L"PERF_COUNTER_NB_SELECT_EVENTS",
    (uint32_t, Counter),
    (uint64_t, Events));

QV_REQUEST(CPerfCounterNbStartRequest, 0x2AE6F3F0, L"PERF_COUNTER_NB_START");
QV_REQUEST(CPerfCounterNbStopRequest, 0x2FD875C8, L"PERF_COUNTER_NB_STOP");
QV_REQUEST(CPerfCounterNbResetRequest, 0x2ACCECA5, L"PERF_COUNTER_NB_RESET");

QV_REQUEST(CPerfCounterL2iSelectEventsRequest, 0x374C2FEE, L"PERF_COUNTER_L_2I_SELECT_EVENTS",
    (uint32_t, Clusters),
    (uint32_t, Counter),
    (uint64_t, Events));

QV_REQUEST(CPerfCounterL2iStartRequest, 0x715CDC47, L"PERF_COUNTER_L_2I_START",
    (uint32_t, Clusters));

QV_REQUEST(CPerfCounterL2iStopRequest, 0x22772F3F, L"PERF_COUNTER_L_2I_STOP",
    (uint32_t, Clusters));

QV_REQUEST(CPerfCounterL2iResetRequest, 0x7142D4FC, L"PERF_COUNTER_L_2I_RESET");

// clang-format on
}  // namespace qv
