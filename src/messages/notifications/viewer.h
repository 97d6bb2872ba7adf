// Notifications of the Viewer family: the event viewer of a target.
#pragma once

#include "idl/error_codes.h"
#include "link/notification.h"
#include "link/wire/diagnostics_records.h"

namespace qv {
// clang-format off

QV_NOTIFICATION(CEventFilterChangedNotification, CNotification, 0x371D3357, L"EVENT_FILTER_CHANGED");

QV_NOTIFICATION(CEventViewerXMLChangedNotification, CNotification, 0x2B3546D4, L"EVENT_VIEWER_XML_CHANGED",
    (std::wstring, TitleId),
    (std::vector<uint8_t>, XMLData));

QV_NOTIFICATION(CNotificationEventNotification, CNotification, 0x2E87902E, L"NOTIFICATION_EVENT",
    (EventHeader, Header),
    (std::vector<uint8_t>, Data));

QV_NOTIFICATION(CQueryErrorNotification, CNotification, 0x56AEC0A5, L"QUERY_ERROR",
    (eErrorCode, Result));

// clang-format on
}  // namespace qv
