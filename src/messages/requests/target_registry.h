// Requests for the server's list of targets, and the search for new ones. All are addressed to the server.
#pragma once

#include "link/request.h"
#include "link/wire/target_records.h"

namespace qv {
// clang-format off

// ---- The list of targets

QV_REQUEST(CAddTargetRequest, 0x2C3903B5, L"ADD_TARGET",
    (std::wstring, TargetType),  // "ZV", or "CoreDump" for a core dump that is loaded as a target.
    (std::wstring, HostName));  // For a core dump, the pseudo host name under which it is listed.

QV_REQUEST(CDeleteTargetRequest, 0x580436DF, L"DELETE_TARGET",
    (uint32_t, Handle));

QV_REQUEST(CGetTargetListRequest, 0x46F23B68, L"GET_TARGET_LIST");

QV_REQUEST(CGetTargetsByHostRequest, 0x39C1CD18, L"GET_TARGETS_BY_HOST",
    (std::wstring, Pattern));

QV_REQUEST(CGetTargetsByNameRequest, 0x39C4DAFB, L"GET_TARGETS_BY_NAME",
    (std::wstring, Pattern));

QV_REQUEST(CGetTargetSummaryRequest, 0x10AC355A, L"GET_TARGET_SUMMARY",
    (std::wstring, Host));

QV_REQUEST(CGetDefaultTargetRequest, 0x0A1ADDD1, L"GET_DEFAULT_TARGET");

QV_REQUEST(CSetDefaultTargetRequest, 0x1C98A45D, L"SET_DEFAULT_TARGET",
    (uint32_t, Target));

QV_REQUEST(CGetCoreDumpTargetByHostRequest, 0x1147E384, L"GET_CORE_DUMP_TARGET_BY_HOST",
    (std::wstring, PseudoHost));

// ---- Discovery and search

QV_REQUEST(CDiscoverTargetsRequest, 0x6268B1FE, L"DISCOVER_TARGETS");

// Progress and findings arrive as notifications.
QV_REQUEST(CFindTargetsRequest, 0x0EF20A60, L"FIND_TARGETS",
    (std::vector<TargetFindRule>, Rules));

QV_REQUEST(CCancelFindTargetsRequest, 0x339EB9A6, L"CANCEL_FIND_TARGETS");

// Progress and findings arrive as notifications.
QV_REQUEST(CFindVeranthTargetsRequest, 0x46138ACD, L"FIND_VERANTH_TARGETS",
    (std::vector<TargetFindRule>, Rules));

QV_REQUEST(CCancelFindVeranthTargetsRequest, 0x42062013, L"CANCEL_FIND_VERANTH_TARGETS");

// clang-format on
}  // namespace qv
