// Requests for the event viewer. All are addressed to a target.
#pragma once

#include "link/request.h"
#include "link/wire/diagnostics_records.h"

namespace qv {
// clang-format off

QV_REQUEST(CGetEventViewerFilterRequest, 0x0513CAFF, L"GET_EVENT_VIEWER_FILTER");

QV_REQUEST(CSetEventViewerFilterRequest, 0x16E9F78B, L"SET_EVENT_VIEWER_FILTER",
    (std::vector<EventViewerFilter>, Rules));

QV_REQUEST(CGetEventViewerXMLRequest, 0x0441F16A, L"GET_EVENT_VIEWER_XML");

// clang-format on
}  // namespace qv
