#include "api/target.h"
#include "messages/responses/process.h"

STDMETHODIMP CHXZVTarget::RequestProcessLock(unsigned int uProcessId, BSTR bstrRequester, BSTR* pbstrOwner,
                                             BSTR* pbstrMessage, VARIANT_BOOL* pbAcquired) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequireText(bstrRequester);
    qv::RequirePointer(pbstrOwner);
    qv::RequirePointer(pbstrMessage);
    qv::RequirePointer(pbAcquired);
    const auto lock = kit.Call(qv::CRequestProcessLockRequest{uProcessId, qv::Text(bstrRequester)});
    // All or nothing.
    com::Bstr owner(lock.Owner);
    com::Bstr message(lock.Message);
    *pbstrOwner = owner.Detach();
    *pbstrMessage = message.Detach();
    return qv::Out(pbAcquired, lock.Allowed);
  });
}

STDMETHODIMP CHXZVTarget::ReleaseProcessLock(unsigned int uProcessId) {
  return Command(qv::CReleaseProcessLockRequest{uProcessId});
}

STDMETHODIMP CHXZVTarget::IsProcessLocked(unsigned int uProcessId, BSTR* bstrOwner, VARIANT_BOOL* pbOwned) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(bstrOwner);
    qv::RequirePointer(pbOwned);
    const auto lock = kit.Call(qv::CIsProcessLockedRequest{uProcessId});
    com::Bstr owner(lock.Owner);
    *bstrOwner = owner.Detach();
    return qv::Out(pbOwned, lock.Owned);
  });
}

// A null message is the empty text.
STDMETHODIMP CHXZVTarget::TransferProcessLock(unsigned int uProcessId, VARIANT_BOOL bAllow, BSTR bstrMessage) {
  return Command(qv::CTransferProcessLockRequest{uProcessId, qv::IsTrue(bAllow), qv::Text(bstrMessage)});
}

STDMETHODIMP CHXZVTarget::ReclaimProcessLock(unsigned int uProcessId, VARIANT_BOOL bReclaim) {
  return Command(qv::CReclaimProcessLockRequest{uProcessId, qv::IsTrue(bReclaim)});
}
