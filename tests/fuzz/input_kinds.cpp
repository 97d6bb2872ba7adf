/*
 * Holds the table of input kinds that the mutation test runs over, with the samples and readers of
 * two of them, connect replies and controller states. The test first expects each sample to be
 * accepted as it stands and only then mutates it, so a sample has to be valid input. A reader runs
 * inside the measured stretch, and what it allocates counts against its kind's allowance.
 */
#include "fuzz/input_kinds.h"

#include "link/handshake.h"
#include "link/ipc_channel.h"
#include "objects/controller/controller_stream.h"
#include "support/pipe_server.h"

namespace fuzz {
namespace {

std::vector<Input> ConnectReplies() {
  std::vector<Input> replies;
  // The empty name and the one with a parent path are valid samples too: the test expects the
  // reader to accept them.
  for (const wchar_t* name : {L"hexvane-private-0001", L"", L"..\\other"}) {
    replies.push_back(stand_in::ConnectReplyBody(name));
  }
  return replies;
}

bool ReadConnectReply(std::span<const uint8_t> body) {
  qv::CIPCChannel channel;
  channel.LoadBody(body);
  qv::ConnectReply reply;
  return qv::ReadConnectReply(channel, reply);
}

// Sync point and connectivity are filled in whatever the kind, so the states differ only in Kind
// and in their touches.
qv::ControllerStateRecord State(uint32_t kind, size_t touches) {
  qv::ControllerStateRecord state;
  state.Kind = kind;
  state.Data = {0, 3, 0x8001, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0, {}};
  for (size_t i = 0; i < touches; ++i) {
    qv::TouchDataRecord& touch = state.Data.TouchData.emplace_back();
    touch.Timestamp = 0xAABBCC00 + static_cast<uint32_t>(i);
    touch.TouchPoints = {{0, 1, {}, 100, 200}, {0, 2, {}, 300, 400}};
  }
  state.SyncPoint.Id = 5;
  state.Connectivity = {0, 4, 1};
  return state;
}

std::vector<Input> ControllerStates() {
  const qv::ControllerStateRecord states[] = {
      State(qv::kControllerDataState, 0),
      State(qv::kControllerDataState, 2),
      State(qv::kSyncPointState, 0),
      State(qv::kConnectivityState, 0),
      State(7, 0),
  };
  std::vector<Input> encoded;
  for (const auto& state : states) encoded.push_back(qv::EncodeControllerState(0x0102030405060708, state));
  return encoded;
}

bool ReadControllerState(std::span<const uint8_t> bytes) {
  // The decoder is handed a vector, so this copy spends about one of the 64 bytes allowed for each
  // byte of input.
  return qv::DecodeControllerState(Input(bytes.begin(), bytes.end())).Record.has_value();
}

}  // namespace

const std::vector<InputKind>& InputKinds() {
  // A name is also part of the test's name and of each case's seed, so renaming a kind changes its
  // mutations. The number of rows divides the work: 40000 mutations over 9 kinds give (40000 + 8)
  // / 9 = 4445 each.
  static const std::vector<InputKind> kinds = {
      {"Responses", ResponseBodies, ReadMessageBody},
      {"Notifications", NotificationBodies, ReadMessageBody},
      {"ConnectReply", ConnectReplies, ReadConnectReply},
      {"ControllerState", ControllerStates, ReadControllerState},
      {"SanitizerReport", SanitizerReports, ReadSanitizerReport},
      {"CoreFileValues", CoreFileData, ReadCoreFileValues},
      {"CoreFileJson", CoreFileData, ReadCoreFileJson},
      {"Screenshot", Screenshots, ReadScreenshot},
      // The YAML library keeps each token and node in blocks of its own: a lone bracket costs some 250 bytes.
      {"NetworkEmulationDocument", NetworkEmulationDocuments, ReadNetworkEmulationDocument, 512},
  };
  return kinds;
}

}  // namespace fuzz
