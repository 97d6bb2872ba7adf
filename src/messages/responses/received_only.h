// Responses to commands that this library never sends. Nobody waits for them: they are read, logged and dropped.
#pragma once

#include "link/response.h"
#include "link/wire/file_records.h"

namespace qv {
// clang-format off

QV_RECEIVED_ONLY_RESPONSE(CConnectionLevelResponse, PayloadResponse, 0x6CD5BDCD, L"CONNECTION_LEVEL",
    (int32_t, ConnectionLevel));

QV_RECEIVED_ONLY_RESPONSE(CDropClientResponse, PayloadResponse, 0x6A13E919, L"DROP_CLIENT");

QV_RECEIVED_ONLY_RESPONSE(CRdrfpFeatureNumberResponse, PayloadResponse, 0x595EAD58, L"RDRFP_FEATURE_NUMBER",
    (uint32_t, FeatureNumber));

QV_RECEIVED_ONLY_RESPONSE(CSetUsbPluggedInStateResponse, PayloadResponse, 0x1F16269B, L"SET_USB_PLUGGED_IN_STATE");

// ---- File-system operations

QV_RECEIVED_ONLY_RESPONSE(CFileSystemOpenResponse, FileSystemResponse, 0x66DEDB3C, L"FILE_SYSTEM_OPEN",
    (uint32_t, RdrfpAuxError),
    (uint32_t, FileDescriptor),
    (FileSystemStat, Status));

QV_RECEIVED_ONLY_RESPONSE(CFileSystemCloseResponse, FileSystemResponse, 0x41DF16C0, L"FILE_SYSTEM_CLOSE",
    (uint32_t, RdrfpAuxError));

QV_RECEIVED_ONLY_RESPONSE(CFileSystemReadResponse, FileSystemResponse, 0x66E05106, L"FILE_SYSTEM_READ",
    (uint32_t, RdrfpAuxError),
    (std::vector<uint8_t>, Data));

QV_RECEIVED_ONLY_RESPONSE(CFileSystemWriteResponse, FileSystemResponse, 0x434C31B5, L"FILE_SYSTEM_WRITE",
    (uint32_t, RdrfpAuxError));

QV_RECEIVED_ONLY_RESPONSE(CFileSystemStatResponse, FileSystemResponse, 0x66E11D46, L"FILE_SYSTEM_STAT",
    (uint32_t, RdrfpAuxError),
    (FileSystemStat, Status));

QV_RECEIVED_ONLY_RESPONSE(CFileSystemFStatResponse, FileSystemResponse, 0x4207BDCC, L"FILE_SYSTEM_F_STAT",
    (uint32_t, RdrfpAuxError),
    (FileSystemStat, Status));

QV_RECEIVED_ONLY_RESPONSE(CFileSystemChStatResponse, FileSystemResponse, 0x7D6A3651, L"FILE_SYSTEM_CH_STAT",
    (uint32_t, RdrfpAuxError));

QV_RECEIVED_ONLY_RESPONSE(CFileSystemFChStatResponse, FileSystemResponse, 0x3CBB1057, L"FILE_SYSTEM_F_CH_STAT",
    (uint32_t, RdrfpAuxError));

QV_RECEIVED_ONLY_RESPONSE(CFileSystemTruncateResponse, FileSystemResponse, 0x01DA3AB0, L"FILE_SYSTEM_TRUNCATE",
    (uint32_t, RdrfpAuxError));

QV_RECEIVED_ONLY_RESPONSE(CFileSystemFTruncateResponse, FileSystemResponse, 0x58C9AE36, L"FILE_SYSTEM_F_TRUNCATE",
    (uint32_t, RdrfpAuxError));

QV_RECEIVED_ONLY_RESPONSE(CFileSystemRenameResponse, FileSystemResponse, 0x203FCD22, L"FILE_SYSTEM_RENAME",
    (uint32_t, RdrfpAuxError));

QV_RECEIVED_ONLY_RESPONSE(CFileSystemUnlinkResponse, FileSystemResponse, 0x27E12CFB, L"FILE_SYSTEM_UNLINK",
    (uint32_t, RdrfpAuxError));

QV_RECEIVED_ONLY_RESPONSE(CFileSystemMkDirResponse, FileSystemResponse, 0x4292C741, L"FILE_SYSTEM_MK_DIR",
    (uint32_t, RdrfpAuxError));

QV_RECEIVED_ONLY_RESPONSE(CFileSystemRmDirResponse, FileSystemResponse, 0x42EE5A88, L"FILE_SYSTEM_RM_DIR",
    (uint32_t, RdrfpAuxError));

QV_RECEIVED_ONLY_RESPONSE(CFileSystemOpenDirResponse, FileSystemResponse, 0x5A5710FB, L"FILE_SYSTEM_OPEN_DIR",
    (uint32_t, RdrfpAuxError),
    (uint64_t, DirPtr));

QV_RECEIVED_ONLY_RESPONSE(CFileSystemReadDirResponse, FileSystemResponse, 0x274F2A85, L"FILE_SYSTEM_READ_DIR",
    (uint32_t, RdrfpAuxError),
    (FileSystemStat, Status),
    (std::vector<DirectoryEntry>, DirectoryEntries));

QV_RECEIVED_ONLY_RESPONSE(CFileSystemCloseDirResponse, FileSystemResponse, 0x75F9CDFF, L"FILE_SYSTEM_CLOSE_DIR",
    (uint32_t, RdrfpAuxError));

QV_RECEIVED_ONLY_RESPONSE(CFileSystemIsDeletableResponse, FileSystemResponse, 0x78D569E8, L"FILE_SYSTEM_IS_DELETABLE",
    (uint32_t, RdrfpAuxError),
    (bool, Deletable),
    (uint32_t, Reason));

// clang-format on
}  // namespace qv
