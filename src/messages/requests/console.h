// Requests for console input and the cache of console output. All are addressed to a target.
#pragma once

#include "idl/enums.h"
#include "link/request.h"

namespace qv {
// clang-format off

QV_REQUEST(CSendConsoleInputRequest, 0x235FE5D2, L"SEND_CONSOLE_INPUT",
    (eConsoleOutputPort, Port),
    (eConsoleOutputCategory, Category),
    (std::wstring, Text),
    (uint32_t, ProcessID));

QV_REQUEST(CSendConsoleInputWithEchoRequest, 0x64A3C1ED, L"SEND_CONSOLE_INPUT_WITH_ECHO",
    (eConsoleOutputPort, Port),
    (eConsoleOutputCategory, Category),
    (std::wstring, Text),
    (uint32_t, ProcessID));

// Sent for each console-output notification. Nobody waits for its response.
QV_REQUEST(CAckConsoleOutputRequest, 0x2AFEBDB8, L"ACK_CONSOLE_OUTPUT");

QV_REQUEST(CFetchConsoleCacheRequest, 0x229569F6, L"FETCH_CONSOLE_CACHE",
    (uint32_t, Index));

QV_REQUEST(CClearConsoleCacheRequest, 0x51824A93, L"CLEAR_CONSOLE_CACHE");
QV_REQUEST(CGetConsoleCacheSizeRequest, 0x29C71147, L"GET_CONSOLE_CACHE_SIZE");

QV_REQUEST(CSetConsoleCacheSizeRequest, 0x7403DC53, L"SET_CONSOLE_CACHE_SIZE",
    (uint32_t, Packets));

QV_REQUEST(CGetConsoleCacheUBoundRequest, 0x39B35F19, L"GET_CONSOLE_CACHE_U_BOUND");

// clang-format on
}  // namespace qv
