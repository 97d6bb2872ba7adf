// Responses for host file serving and the file-system driver (FSD), which shows the targets' file systems as a host
// drive.
#pragma once

#include "link/response.h"
#include "link/wire/file_records.h"
#include "messages/requests/file_system.h"

namespace qv {
// clang-format off

// ---- Host file serving

QV_RESPONSE(CGetFileServingRootResponse, CGetFileServingRootRequest,
    (std::wstring, Root));

QV_RESPONSE(CSetFileServingRootResponse, CSetFileServingRootRequest);

QV_RESPONSE(CGetCaseSensitiveFileServingResponse, CGetCaseSensitiveFileServingRequest,
    (bool, CaseSensitive));

QV_RESPONSE(CSetCaseSensitiveFileServingResponse, CSetCaseSensitiveFileServingRequest);

// ---- File-system driver

QV_RESPONSE(CStartFileSystemDriverResponse, CStartFileSystemDriverRequest);
QV_RESPONSE(CStopFileSystemDriverResponse, CStopFileSystemDriverRequest);

QV_RESPONSE(CGetFileSystemDriveResponse, CGetFileSystemDriveRequest,
    (uint8_t, DriveLetter),  // A narrow character, or a value of eFsDriveLetter.
    (uint32_t, Options));

QV_RESPONSE(CGetFileSystemDriverVersionResponse, CGetFileSystemDriverVersionRequest,
    (uint32_t, MajorVersion),
    (uint32_t, MinorVersion),
    (uint32_t, PatchVersion),
    (uint32_t, BuildVersion),
    (uint32_t, DriverVersion),
    (std::wstring, DriverName));

QV_RESPONSE(CFSDFolderNameResponse, CFSDFolderNameRequest,
    (std::wstring, FolderName));

QV_RESPONSE(CFsdFolderToTargetAndPathResponse, CFsdFolderToTargetAndPathRequest,
    (uint32_t, Target),
    (std::wstring, Path));

QV_RESPONSE(CFsdFolderToTargetPathResponse, CFsdFolderToTargetPathRequest,
    (std::wstring, Path));

QV_DERIVED_RESPONSE(CFileSystemDevicesResponse, FileSystemResponse, CFileSystemDevicesRequest,
    (uint32_t, RdrfpAuxError),
    (std::vector<DeviceInfo>, Devices));

// ---- The compression attribute of a target path

QV_RESPONSE(CGetCompressionAttribResponse, CGetCompressionAttribRequest,
    (bool, AutoDecompress));

QV_RESPONSE(CSetCompressionAttribResponse, CSetCompressionAttribRequest);

// clang-format on
}  // namespace qv
