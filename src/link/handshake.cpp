/*
 * Asks the server for a private pipe. Handshake sends one frame with the connect code, the process
 * id and a nonce, then waits for one reply frame. ReadConnectReply takes its fields in wire order,
 * and StaysInPipeNamespace decides whether the pipe name is kept.
 */
#include "link/handshake.h"

#include <algorithm>
#include <ranges>
#include <string_view>

#include "link/wire/codec.h"

namespace qv {
namespace {

constexpr uint32_t kConnectCode = 0x8000;

bool StaysInPipeNamespace(std::wstring name) {
  // An embedded null would cut the path short once it is passed on as a C string.
  if (name.find(L'\0') != std::wstring::npos) return false;
  std::ranges::replace(name, L'/', L'\\');
  // Compares whole components: "a/../b" is refused, "a..b" is not.
  return std::ranges::none_of(std::views::split(name, L'\\'), [](const auto& component) {
    return std::wstring_view(component.begin(), component.end()) == L"..";
  });
}

}  // namespace

bool ReadConnectReply(CIPCChannel& channel, ConnectReply& reply) {
  uint32_t ignored = 0;
  if (!ReadField(channel, ignored) || !ReadField(channel, reply.PrivatePipeName) || !ReadField(channel, ignored) ||
      !channel.ReadBytes(reply.ServerVersion.data(), sizeof reply.ServerVersion)) {
    return false;
  }
  // Only the name is dropped, so the caller can still judge the version.
  if (!StaysInPipeNamespace(reply.PrivatePipeName)) reply.PrivatePipeName.clear();
  return true;
}

eTransportStatus Handshake(CIPCChannel& channel, uint32_t nonce, Deadline deadline, ConnectReply& reply) {
  const uint32_t request[] = {kConnectCode, GetCurrentProcessId(), nonce};
  if (!channel.BeginWrite()) return TRANSPORT_SERVER_CONNECTION_ERROR;
  channel.WriteBytes(request, sizeof request);
  if (!channel.EndWrite(deadline) || !channel.BeginRead(deadline)) return TRANSPORT_SERVER_CONNECTION_ERROR;
  const bool readable = ReadConnectReply(channel, reply);
  channel.EndRead();
  return readable ? TRANSPORT_OK : TRANSPORT_VERSION_MISMATCH;
}

}  // namespace qv
