// Name resolution for targets.

#pragma once

#include <winsock2.h>

#include <cstdint>
#include <string>
#include <system_error>

namespace qv {

// Sets `address` to the first IPv4 address of `host`, with `port` in network byte order. A failure sets only `error`,
// to a Winsock error in the system category. May block on the network, and starts Winsock on first use: never call it
// under the loader lock.
bool ResolveHostAddress(const std::wstring& host, uint16_t port, sockaddr_in& address, std::error_code& error);

}  // namespace qv
