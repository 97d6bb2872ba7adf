// Notifications of the Target family: connection, power, settings and the progress of long operations.
#pragma once

#include "idl/enums.h"
#include "idl/error_codes.h"
#include "link/notification.h"

namespace qv {
// clang-format off

QV_NOTIFICATION(CAppDataUnmountedNotification, CNotification, 0x4DB2587F, L"APP_DATA_UNMOUNTED",
    (eErrorCode, Reason));

QV_NOTIFICATION(CBusyNotification, CNotification, 0x7C834188, L"BUSY",
    (std::wstring, Task));

QV_NOTIFICATION(CConnectNotification, CNotification, 0x342EB5AF, L"CONNECT");

QV_NOTIFICATION(CConnectedNotification, CNotification, 0x7AB2EAD8, L"CONNECTED",
    (std::wstring, ConnectionInfo));

QV_NOTIFICATION(CDisconnectNotification, CNotification, 0x00D016EF, L"DISCONNECT",
    (eDisconnectReason, Reason));

QV_NOTIFICATION(CDisplayPowerStateNotification, CNotification, 0x57D91D29, L"DISPLAY_POWER_STATE",
    (eDisplayPowerState, DisplayPowerState));

QV_NOTIFICATION(CExpiryTimeNotification, CNotification, 0x68F58CD5, L"EXPIRY_TIME",
    (uint32_t, ExpiryTime));

QV_NOTIFICATION(CFileServingCaseSensitivityChangedNotification, CNotification, 0x3263CA74,
                L"FILE_SERVING_CASE_SENSITIVITY_CHANGED",
    (bool, CaseSensitive));

QV_NOTIFICATION(CFileServingRootChangedNotification, CNotification, 0x64463091, L"FILE_SERVING_ROOT_CHANGED",
    (std::wstring, Path));

QV_NOTIFICATION(CForceDisconnectedNotification, CNotification, 0x768D5927, L"FORCE_DISCONNECTED",
    (std::wstring, Requester));

QV_NOTIFICATION(CForcedPowerOffNotification, CNotification, 0x74383B00, L"FORCED_POWER_OFF");

QV_NOTIFICATION(CHostNameChangedNotification, CNotification, 0x2471B9EE, L"HOST_NAME_CHANGED",
    (std::wstring, HostName),
    (eHostNameChangedReason, Reason));

QV_NOTIFICATION(CIdleNotification, CNotification, 0x7C86CEE3, L"IDLE");
QV_NOTIFICATION(CMountBdErrorNotification, CErrorNotification, 0x201264A8, L"MOUNT_BD_ERROR");
QV_NOTIFICATION(CMountBdProgressNotification, CGenericProgressNotification, 0x5549A853, L"MOUNT_BD_PROGRESS");

QV_NOTIFICATION(CMountErrorNotification, CErrorNotification, 0x10246602, L"MOUNT_ERROR",
    (eMountType, Type),
    (std::wstring, TitleId));

QV_NOTIFICATION(CMountProgressNotification, CGenericProgressNotification, 0x24D9636D, L"MOUNT_PROGRESS",
    (eMountType, Type),
    (std::wstring, TitleId));

QV_NOTIFICATION(CMoveTitleErrorNotification, CErrorNotification, 0x094F2448, L"MOVE_TITLE_ERROR",
    (std::wstring, TitleId));

QV_NOTIFICATION(CMoveTitleProgressNotification, CGenericProgressNotification, 0x6E19C3F3, L"MOVE_TITLE_PROGRESS",
    (std::wstring, TitleId));

QV_NOTIFICATION(CMoveTitleTimeoutNotification, CNotification, 0x06F48465, L"MOVE_TITLE_TIMEOUT");
QV_NOTIFICATION(CMultiPhaseProgressNotification, CGenericProgressNotification, 0x2E04E6B6, L"MULTI_PHASE_PROGRESS");
QV_NOTIFICATION(CMultiPhaseProgressErrorNotification, CErrorNotification, 0x40B09A20, L"MULTI_PHASE_PROGRESS_ERROR");

QV_NOTIFICATION(CNameUpdateNotification, CNotification, 0x59383C69, L"NAME_UPDATE",
    (std::wstring, Name));

QV_NOTIFICATION(CPowerStateNotification, CNotification, 0x3C4F7733, L"POWER_STATE",
    (ePowerOperation, Operation),
    (ePowerProgress, Progress));

QV_NOTIFICATION(CProgressNotification, CNotification, 0x2229981A, L"PROGRESS",
    (std::wstring, Task),
    (uint32_t, RequestId),
    (uint32_t, Percentage));

QV_NOTIFICATION(CRebootIntoReleaseModeNotification, CNotification, 0x23213110, L"REBOOT_INTO_RELEASE_MODE");

QV_NOTIFICATION(CSaveDataErrorNotification, CErrorNotification, 0x04B14558, L"SAVE_DATA_ERROR",
    (std::wstring, TitleId),
    (std::wstring, DataDirectory));

QV_NOTIFICATION(CSaveDataProgressNotification, CGenericProgressNotification, 0x585D0B03, L"SAVE_DATA_PROGRESS");
QV_NOTIFICATION(CSaveDataTimeoutNotification, CNotification, 0x63632975, L"SAVE_DATA_TIMEOUT");
QV_NOTIFICATION(CSettingsChangedNotification, CNotification, 0x1D5FB540, L"SETTINGS_CHANGED");
QV_NOTIFICATION(CUnmountBdErrorNotification, CErrorNotification, 0x396A7DEB, L"UNMOUNT_BD_ERROR");
QV_NOTIFICATION(CUnmountBdProgressNotification, CGenericProgressNotification, 0x1D7BDEB6, L"UNMOUNT_BD_PROGRESS");

QV_NOTIFICATION(CUnmountErrorNotification, CErrorNotification, 0x430F5285, L"UNMOUNT_ERROR",
    (eMountType, Type),
    (std::wstring, TitleId));

QV_NOTIFICATION(CUnmountProgressNotification, CGenericProgressNotification, 0x6934A510, L"UNMOUNT_PROGRESS",
    (eMountType, Type),
    (std::wstring, TitleId));

QV_NOTIFICATION(CUpdateErrorNotification, CErrorNotification, 0x4F7CE332, L"UPDATE_ERROR",
    (uint32_t, PowerRequest),
    (uint32_t, State));

QV_NOTIFICATION(CUpdateProgressNotification, CGenericProgressNotification, 0x09D7129D, L"UPDATE_PROGRESS",
    (uint32_t, Reboot));

QV_NOTIFICATION(CUsbMassStorageStatusNotification, CNotification, 0x2C62E63C, L"USB_MASS_STORAGE_STATUS",
    (eUsbMountStatus, Status),
    (uint32_t, MountId));

QV_NOTIFICATION(CUsbStatusNotification, CNotification, 0x02D26753, L"USB_STATUS",
    (bool, Connected));

// clang-format on
}  // namespace qv
