// Records of targets: their settings, their information and the search for them.
#pragma once

#include "link/wire/fields.h"

namespace qv {
// clang-format off

QV_RECORD(Setting,
    (uint32_t, Key),
    (uint32_t, Type),  // A value of eSettingType.
    (uint32_t, Size),
    (uint32_t, Destination),
    (int32_t, Error),  // An HRESULT.
    (SettingValue, Value));

// One item of target, protocol or network information.
QV_RECORD(NameValuePair,
    (std::wstring, Name),
    (SettingValue, Value),
    (std::wstring, Display));  // The value as text for people.

// The debug configuration of a target.
QV_RECORD(ConfigurationInfo,
    (uint32_t, featureNumber),
    (uint32_t, minFeatureNumber),
    (uint32_t, maxSizeToHost),
    (uint32_t, maxSizeToTarget),
    (uint32_t, flags),
    (uint32_t, maxSwbp),  // Software breakpoints.
    (uint32_t, maxHwbp),  // Hardware breakpoints.
    (uint32_t, maxSwwp),  // Software watchpoints.
    (uint32_t, maxHwwp),  // Hardware watchpoints.
    (std::vector<uint8_t>, featureBitmap));

// One registration of a protocol.
QV_RECORD(RegistrationInfo,
    (uint32_t, Protocol),
    (uint32_t, RegisteredTime),
    (std::wstring, ConnectionInfo));

// A range of addresses to search for targets.
QV_BLOCK_RECORD(TargetFindRule, 12,
    (uint32_t, StartAddress),
    (uint32_t, EndAddress),
    (uint32_t, SubnetMask));

// A kit of the Veranth family that a search has found.
QV_RECORD(FoundVeranthTarget,
    (uint32_t, Address),
    (std::vector<uint8_t>, MacAddress),
    (bool, IsUsbConnected));

// clang-format on
}  // namespace qv
