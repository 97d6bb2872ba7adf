// Responses for the event viewer.
#pragma once

#include "link/response.h"
#include "link/wire/diagnostics_records.h"
#include "messages/requests/event_viewer.h"

namespace qv {
// clang-format off

QV_RESPONSE(CGetEventViewerFilterResponse, CGetEventViewerFilterRequest,
    (std::vector<EventViewerFilter>, Rules));

QV_RESPONSE(CSetEventViewerFilterResponse, CSetEventViewerFilterRequest);

// The XML arrives later, in a CEventViewerXMLChangedNotification.
QV_RESPONSE(CGetEventViewerXMLResponse, CGetEventViewerXMLRequest);

// clang-format on
}  // namespace qv
