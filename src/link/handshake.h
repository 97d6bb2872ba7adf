// The exchange on the server's well-known pipe that gives a client its private pipe.

#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "link/deadline.h"
#include "link/ipc_channel.h"
#include "link/transport_status.h"

namespace qv {

inline constexpr std::array<uint32_t, 4> kRequiredServerVersion = {5, 0, 10, 0};

struct ConnectReply {
  // Without the "\\.\pipe\" prefix. Empty when the server named none, or something that could lead out of the pipe
  // namespace.
  std::wstring PrivatePipeName;
  std::array<uint32_t, 4> ServerVersion = {};
};

bool ReadConnectReply(CIPCChannel& channel, ConnectReply& reply);

// TRANSPORT_SERVER_CONNECTION_ERROR when no reply has come by the deadline, TRANSPORT_VERSION_MISMATCH for a reply that
// cannot be read. The version in a readable reply is for the caller to judge.
eTransportStatus Handshake(CIPCChannel& channel, uint32_t nonce, Deadline deadline, ConnectReply& reply);

}  // namespace qv
