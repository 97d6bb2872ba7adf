// Requests for recording and playing back controller input. All are addressed to a target.
#pragma once

#include "idl/enums.h"
#include "link/request.h"
#include "link/wire/diagnostics_records.h"

namespace qv {
// clang-format off

QV_REQUEST(CStartRecordingRequest, 0x5360AB30, L"START_RECORDING",
    (eControlDevice, Devices));

QV_REQUEST(CStopRecordingRequest, 0x44B2A7A8, L"STOP_RECORDING");

QV_REQUEST(CStartPlaybackRequest, 0x2D77C55A, L"START_PLAYBACK",
    (eControlDevice, Devices));

QV_REQUEST(CStopPlaybackRequest, 0x15C012D2, L"STOP_PLAYBACK");

QV_REQUEST(CPlaybackDataRequest, 0x09493E66, L"PLAYBACK_DATA",
    (uint32_t, NotificationThreshold),
    (std::vector<ControllerData>, Data));

// clang-format on
}  // namespace qv
