// Requests for packages, titles and entitlements. All are addressed to a target.
#pragma once

#include "idl/enums.h"
#include "link/request.h"

namespace qv {
// clang-format off

// ---- Packages

QV_REQUEST(CInstallPackageRequest, 0x47DB3D08, L"INSTALL_PACKAGE",
    (std::wstring, PackagePath),
    (std::wstring, InstallerPath),
    (eInstallOption, AutoOverwrite),
    (uint32_t, PhaseOffset));  // 1 if a distributed copy of the package came first, otherwise 0.
template <> inline constexpr const wchar_t* kProgressText<CInstallPackageRequest> = L"Installing package";

QV_REQUEST(CInstallPackageExRequest, 0x2B9EA865, L"INSTALL_PACKAGE_EX",
    (std::wstring, PackagePath),
    (std::wstring, InstallerPath),
    (uint32_t, Flags),
    (uint32_t, SlotId),
    (uint32_t, PhaseOffset));  // 1 if a distributed copy of the package came first, otherwise 0.
template <> inline constexpr const wchar_t* kProgressText<CInstallPackageExRequest> = L"Installing package";

QV_REQUEST(CStartPackageInstallRequest, 0x5851B496, L"START_PACKAGE_INSTALL",
    (std::wstring, PackagePath),
    (std::wstring, InstallerPath));

QV_REQUEST(CUninstallPackageRequest, 0x179EB30B, L"UNINSTALL_PACKAGE",
    (std::wstring, TitleId),
    (std::wstring, UninstallerPath),
    (ePackageType, PackageType),
    (std::string, ContentId),
    (uint32_t, Flags),
    (uint32_t, SlotId));
template <> inline constexpr const wchar_t* kProgressText<CUninstallPackageRequest> = L"Uninstalling package";

QV_REQUEST(CListInstalledPackagesRequest, 0x545FE8A0, L"LIST_INSTALLED_PACKAGES");

QV_REQUEST(CGetInstalledPackagesByTitleRequest, 0x0E567C81, L"GET_INSTALLED_PACKAGES_BY_TITLE",
    (std::wstring, TitleId));

QV_REQUEST(CMakePackageLinkRequest, 0x48B4ADBD, L"MAKE_PACKAGE_LINK",
    (std::wstring, TitleId),
    (uint32_t, SourceSlotId),
    (uint32_t, DestinationSlotId));
template <> inline constexpr const wchar_t* kProgressText<CMakePackageLinkRequest> = L"Making package link";

QV_REQUEST(CHasManifestRequest, 0x0C3FBD98, L"HAS_MANIFEST");

// ---- Titles

QV_REQUEST(CGetInstalledTitleInfoRequest, 0x4AEF71F3, L"GET_INSTALLED_TITLE_INFO",
    (std::wstring, TitleId));

QV_REQUEST(CMoveTitleRequest, 0x593277DE, L"MOVE_TITLE",
    (std::wstring, TitleId),
    (eStorageType, Destination));

QV_REQUEST(CSetCurrentSlotIdOfTitleRequest, 0x5341E07A, L"SET_CURRENT_SLOT_ID_OF_TITLE",
    (std::wstring, TitleId),
    (uint32_t, SlotId));

// ---- Entitlements

QV_REQUEST(CGetInstalledEntitlementsRequest, 0x7FB13CA1, L"GET_INSTALLED_ENTITLEMENTS");

QV_REQUEST(CControlEntitlementRequest, 0x4C36044F, L"CONTROL_ENTITLEMENT",
    (eEntitlementOperation, Operation),
    (std::string, ContentId));

// clang-format on
}  // namespace qv
