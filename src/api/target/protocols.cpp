#include "messages/responses/protocols.h"
#include "api/target.h"
#include "api/values/common_values.h"
#include "api/values/target_values.h"
#include "boundary/conversions.h"
#include "objects/generic_protocol/generic_protocol.h"

STDMETHODIMP CHXZVTarget::GetProtocolInfo(eProtocols Protocol, VARIANT* pInfo) {
  return qv::Guarded(
      [&] { qv::NameValuePairsToVariant(Kit().Call(qv::CGetProtocolInfoRequest{Protocol}).ProtocolInfo, pInfo); });
}

STDMETHODIMP CHXZVTarget::QueryProtocolInUse(unsigned int uProtocol, VARIANT* parrOtherApps) {
  return Query(parrOtherApps, qv::CQueryProtocolInUseRequest{uProtocol}, &qv::CQueryProtocolInUseResponse::OtherApps);
}

STDMETHODIMP CHXZVTarget::SetProtocolInUse(unsigned int uProtocol, BSTR bstrAppDescription, VARIANT* parrOtherApps) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(parrOtherApps);
    qv::RequireText(bstrAppDescription);
    return qv::Out(parrOtherApps,
                   kit.Call(qv::CSetProtocolInUseRequest{uProtocol, qv::Text(bstrAppDescription)}).OtherApps);
  });
}

STDMETHODIMP CHXZVTarget::ClearProtocolInUse(unsigned int uProtocol) {
  return Command(qv::CClearProtocolInUseRequest{uProtocol});
}

// The first registration; a list that the server sent short gives 0 and the empty text.
STDMETHODIMP CHXZVTarget::ProtocolRegistrationInfo(unsigned int uProtocol, unsigned int* puRegisteredTime,
                                                   BSTR* pbstrConnectionInfo) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(puRegisteredTime);
    qv::RequirePointer(pbstrConnectionInfo);
    const auto info = kit.Call(qv::CProtocolRegistrationInfoRequest{uProtocol});
    const std::wstring text = info.ConnectionInfo.empty() ? L"" : info.ConnectionInfo.front();
    *pbstrConnectionInfo = qv::AllocBstr(qv::UpToNul(text));
    *puRegisteredTime = info.RegisteredTime.empty() ? 0 : info.RegisteredTime.front();
  });
}

// Both arrays are made before either is handed out.
STDMETHODIMP CHXZVTarget::ProtocolRegistrationList(unsigned int uProtocol, VARIANT* parrConnectionInfo,
                                                   VARIANT* parrRegisteredTime) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(parrConnectionInfo);
    qv::RequirePointer(parrRegisteredTime);
    const auto info = kit.Call(qv::CProtocolRegistrationInfoRequest{uProtocol});
    com::Variant connections, times;
    qv::StringVectorToVariant(info.ConnectionInfo, connections.Receive());
    qv::UInt32VectorToVariant(info.RegisteredTime, times.Receive());
    qv::MoveToOut(std::move(connections), parrConnectionInfo);
    qv::MoveToOut(std::move(times), parrRegisteredTime);
  });
}

STDMETHODIMP CHXZVTarget::ProtocolRegistrationInfoList(VARIANT* parrRegistrationInfo) {
  return qv::Guarded([&] {
    const auto list = Kit().Call(qv::CProtocolRegistrationInfoListRequest{});
    return qv::OutArray<CHXZVRegistrationInfo>(parrRegistrationInfo, list.RegistrationInfo);
  });
}

// The sink is registered before the protocol is opened, so that no status of the new channel is missed, and removed
// again, without a cancel request, when the open fails. It stays registered after a success, until it is unadvised.
STDMETHODIMP CHXZVTarget::OpenGenericProtocol(unsigned int uProtocolNumber, IEventGenericProtocol* pEventSink,
                                              IGenericProtocol** ppConnection) {
  return qv::Guarded([&] {
    const auto& link = api();
    qv::RequirePointer(pEventSink);
    // Before anything is sent: an open channel without an object would have nobody to close it.
    qv::RequirePointer(ppConnection);
    const auto sink = com::Query<IEventGenericProtocol>(pEventSink);
    link->Advise<qv::GenericProtocolEvents>(sink.Get(), handle());
    try {
      Kit().Call(qv::CGenericProtocolOpenRequest{uProtocolNumber});
    } catch (...) {
      link->Unadvise<qv::GenericProtocolEvents>(sink.Get(), handle());
      throw;
    }
    return qv::OutNew<CHXZVGenericProtocol>(ppConnection, uProtocolNumber, handle(), link);
  });
}
