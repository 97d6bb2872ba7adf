// Notifications of the Controller family: recording and playback.
#pragma once

#include "link/notification.h"
#include "link/wire/diagnostics_records.h"

namespace qv {
// clang-format off

QV_NOTIFICATION(CDataReadyNotification, CNotification, 0x31C90A34, L"DATA_READY",
    (uint32_t, Count));

QV_NOTIFICATION(CRecordedDataNotification, CNotification, 0x701766A7, L"RECORDED_DATA",
    (std::vector<ControllerData>, Data));

QV_NOTIFICATION(CRecordingEndedNotification, CNotification, 0x56000F42, L"RECORDING_ENDED");

// clang-format on
}  // namespace qv
