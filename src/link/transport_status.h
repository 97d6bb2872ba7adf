#pragma once

#include <windows.h>

#include <cstdint>

namespace qv {

// The outcome of an operation of the link. What the server itself answers is not part of it.
enum eTransportStatus : uint32_t {
  TRANSPORT_OK = 0,
  TRANSPORT_SERVER_CONNECTION_ERROR = 1,
  TRANSPORT_SERVER_START_FAILED = 2,
  TRANSPORT_NOT_CONNECTED = 3,
  TRANSPORT_SEND_ERROR = 4,
  TRANSPORT_WRITE_ERROR = 5,
  TRANSPORT_WAIT_ERROR = 6,
  TRANSPORT_INVALID_RESPONSE_TYPE = 7,
  TRANSPORT_VERSION_MISMATCH = 8,
  TRANSPORT_SHUTTING_DOWN = 9,
  TRANSPORT_SERVER_INIT_CHECK_FAILED = 10,
};

HRESULT TransportStatusToHResult(uint32_t status);

}  // namespace qv
