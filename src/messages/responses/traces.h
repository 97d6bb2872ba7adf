// Responses for traces.
#pragma once

#include "link/response.h"
#include "link/wire/diagnostics_records.h"
#include "messages/requests/traces.h"

namespace qv {
// clang-format off

// ---- Traces

QV_RESPONSE(CTraceCreateResponse, CTraceCreateRequest,
    (uint32_t, TraceId),
    (uint64_t, Address));

QV_RESPONSE(CTraceDeleteResponse, CTraceDeleteRequest);
QV_RESPONSE(CTraceEnableResponse, CTraceEnableRequest);
QV_RESPONSE(CTraceStartResponse, CTraceStartRequest);
QV_RESPONSE(CTraceStopResponse, CTraceStopRequest);

QV_RESPONSE(CTraceGetInfoResponse, CTraceGetInfoRequest,
    (TraceInfo, Info));

QV_RESPONSE(CTraceStartLiveCaptureResponse, CTraceStartLiveCaptureRequest);
QV_RESPONSE(CWriteTracePacketResponse, CWriteTracePacketRequest);
QV_RESPONSE(CTraceResetResponse, CTraceResetRequest);

QV_RESPONSE(CTraceGetSizesResponse, CTraceGetSizesRequest,
    (uint64_t, Total),
    (uint64_t, Available));

// ---- IBS traces, which are otherwise driven like plain ones

QV_RESPONSE(CIBSTraceCreateResponse, CIBSTraceCreateRequest,
    (uint32_t, TraceId),
    (uint64_t, Address));

QV_RESPONSE(CIBSTraceGetInfoResponse, CIBSTraceGetInfoRequest,
    (std::vector<TraceInfo>, Info));

// ---- SPM traces

QV_RESPONSE(CSPMTraceCreateResponse, CSPMTraceCreateRequest,
    (uint32_t, TraceId));

QV_RESPONSE(CSPMTraceDeleteResponse, CSPMTraceDeleteRequest);
QV_RESPONSE(CSPMTraceEnableResponse, CSPMTraceEnableRequest);

QV_RESPONSE(CSPMTraceStartResponse, CSPMTraceStartRequest,
    (uint64_t, StartTSC));

QV_RESPONSE(CSPMTraceStopResponse, CSPMTraceStopRequest);

QV_RESPONSE(CSPMTraceGetInfoResponse, CSPMTraceGetInfoRequest,
    (uint32_t, UnreadSize));

QV_RESPONSE(CSPMTraceReadResponse, CSPMTraceReadRequest,
    (std::vector<uint8_t>, ReadData));

// ---- Pass-through trace

QV_RESPONSE(CStartPassThruTraceResponse, CStartPassThruTraceRequest);
QV_RESPONSE(CStopPassThruTraceResponse, CStopPassThruTraceRequest);

// clang-format on
}  // namespace qv
