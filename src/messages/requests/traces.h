// Requests for traces. All are addressed to a target.
#pragma once

#include "link/request.h"

namespace qv {
// clang-format off

// ---- Traces

QV_REQUEST(CTraceCreateRequest, 0x7E719848, L"TRACE_CREATE",
    (uint32_t, Size));

QV_REQUEST(CTraceDeleteRequest, 0x7FDF6A07, L"TRACE_DELETE",
    (uint32_t, TraceId));

QV_REQUEST(CTraceEnableRequest, 0x02D1593B, L"TRACE_ENABLE",
    (uint32_t, TraceId),
    (uint32_t, TraceType),
    (std::vector<uint8_t>, Params));

QV_REQUEST(CTraceStartRequest, 0x23FF3982, L"TRACE_START",
    (uint32_t, TraceId),
    (uint32_t, Mode));

QV_REQUEST(CTraceStopRequest, 0x7955511A, L"TRACE_STOP",
    (uint32_t, TraceId));

QV_REQUEST(CTraceGetInfoRequest, 0x633CB1A0, L"TRACE_GET_INFO",
    (uint32_t, TraceId));

QV_REQUEST(CTraceStartLiveCaptureRequest, 0x091E0E06, L"TRACE_START_LIVE_CAPTURE",
    (uint32_t, TraceId),
    (uint32_t, NotifySize),
    (uint64_t, MaxFileSize),
    (std::wstring, Path),
    (bool, StopOnExit));

QV_REQUEST(CWriteTracePacketRequest, 0x5E3C5717, L"WRITE_TRACE_PACKET",
    (std::wstring, Text));

QV_REQUEST(CTraceResetRequest, 0x23E53237, L"TRACE_RESET");
QV_REQUEST(CTraceGetSizesRequest, 0x4B857102, L"TRACE_GET_SIZES");

// ---- IBS traces, which are otherwise driven like plain ones

QV_REQUEST(CIBSTraceCreateRequest, 0x5A25F2C6, L"IBS_TRACE_CREATE",
    (uint32_t, Size));

QV_REQUEST(CIBSTraceGetInfoRequest, 0x357C5BDE, L"IBS_TRACE_GET_INFO",
    (uint32_t, TraceId));

// ---- SPM traces

QV_REQUEST(CSPMTraceCreateRequest, 0x5C2687D8, L"SPM_TRACE_CREATE");

QV_REQUEST(CSPMTraceDeleteRequest, 0x5D945997, L"SPM_TRACE_DELETE",
    (uint32_t, TraceId));

QV_REQUEST(CSPMTraceEnableRequest, 0x608648CB, L"SPM_TRACE_ENABLE",
    (uint32_t, TraceId),
    (uint32_t, TraceSize),
    (uint32_t, Mode),
    (uint64_t, CPUFreq),
    (uint64_t, UNBFreq));

QV_REQUEST(CSPMTraceStartRequest, 0x000C7712, L"SPM_TRACE_START",
    (uint32_t, TraceId));

QV_REQUEST(CSPMTraceStopRequest, 0x22E91CAA, L"SPM_TRACE_STOP",
    (uint32_t, TraceId));

QV_REQUEST(CSPMTraceGetInfoRequest, 0x778F9330, L"SPM_TRACE_GET_INFO",
    (uint32_t, TraceId));

QV_REQUEST(CSPMTraceReadRequest, 0x22E84EA0, L"SPM_TRACE_READ",
    (uint32_t, TraceId),
    (uint32_t, ReadSize));

// ---- Pass-through trace

QV_REQUEST(CStartPassThruTraceRequest, 0x6F07833C, L"START_PASS_THRU_TRACE",
    (uint32_t, Mode),
    (uint64_t, PassThruOption),
    (uint32_t, TraceBufferSize),
    (std::wstring, OutputFile));

QV_REQUEST(CStopPassThruTraceRequest, 0x7972FBB4, L"STOP_PASS_THRU_TRACE");

// clang-format on
}  // namespace qv
