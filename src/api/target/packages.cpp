#include "messages/responses/packages.h"
#include "api/target.h"
#include "api/values/package_values.h"
#include "boundary/host_paths.h"

// The older members pass on to the newer ones through this object, so that a client sees the newer member's checks,
// request and error information.

STDMETHODIMP CHXZVTarget::InstallPackage(BSTR bstrPackageFile, BSTR bstrInstaller) {
  return InstallPackageEx(bstrPackageFile, bstrInstaller, INSTALL_OPTION_AUTO_OVERWRITE);
}

STDMETHODIMP CHXZVTarget::InstallPackageEx(BSTR bstrPackageFile, BSTR bstrInstaller, eInstallOption nOption) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequireText(bstrPackageFile);
    kit.Call(qv::CInstallPackageRequest{qv::MapHostPath(qv::Text(bstrPackageFile)),
                                        qv::MapOptionalHostPath(qv::Text(bstrInstaller)), nOption, 0});
  });
}

STDMETHODIMP CHXZVTarget::InstallPackageEx2(BSTR bstrPackageFile, BSTR bstrInstaller, unsigned int nSlotId,
                                            unsigned int nFlags) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequireText(bstrPackageFile);
    kit.Call(qv::CInstallPackageExRequest{qv::MapHostPath(qv::Text(bstrPackageFile)),
                                          qv::MapOptionalHostPath(qv::Text(bstrInstaller)), nFlags, nSlotId, 0});
  });
}

STDMETHODIMP CHXZVTarget::StartPackageInstall(BSTR bstrPackageFile, BSTR bstrInstaller) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequireText(bstrPackageFile);
    kit.Call(qv::CStartPackageInstallRequest{qv::MapHostPath(qv::Text(bstrPackageFile)),
                                             qv::MapOptionalHostPath(qv::Text(bstrInstaller))});
  });
}

STDMETHODIMP CHXZVTarget::UninstallPackage(BSTR bstrTitleId, BSTR bstrUninstaller) {
  return UninstallPackageEx(bstrTitleId, bstrUninstaller, PACKAGE_TYPE_ALL, nullptr);
}

STDMETHODIMP CHXZVTarget::UninstallPackageEx(BSTR bstrTitleId, BSTR bstrUninstaller, ePackageType eType,
                                             BSTR bstrContentId) {
  return UninstallPackageEx2(bstrTitleId, bstrUninstaller, eType, bstrContentId, 0, 0);
}

STDMETHODIMP CHXZVTarget::UninstallPackageEx2(BSTR bstrTitleId, BSTR bstrUninstaller, ePackageType eType,
                                              BSTR bstrContentId, unsigned int nSlotId, unsigned int nFlags) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequireText(bstrTitleId);
    std::string content_id = qv::Utf8Text(bstrContentId);
    kit.Call(qv::CUninstallPackageRequest{qv::Text(bstrTitleId), qv::MapOptionalHostPath(qv::Text(bstrUninstaller)),
                                          eType, std::move(content_id), nFlags, nSlotId});
  });
}

STDMETHODIMP CHXZVTarget::MakePackageLink(BSTR bstrTitleId, unsigned int nSrcSlotId, unsigned int nEmptySlotId) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequireText(bstrTitleId);
    kit.Call(qv::CMakePackageLinkRequest{qv::Text(bstrTitleId), nSrcSlotId, nEmptySlotId});
  });
}

STDMETHODIMP CHXZVTarget::MoveTitle(BSTR bstrTitleId, eStorageType Destination) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequireText(bstrTitleId);
    kit.Call(qv::CMoveTitleRequest{qv::Text(bstrTitleId), Destination});
  });
}

STDMETHODIMP CHXZVTarget::SetCurrentSlotOfTitle(BSTR bstrTitleId, unsigned int uSlotId) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequireText(bstrTitleId);
    kit.Call(qv::CSetCurrentSlotIdOfTitleRequest{qv::Text(bstrTitleId), uSlotId});
  });
}

// A null second pointer is found after the first array has been handed out, which the client then keeps.
STDMETHODIMP CHXZVTarget::GetInstalledPackages(VARIANT* pTitleIds, VARIANT* pTitleNames) {
  return qv::Guarded([&] {
    const auto installed = Kit().Call(qv::CListInstalledPackagesRequest{});
    com::Check(qv::Out(pTitleIds, installed.TitleIds));
    com::Check(qv::Out(pTitleNames, installed.TitleNames));
  });
}

// The out pointers of the lists are tested only once the server has answered; what the request did stands.

STDMETHODIMP CHXZVTarget::GetInstalledPackagesByTitle(BSTR bstrTitleId, VARIANT* pSlotInfo) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequireText(bstrTitleId);
    const auto packages = kit.Call(qv::CGetInstalledPackagesByTitleRequest{qv::Text(bstrTitleId)});
    qv::CheckWithText(qv::OutArray<CHXZVPackageSlotInfo>(pSlotInfo, packages.PackageSlotInfoList), packages);
  });
}

STDMETHODIMP CHXZVTarget::GetInstalledTitleInfo(BSTR bstrTitleId, VARIANT* pITitleInfo) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequireText(bstrTitleId);
    const auto titles = kit.Call(qv::CGetInstalledTitleInfoRequest{qv::Text(bstrTitleId)});
    qv::CheckWithText(qv::OutArray<CHXZVTitleInfo>(pITitleInfo, titles.TitleInfoList), titles);
  });
}

STDMETHODIMP CHXZVTarget::HasManifest(VARIANT_BOOL* pbHasManifest) {
  return Query(pbHasManifest, qv::CHasManifestRequest{}, &qv::CHasManifestResponse::ContainsManifest);
}

STDMETHODIMP CHXZVTarget::GetInstalledEntitlements(VARIANT* pIEntitlementInfo) {
  return qv::Guarded([&] {
    const auto entitlements = Kit().Call(qv::CGetInstalledEntitlementsRequest{});
    qv::CheckWithText(qv::OutArray<CHXZVEntitlementInfo>(pIEntitlementInfo, entitlements.EntitlementInfoList),
                      entitlements);
  });
}

STDMETHODIMP CHXZVTarget::ControlEntitlement(eEntitlementOperation Operation, BSTR bstrContentId) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    if (!bstrContentId) com::Throw(E_INVALIDARG);
    kit.Call(qv::CControlEntitlementRequest{Operation, qv::Utf8Text(bstrContentId)});
  });
}
