// Responses for performance counters.
#pragma once

#include "link/response.h"
#include "messages/requests/perf_counters.h"

namespace qv {
// clang-format off

QV_RESPONSE(CPerfCounterOpenResponse, CPerfCounterOpenRequest);
QV_RESPONSE(CPerfCounterCloseResponse, CPerfCounterCloseRequest);
QV_RESPONSE(CPerfCounterSelectEventsResponse, CPerfCounterSelectEventsRequest);
QV_RESPONSE(CPerfCounterStartResponse, CPerfCounterStartRequest);
QV_RESPONSE(CPerfCounterStopResponse, CPerfCounterStopRequest);
QV_RESPONSE(CPerfCounterResetResponse, CPerfCounterResetRequest);
QV_RESPONSE(CPerfCounterNbSelectEventsResponse, CPerfCounterNbSelectEventsRequest);
QV_RESPONSE(CPerfCounterNbStartResponse, CPerfCounterNbStartRequest);
QV_RESPONSE(CPerfCounterNbStopResponse, CPerfCounterNbStopRequest);
QV_RESPONSE(CPerfCounterNbResetResponse, CPerfCounterNbResetRequest);
QV_RESPONSE(CPerfCounterL2iSelectEventsResponse, CPerfCounterL2iSelectEventsRequest);
QV_RESPONSE(CPerfCounterL2iStartResponse, CPerfCounterL2iStartRequest);
QV_RESPONSE(CPerfCounterL2iStopResponse, CPerfCounterL2iStopRequest);
QV_RESPONSE(CPerfCounterL2iResetResponse, CPerfCounterL2iResetRequest);

// clang-format on
}  // namespace qv
