// Records of the console, the event viewer, core dumps, traces and controller recordings.
#pragma once

#include "idl/enums.h"
#include "link/wire/fields.h"

namespace qv {
// clang-format off

// One cached line of console output.
QV_RECORD(ConsoleOutputPacket,
    (eConsoleOutputPort, Port),
    (eConsoleOutputCategory, Category),
    (uint64_t, TimeStamp),
    (uint32_t, ProcessID),
    (uint32_t, ThreadID),
    (std::wstring, Text));

// One rule of the event viewer's filter.
QV_BLOCK_RECORD(EventViewerFilter, 6,
    (uint16_t, Category),
    (uint16_t, Type),
    (ByteFlag, Include),
    (Padding<1>, Padding1));

using TitleIdChars = std::array<char, 12>;

// The header of an event-viewer event, laid out like the type library's record of this name.
QV_BLOCK_RECORD(EventHeader, 40,
    (uint32_t, Size),
    (TitleIdChars, TitleId),
    (uint32_t, TargetId),
    (uint16_t, Category),
    (uint16_t, Type),
    (uint64_t, Timestamp),
    (uint32_t, Duration),
    (Padding<4>, Padding1));

// The application that a core dump was taken from.
QV_RECORD(CorefileApplicationInfo,
    (std::wstring, TitleId),
    (std::string, ApplicationTitle),
    (std::string, ApplicationVersion),
    (uint32_t, SdkVersion),
    (uint32_t, SaveDataFlags),
    (uint32_t, Flags));

// The state of a trace buffer.
QV_BLOCK_RECORD(TraceInfo, 12,
    (uint32_t, Offset),
    (uint32_t, Size),
    (uint32_t, Flags));

// One recorded controller state, in its byte form.
QV_RECORD(ControllerData,
    (std::vector<uint8_t>, Data));

// clang-format on
}  // namespace qv
