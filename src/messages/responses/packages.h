// Responses for packages, titles and entitlements.
#pragma once

#include "link/response.h"
#include "link/wire/package_records.h"
#include "messages/requests/packages.h"

namespace qv {
// clang-format off

// ---- Packages

QV_RESPONSE(CInstallPackageResponse, CInstallPackageRequest);
QV_RESPONSE(CInstallPackageExResponse, CInstallPackageExRequest);
QV_RESPONSE(CStartPackageInstallResponse, CStartPackageInstallRequest);
QV_RESPONSE(CUninstallPackageResponse, CUninstallPackageRequest);

// Parallel lists. Each has its own count, and nothing here compares them.
QV_RESPONSE(CListInstalledPackagesResponse, CListInstalledPackagesRequest,
    (std::vector<std::wstring>, TitleIds),
    (std::vector<std::wstring>, TitleNames));

QV_RESPONSE(CGetInstalledPackagesByTitleResponse, CGetInstalledPackagesByTitleRequest,
    (std::vector<PackageSlotInfo>, PackageSlotInfoList));

QV_RESPONSE(CMakePackageLinkResponse, CMakePackageLinkRequest);

QV_RESPONSE(CHasManifestResponse, CHasManifestRequest,
    (bool, ContainsManifest));

// ---- Titles

QV_RESPONSE(CGetInstalledTitleInfoResponse, CGetInstalledTitleInfoRequest,
    (std::vector<TitleInfo>, TitleInfoList));

QV_RESPONSE(CMoveTitleResponse, CMoveTitleRequest);
QV_RESPONSE(CSetCurrentSlotIdOfTitleResponse, CSetCurrentSlotIdOfTitleRequest);

// ---- Entitlements

QV_RESPONSE(CGetInstalledEntitlementsResponse, CGetInstalledEntitlementsRequest,
    (std::vector<EntitlementInfo>, EntitlementInfoList));

QV_RESPONSE(CControlEntitlementResponse, CControlEntitlementRequest);

// clang-format on
}  // namespace qv
