#include "objects/generic_protocol/generic_protocol.h"

#include "boundary/conversions.h"
#include "messages/responses/protocols.h"

STDMETHODIMP CHXZVGenericProtocol::Close() { return Command(qv::CGenericProtocolCloseRequest{protocol_}); }

STDMETHODIMP CHXZVGenericProtocol::Write(VARIANT arrData, int uOffset, int* puWritten) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(puWritten);
    qv::CGenericProtocolWriteRequest request{protocol_, {}};
    qv::VariantToBytes(arrData, request.Data, static_cast<uint32_t>(uOffset));
    // The rest is for the client to send again, from the offset that the count tells it.
    if (request.Data.size() > kLargestWrite) request.Data.resize(kLargestWrite);
    return qv::Out(puWritten, kit.Call(request).BytesWritten);
  });
}

STDMETHODIMP CHXZVGenericProtocol::Read(int uBytes, VARIANT* parrData) {
  return Query(parrData, qv::CGenericProtocolReadRequest{protocol_, uBytes}, &qv::CGenericProtocolReadResponse::Data);
}

STDMETHODIMP CHXZVGenericProtocol::get_Status(VARIANT_BOOL* pStatus) {
  return qv::Guarded([&] {
    const bool available = Kit().Call(qv::CGenericProtocolStatusRequest{protocol_}).Availability;
    return qv::Out(pStatus, available);
  });
}
