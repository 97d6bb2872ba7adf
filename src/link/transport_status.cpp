#include "link/transport_status.h"

#include "idl/error_codes.h"

namespace qv {

HRESULT TransportStatusToHResult(uint32_t status) {
  switch (status) {
    case TRANSPORT_OK:
      return HXAPI_SUCCESS;
    case TRANSPORT_SERVER_CONNECTION_ERROR:
      return HXAPI_SERVER_CONNECTION_ERROR;
    case TRANSPORT_SERVER_START_FAILED:
      return HXAPI_SERVER_INITIALIZATION_FAILURE;
    case TRANSPORT_NOT_CONNECTED:
      return HXAPI_NOT_CONNECTED;
    case TRANSPORT_SEND_ERROR:
      return HXAPI_SEND_ERROR;
    case TRANSPORT_WRITE_ERROR:
      return HXAPI_WRITE_ERROR;
    case TRANSPORT_WAIT_ERROR:
      return HXAPI_WAIT_ERROR;
    case TRANSPORT_INVALID_RESPONSE_TYPE:
      return HXAPI_INVALID_RESPONSE_TYPE;
    case TRANSPORT_VERSION_MISMATCH:
      return HXAPI_SERVER_VERSION_MISMATCH;
    case TRANSPORT_SHUTTING_DOWN:
      return HXAPI_SHUTTING_DOWN;
    case TRANSPORT_SERVER_INIT_CHECK_FAILED:
      return HXAPI_SERVER_INITIALIZATION_CHECK_FAILED;
    default:
      return HXAPI_UNKNOWN;
  }
}

}  // namespace qv
