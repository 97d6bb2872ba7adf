// Requests for target protocols and generic protocol channels. All are addressed to a target.
#pragma once

#include "idl/enums.h"
#include "link/request.h"

namespace qv {
// clang-format off

// ---- Use and registration

QV_REQUEST(CGetProtocolInfoRequest, 0x31B35E83, L"GET_PROTOCOL_INFO",
    (eProtocols, Protocol));

QV_REQUEST(CSetProtocolInUseRequest, 0x7A9CAE07, L"SET_PROTOCOL_IN_USE",
    (uint32_t, Protocol),
    (std::wstring, AppDesc));

QV_REQUEST(CClearProtocolInUseRequest, 0x374D49E2, L"CLEAR_PROTOCOL_IN_USE",
    (uint32_t, Protocol));

QV_REQUEST(CQueryProtocolInUseRequest, 0x5CABF6F1, L"QUERY_PROTOCOL_IN_USE",
    (uint32_t, Protocol));

QV_REQUEST(CProtocolRegistrationInfoRequest, 0x7736B0FE, L"PROTOCOL_REGISTRATION_INFO",
    (uint32_t, Protocol));

QV_REQUEST(CProtocolRegistrationInfoListRequest, 0x252E7ABA, L"PROTOCOL_REGISTRATION_INFO_LIST");

// ---- Generic protocol channels, named by target and protocol number

QV_REQUEST(CGenericProtocolOpenRequest, 0x46B8F146, L"GENERIC_PROTOCOL_OPEN",
    (uint32_t, Protocol));

QV_REQUEST(CGenericProtocolWriteRequest, 0x1E6908FF, L"GENERIC_PROTOCOL_WRITE",
    (uint32_t, Protocol),
    (std::vector<uint8_t>, Data));

QV_REQUEST(CGenericProtocolReadRequest, 0x46BA6710, L"GENERIC_PROTOCOL_READ",
    (uint32_t, Protocol),
    (int32_t, ReadSize));

QV_REQUEST(CGenericProtocolStatusRequest, 0x625556D8, L"GENERIC_PROTOCOL_STATUS",
    (uint32_t, Protocol));

QV_REQUEST(CGenericProtocolCloseRequest, 0x1CFBEE0A, L"GENERIC_PROTOCOL_CLOSE",
    (uint32_t, Protocol));

// clang-format on
}  // namespace qv
