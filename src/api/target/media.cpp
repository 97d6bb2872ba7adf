#include "messages/responses/media.h"
#include "api/target.h"
#include "api/values/media_values.h"
#include "boundary/conversions.h"
#include "boundary/screenshot.h"

STDMETHODIMP CHXZVTarget::ScreenShot(eScreenShotMode eMode, ScreenShotData* pData, VARIANT* pBuffer) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(pData);
    qv::RequirePointer(pBuffer);
    const auto answer = kit.Call(qv::CCaptureScreenShotRequest{eMode, 0});
    // A refused image leaves both outputs as they were.
    qv::Screenshot shot = qv::DecodeScreenshot(answer.Image);
    qv::MoveToOut(com::Variant(std::move(shot.pixels)), pBuffer);
    *pData = ScreenShotData{shot.width, shot.height, A8R8G8B8};
  });
}

STDMETHODIMP CHXZVTarget::ScreenShotJxr(eScreenShotMode eMode, eScreenShotType eType, VARIANT* pData) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(pData);
    qv::BytesToVariant(kit.Call(qv::CCaptureScreenShotRequest{eMode, static_cast<int32_t>(eType)}).Image, pData);
  });
}

STDMETHODIMP CHXZVTarget::GetBlurayInfo(IBlurayDiscInfo** ppLayer0, IBlurayDiscInfo** ppLayer1) {
  return qv::Guarded([&] {
    const auto answer = Kit().Call(qv::CGetBlurayInfoRequest{});
    com::Check(qv::OutNew<CHXZVBlurayDiscInfo>(ppLayer0, answer.Layer0));
    return qv::OutNew<CHXZVBlurayDiscInfo>(ppLayer1, answer.Layer1);
  });
}

// The outputs are written in order, and those written before a failure keep their values.
STDMETHODIMP CHXZVTarget::GetDiscMap(int nAppId, VARIANT* parrMain, VARIANT* parrPatch, VARIANT* parrMainStoragePos,
                                     VARIANT* parrPatchStoragePos) {
  return qv::Guarded([&] {
    const auto answer = Kit().Call(qv::CGetDiscMapRequest{nAppId});
    com::Check(qv::Out(parrMain, answer.MainData));
    com::Check(qv::Out(parrPatch, answer.PatchData));
    com::Check(qv::OutArray<CHXZVStoragePosition>(parrMainStoragePos, answer.MainStoragePosition));
    return qv::OutArray<CHXZVStoragePosition>(parrPatchStoragePos, answer.PatchStoragePosition);
  });
}

STDMETHODIMP CHXZVTarget::MountBluray(eBlurayMountType nType, eBlurayMountFlags nFlags, BSTR bstrPath,
                                      BSTR bstrTitleId) {
  return Command(qv::CMountBlurayRequest{nType, nFlags, qv::Text(bstrPath), qv::Text(bstrTitleId)});
}

STDMETHODIMP CHXZVTarget::UnmountBluray(eBlurayUnmountFlags nFlags) {
  return Command(qv::CUnmountBlurayRequest{nFlags});
}

// The type and status are written before the lists, and keep their values when a list fails.
STDMETHODIMP CHXZVTarget::BlurayMountStatus(eBlurayMountType* pMountType, eBlurayMountStatus* pMountStatus,
                                            VARIANT* pTitleIds, VARIANT* pTitleNames) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(pMountType);
    qv::RequirePointer(pMountStatus);
    // A failure of this request is reported by its code alone, without the server's text.
    qv::CBlurayMountStatusResponse answer;
    com::Check(kit.api()->ExecuteRequest(kit.target(), qv::CBlurayMountStatusRequest{}, answer));
    *pMountType = answer.MountType;
    *pMountStatus = answer.Status;
    qv::StringVectorToVariant(answer.TitleIds, pTitleIds);
    qv::StringVectorToVariant(answer.Names, pTitleNames);
  });
}
