#include "link/host_address.h"

#include <ws2tcpip.h>

#include <cstring>
#include <memory>

namespace qv {
namespace {

// Returns 0 or the Winsock error. There is no matching WSACleanup: the only moment left for it is the unloading of the
// DLL, where it can deadlock under the loader lock.
int StartWinsockOnce() {
  static const int result = [] {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data);
  }();
  return result;
}

}  // namespace

bool ResolveHostAddress(const std::wstring& host, uint16_t port, sockaddr_in& address, std::error_code& error) {
  ADDRINFOW hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_protocol = IPPROTO_TCP;

  ADDRINFOW* first = nullptr;
  int result = StartWinsockOnce();
  if (result == 0) result = GetAddrInfoW(host.c_str(), nullptr, &hints, &first);
  const std::unique_ptr<ADDRINFOW, decltype(&FreeAddrInfoW)> list(first, &FreeAddrInfoW);
  if (result == 0 && !list) result = WSANO_DATA;
  if (result != 0) {
    error.assign(result, std::system_category());
    return false;
  }

  std::memcpy(&address, list->ai_addr, sizeof address);
  address.sin_port = htons(port);
  return true;
}

}  // namespace qv
