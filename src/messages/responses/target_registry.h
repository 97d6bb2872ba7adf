// Responses for the server's list of targets, and the search for new ones.
#pragma once

#include "link/response.h"
#include "link/wire/target_records.h"
#include "messages/requests/target_registry.h"

namespace qv {
// clang-format off

// ---- The list of targets

QV_RESPONSE(CAddTargetResponse, CAddTargetRequest,
    (uint32_t, Target));

QV_RESPONSE(CDeleteTargetResponse, CDeleteTargetRequest);

QV_RESPONSE(CGetTargetListResponse, CGetTargetListRequest,
    (std::vector<uint32_t>, TargetList));

QV_RESPONSE(CGetTargetsByHostResponse, CGetTargetsByHostRequest,
    (std::vector<uint32_t>, TargetList));

QV_RESPONSE(CGetTargetsByNameResponse, CGetTargetsByNameRequest,
    (std::vector<uint32_t>, TargetList));

QV_RESPONSE(CGetTargetSummaryResponse, CGetTargetSummaryRequest,
    (std::vector<NameValuePair>, TargetInfo));

QV_RESPONSE(CGetDefaultTargetResponse, CGetDefaultTargetRequest,
    (uint32_t, Target));

QV_RESPONSE(CSetDefaultTargetResponse, CSetDefaultTargetRequest);

QV_RESPONSE(CGetCoreDumpTargetByHostResponse, CGetCoreDumpTargetByHostRequest,
    (uint32_t, Target));

// ---- Discovery and search

QV_RESPONSE(CDiscoverTargetsResponse, CDiscoverTargetsRequest,
    (std::vector<std::wstring>, TargetList));

QV_RESPONSE(CFindTargetsResponse, CFindTargetsRequest);
QV_RESPONSE(CCancelFindTargetsResponse, CCancelFindTargetsRequest);
QV_RESPONSE(CFindVeranthTargetsResponse, CFindVeranthTargetsRequest);
QV_RESPONSE(CCancelFindVeranthTargetsResponse, CCancelFindVeranthTargetsRequest);

// clang-format on
}  // namespace qv
