// Responses for recording and playing back controller input.
#pragma once

#include "idl/error_codes.h"
#include "link/response.h"
#include "messages/requests/controller.h"

namespace qv {
// clang-format off

QV_RESPONSE(CStartRecordingResponse, CStartRecordingRequest);
QV_RESPONSE(CStopRecordingResponse, CStopRecordingRequest);
QV_RESPONSE(CStartPlaybackResponse, CStartPlaybackRequest);
QV_RESPONSE(CStopPlaybackResponse, CStopPlaybackRequest);

QV_RESPONSE(CPlaybackDataResponse, CPlaybackDataRequest,
    (eErrorCode, ErrorCode));  // A second result: playback may have failed though the command succeeded.

// clang-format on
}  // namespace qv
