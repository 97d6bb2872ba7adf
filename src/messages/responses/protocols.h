// Responses for target protocols and generic protocol channels.
#pragma once

#include "link/response.h"
#include "link/wire/target_records.h"
#include "messages/requests/protocols.h"

namespace qv {
// clang-format off

// ---- Use and registration

QV_RESPONSE(CGetProtocolInfoResponse, CGetProtocolInfoRequest,
    (std::vector<NameValuePair>, ProtocolInfo));

QV_RESPONSE(CSetProtocolInUseResponse, CSetProtocolInUseRequest,
    (std::vector<std::wstring>, OtherApps));

QV_RESPONSE(CClearProtocolInUseResponse, CClearProtocolInUseRequest);

QV_RESPONSE(CQueryProtocolInUseResponse, CQueryProtocolInUseRequest,
    (std::vector<std::wstring>, OtherApps));

// Parallel lists. Each has its own count, and nothing here compares them.
QV_RESPONSE(CProtocolRegistrationInfoResponse, CProtocolRegistrationInfoRequest,
    (std::vector<uint32_t>, RegisteredTime),
    (std::vector<std::wstring>, ConnectionInfo));

QV_RESPONSE(CProtocolRegistrationInfoListResponse, CProtocolRegistrationInfoListRequest,
    (std::vector<qv::RegistrationInfo>, RegistrationInfo));

// ---- Generic protocol channels, named by target and protocol number

QV_RESPONSE(CGenericProtocolOpenResponse, CGenericProtocolOpenRequest);

QV_RESPONSE(CGenericProtocolWriteResponse, CGenericProtocolWriteRequest,
    (int32_t, BytesWritten));

QV_RESPONSE(CGenericProtocolReadResponse, CGenericProtocolReadRequest,
    (std::vector<uint8_t>, Data));

QV_RESPONSE(CGenericProtocolStatusResponse, CGenericProtocolStatusRequest,
    (bool, Availability));

QV_RESPONSE(CGenericProtocolCloseResponse, CGenericProtocolCloseRequest);

// clang-format on
}  // namespace qv
