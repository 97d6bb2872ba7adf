// Requests for subscribing to the twelve event families. Those of the Server family are addressed to the server, all
// others to a target.
#pragma once

#include "link/request.h"

namespace qv {
// clang-format off

QV_REQUEST(CRequestCacheUpdateEventsRequest, 0x24E3689A, L"REQUEST_CACHE_UPDATE_EVENTS");
QV_REQUEST(CCancelCacheUpdateEventsRequest, 0x05F2C957, L"CANCEL_CACHE_UPDATE_EVENTS");
QV_REQUEST(CRequestConsoleOutputEventsRequest, 0x619C7647, L"REQUEST_CONSOLE_OUTPUT_EVENTS");
QV_REQUEST(CCancelConsoleOutputEventsRequest, 0x4406FA44, L"CANCEL_CONSOLE_OUTPUT_EVENTS");
QV_REQUEST(CRequestControllerEventsRequest, 0x73ED2107, L"REQUEST_CONTROLLER_EVENTS");
QV_REQUEST(CCancelControllerEventsRequest, 0x1204DE24, L"CANCEL_CONTROLLER_EVENTS");
QV_REQUEST(CRequestDebugEventsRequest, 0x03D58ACA, L"REQUEST_DEBUG_EVENTS");
QV_REQUEST(CCancelDebugEventsRequest, 0x48CE61C7, L"CANCEL_DEBUG_EVENTS");
QV_REQUEST(CRequestGenericProtocolEventsRequest, 0x5DA4EE72, L"REQUEST_GENERIC_PROTOCOL_EVENTS");
QV_REQUEST(CCancelGenericProtocolEventsRequest, 0x04C065AF, L"CANCEL_GENERIC_PROTOCOL_EVENTS");
QV_REQUEST(CRequestHighFreqFileCopyEventsRequest, 0x42079D2C, L"REQUEST_HIGH_FREQ_FILE_COPY_EVENTS");
QV_REQUEST(CCancelHighFreqFileCopyEventsRequest, 0x4C91FC09, L"CANCEL_HIGH_FREQ_FILE_COPY_EVENTS");
QV_REQUEST(CRequestLowFreqFileCopyEventsRequest, 0x27597A5E, L"REQUEST_LOW_FREQ_FILE_COPY_EVENTS");
QV_REQUEST(CCancelLowFreqFileCopyEventsRequest, 0x4E74F19B, L"CANCEL_LOW_FREQ_FILE_COPY_EVENTS");
QV_REQUEST(CRequestChunkstreamEventsRequest, 0x6514992F, L"REQUEST_CHUNK_STREAM_EVENTS");
QV_REQUEST(CCancelChunkstreamEventsRequest, 0x49284FCC, L"CANCEL_CHUNK_STREAM_EVENTS");
QV_REQUEST(CRequestProcessLockEventsRequest, 0x507D592B, L"REQUEST_PROCESS_LOCK_EVENTS");
QV_REQUEST(CCancelProcessLockEventsRequest, 0x318CB9E8, L"CANCEL_PROCESS_LOCK_EVENTS");
QV_REQUEST(CRequestServerEventsRequest, 0x5049B55A, L"REQUEST_SERVER_EVENTS");
QV_REQUEST(CCancelServerEventsRequest, 0x345D6BF7, L"CANCEL_SERVER_EVENTS");
QV_REQUEST(CRequestTargetEventsRequest, 0x3274182A, L"REQUEST_TARGET_EVENTS");
QV_REQUEST(CCancelTargetEventsRequest, 0x1687CEC7, L"CANCEL_TARGET_EVENTS");
QV_REQUEST(CRequestViewerEventsRequest, 0x3889B4D5, L"REQUEST_VIEWER_EVENTS");
QV_REQUEST(CCancelViewerEventsRequest, 0x1C9D6B72, L"CANCEL_VIEWER_EVENTS");

// clang-format on
}  // namespace qv
