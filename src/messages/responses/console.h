// Responses for console input and the cache of console output.
#pragma once

#include "link/response.h"
#include "link/wire/diagnostics_records.h"
#include "messages/requests/console.h"

namespace qv {
// clang-format off

QV_RESPONSE(CSendConsoleInputResponse, CSendConsoleInputRequest);
QV_RESPONSE(CSendConsoleInputWithEchoResponse, CSendConsoleInputWithEchoRequest);
QV_RESPONSE(CAckConsoleOutputResponse, CAckConsoleOutputRequest);

QV_RESPONSE(CFetchConsoleCacheResponse, CFetchConsoleCacheRequest,
    (uint32_t, Index),
    (std::vector<ConsoleOutputPacket>, Packets));

QV_RESPONSE(CClearConsoleCacheResponse, CClearConsoleCacheRequest);

QV_RESPONSE(CGetConsoleCacheSizeResponse, CGetConsoleCacheSizeRequest,
    (uint32_t, Packets));

QV_RESPONSE(CSetConsoleCacheSizeResponse, CSetConsoleCacheSizeRequest);

QV_RESPONSE(CGetConsoleCacheUBoundResponse, CGetConsoleCacheUBoundRequest,
    (uint32_t, Index));

// clang-format on
}  // namespace qv
