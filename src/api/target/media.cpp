#include <utility>
#include <vector>

#include "api/target.h"
#include "api/target/mount_wait.h"
#include "api/target/spawn.h"
#include "api/values/media_values.h"
#include "boundary/conversions.h"
#include "boundary/screenshot.h"
#include "messages/responses/media.h"

namespace {

// What a mount-and-spawn call mounts, in order.
using Mounts = std::vector<std::pair<eBlurayMountType, std::wstring>>;

// The data disc always comes first, and always as an image. A drive ignores the play disc.
Mounts MountsOf(eBlurayMountType type, BSTR bstrPlayDisk, BSTR bstrDataDisk) {
  const std::wstring play = qv::Text(bstrPlayDisk), data = qv::Text(bstrDataDisk);
  if (type != BD_MOUNT_ISO && type != BD_MOUNT_REAL_BD_DRIVE) com::Throw(E_INVALIDARG);
  if (type == BD_MOUNT_ISO && play.empty() && data.empty()) com::Throw(E_INVALIDARG);
  Mounts mounts;
  if (!data.empty()) mounts.emplace_back(BD_MOUNT_ISO, data);
  if (type == BD_MOUNT_REAL_BD_DRIVE) {
    mounts.emplace_back(BD_MOUNT_REAL_BD_DRIVE, L"");
  } else if (!play.empty()) {
    mounts.emplace_back(BD_MOUNT_ISO, play);
  }
  return mounts;
}

// Mounts each in turn, each once the one before has ended, then starts the application. What the spawn would refuse
// is refused before the first mount; mounts already made stay when a later step fails.
void MountAndSpawn(const std::shared_ptr<qv::CHXZVPrivateAPI>& api, uint32_t target, const Mounts& mounts,
                   BSTR bstrTitleId, unsigned int uFlags, unsigned int uMountFlags, std::vector<std::wstring> arguments,
                   BSTR bstrMainElf, eDevice efs, unsigned int* pContextId) {
  const qv::Link kit(api, target);
  qv::RequirePointer(pContextId);
  // A sink that calls this would block the only thread that can deliver the end of the mount.
  if (api->IsNotificationThread()) com::Throw(E_UNEXPECTED);
  const std::wstring title = qv::Text(bstrTitleId);
  for (const auto& [type, path] : mounts) qv::MountBlurayAndWait(api, target, type, path, title);
  qv::Spawn(kit, bstrTitleId, uFlags, std::move(arguments), bstrMainElf, efs, uMountFlags, pContextId);
}

}  // namespace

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

STDMETHODIMP CHXZVTarget::MountISOAndSpawnApp(eBlurayMountType nType, BSTR bstrPlayDisk, BSTR bstrDataDisk,
                                              BSTR bstrTitleId, unsigned int uFlags, unsigned int uMountFlags,
                                              BSTR bstrArgs, BSTR bstrMainElf, eDevice efs, unsigned int* pContextId) {
  return qv::Guarded([&] {
    qv::RequirePointer(bstrArgs);
    std::vector<std::wstring> arguments = qv::SplitArguments(bstrArgs);
    const Mounts mounts = MountsOf(nType, bstrPlayDisk, bstrDataDisk);
    MountAndSpawn(api(), handle(), mounts, bstrTitleId, uFlags, uMountFlags, std::move(arguments), bstrMainElf, efs,
                  pContextId);
  });
}

STDMETHODIMP CHXZVTarget::MountISOAndSpawnAppArgv(eBlurayMountType nType, BSTR bstrPlayDisk, BSTR bstrDataDisk,
                                                  BSTR bstrTitleId, unsigned int uFlags, unsigned int uMountFlags,
                                                  VARIANT varArgs, BSTR bstrMainElf, eDevice efs,
                                                  unsigned int* pContextId) {
  return qv::Guarded([&] {
    std::vector<std::wstring> arguments = qv::ArgvArguments(varArgs);
    const Mounts mounts = MountsOf(nType, bstrPlayDisk, bstrDataDisk);
    MountAndSpawn(api(), handle(), mounts, bstrTitleId, uFlags, uMountFlags, std::move(arguments), bstrMainElf, efs,
                  pContextId);
  });
}
