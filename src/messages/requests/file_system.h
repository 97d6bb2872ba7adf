// Requests for host file serving and the file-system driver (FSD), which shows the targets' file systems as a host
// drive. The driver's commands are addressed to the server, except FILE_SYSTEM_DEVICES; all others to a target.
#pragma once

#include "link/request.h"

namespace qv {
// clang-format off

// ---- Host file serving

QV_REQUEST(CGetFileServingRootRequest, 0x537F31C7, L"GET_FILE_SERVING_ROOT");

QV_REQUEST(CSetFileServingRootRequest, 0x7C88CB53, L"SET_FILE_SERVING_ROOT",
    (std::wstring, Root));

QV_REQUEST(CGetCaseSensitiveFileServingRequest, 0x2503E3D9, L"GET_CASE_SENSITIVE_FILE_SERVING");

QV_REQUEST(CSetCaseSensitiveFileServingRequest, 0x0EB0FAE5, L"SET_CASE_SENSITIVE_FILE_SERVING",
    (bool, CaseSensitive));

// ---- File-system driver

QV_REQUEST(CStartFileSystemDriverRequest, 0x7E7E2E04, L"START_FILE_SYSTEM_DRIVER",
    (uint8_t, DriveLetter),  // A narrow character.
    (uint32_t, Options));  // Bits of eKFSFlags.

QV_REQUEST(CStopFileSystemDriverRequest, 0x3718737C, L"STOP_FILE_SYSTEM_DRIVER");
QV_REQUEST(CGetFileSystemDriveRequest, 0x07A54DC4, L"GET_FILE_SYSTEM_DRIVE");
QV_REQUEST(CGetFileSystemDriverVersionRequest, 0x7F32D4BC, L"GET_FILE_SYSTEM_DRIVER_VERSION");

QV_REQUEST(CFSDFolderNameRequest, 0x3AB1F47F, L"FSD_FOLDER_NAME",
    (uint32_t, Target));

QV_REQUEST(CFsdFolderToTargetAndPathRequest, 0x4AFA6F08, L"FSD_FOLDER_TO_TARGET_AND_PATH",
    (std::wstring, Path));  // A host path on the driver's drive.

QV_REQUEST(CFsdFolderToTargetPathRequest, 0x3D19AB75, L"FSD_FOLDER_TO_TARGET_PATH",
    (uint32_t, Target),
    (std::wstring, Path));  // A host path on the driver's drive.

QV_REQUEST(CFileSystemDevicesRequest, 0x731F1BCD, L"FILE_SYSTEM_DEVICES");

// ---- The compression attribute of a target path

QV_REQUEST(CGetCompressionAttribRequest, 0x655C163D, L"GET_COMPRESSION_ATTRIB",
    (std::wstring, TargetPath));

QV_REQUEST(CSetCompressionAttribRequest, 0x773242C9, L"SET_COMPRESSION_ATTRIB",
    (std::wstring, TargetPath),
    (bool, AutoDecompress));

// clang-format on
}  // namespace qv
