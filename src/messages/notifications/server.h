// Notifications of the Server family: the list of targets, searches and the link itself. They reach the server's sinks
// when their `TargetHandle` is `kNoTarget`.
#pragma once

#include "idl/error_codes.h"
#include "link/notification.h"
#include "link/wire/target_records.h"

namespace qv {
// clang-format off

// Also made by the library itself, when it loses the pipe.
QV_NOTIFICATION(CCommsDisconnectNotification, CNotification, 0x5C8D5ACE, L"COMMS_DISCONNECT");

QV_NOTIFICATION(CDefaultTargetChangedNotification, CNotification, 0x3452855B, L"DEFAULT_TARGET_CHANGED",
    (std::wstring, OldHostName),
    (uint32_t, OldHandle),
    (std::wstring, NewHostName),
    (uint32_t, NewHandle));

QV_NOTIFICATION(CFileSkippedErrorNotification, CNotification, 0x4190F93F, L"FILE_SKIPPED_ERROR",
    (std::wstring, HostPath),
    (std::wstring, TargetPath),
    (eErrorCode, Result),
    (uint32_t, RawResult));

QV_NOTIFICATION(CIpChangedNotification, CNotification, 0x2595AC68, L"IP_CHANGED",
    (uint32_t, Address),
    (std::vector<uint8_t>, MacAddress));

QV_NOTIFICATION(CTargetAddedNotification, CNotification, 0x15DE5E3E, L"TARGET_ADDED",
    (std::wstring, HostName),
    (uint32_t, Handle));

QV_NOTIFICATION(CTargetDeletedNotification, CNotification, 0x70C3DA23, L"TARGET_DELETED",
    (std::wstring, HostName),
    (uint32_t, Handle));

QV_NOTIFICATION(CTargetFindProgressNotification, CNotification, 0x1476EA22, L"TARGET_FIND_PROGRESS",
    (uint32_t, Percentage),
    (std::vector<uint32_t>, Targets),  // One value for each target found.
    (eErrorCode, Result));

QV_NOTIFICATION(CUsbTargetPluggedInNotification, CNotification, 0x4C64C9D5, L"USB_TARGET_PLUGGED_IN",
    (uint32_t, Flags),
    (uint32_t, Address));

QV_NOTIFICATION(CUsbTargetUnpluggedNotification, CNotification, 0x771BC421, L"USB_TARGET_UNPLUGGED",
    (uint32_t, Flags),
    (uint32_t, Address));

QV_NOTIFICATION(CVeranthTargetFindProgressNotification, CNotification, 0x72F23B6F, L"VERANTH_TARGET_FIND_PROGRESS",
    (uint32_t, Phase),
    (uint32_t, NumberOfPhases),
    (uint32_t, Percentage),
    (eErrorCode, Result),
    (uint32_t, Flags),
    (uint32_t, EstimatedDuration),
    (std::wstring, Description),
    (std::vector<FoundVeranthTarget>, FoundTargets));

// clang-format on
}  // namespace qv
