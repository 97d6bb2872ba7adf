/*
 * Builds message bodies for the mutation test and reads them back through the library's message
 * factories. A body is the message kind, the type id and then the message's own fields, and the
 * reader takes them in that order. The samples come from the shared lists of responses and
 * notifications, filled and empty, so a type added there is covered here as well.
 */
#include "support/message_samples.h"

#include "fuzz/input_kinds.h"

namespace fuzz {
namespace {

constexpr uint32_t kResponseKind = 0;
constexpr uint32_t kNotificationKind = 1;

// Writes the 8 bytes of kind and type id ahead of the message, which is the prefix that
// ReadMessageBody takes off again.
template <class Message>
Input Body(uint32_t kind, uint32_t type_id, const Message& message) {
  qv::CIPCChannel channel;
  channel.WriteBytes(&kind, sizeof kind);
  channel.WriteBytes(&type_id, sizeof type_id);
  message.Write(channel);
  return Input(channel.BuiltBody().begin(), channel.BuiltBody().end());
}

}  // namespace

std::vector<Input> ResponseBodies() {
  std::vector<Input> bodies;
  for (const auto& sample : qv::Samples<qv::CResponse>()) {
    bodies.push_back(Body(kResponseKind, sample.id, *sample.Filled()));
    bodies.push_back(Body(kResponseKind, sample.id, *sample.Empty()));
    // A failure, which carries no payload; the filled one's bytes follow it as if they were stray.
    auto failed = sample.Empty();
    failed->Result = 0x80040202;
    failed->ErrorText = L"No such kit";
    failed->RequestId = 7;
    Input body = Body(kResponseKind, sample.id, *failed);
    // The filled and the empty body were pushed just before, so the second from the end is the
    // filled one.
    const Input payload = bodies[bodies.size() - 2];
    // Skips the 4 + 4 bytes of kind and type id, so that only the message's fields follow the
    // failure.
    body.insert(body.end(), payload.begin() + 8, payload.end());
    bodies.push_back(std::move(body));
  }
  return bodies;
}

std::vector<Input> NotificationBodies() {
  std::vector<Input> bodies;
  for (const auto& sample : qv::Samples<qv::CNotification>()) {
    bodies.push_back(Body(kNotificationKind, sample.id, *sample.Filled()));
    bodies.push_back(Body(kNotificationKind, sample.id, *sample.Empty()));
  }
  return bodies;
}

bool ReadMessageBody(std::span<const uint8_t> body) {
  qv::CIPCChannel channel;
  channel.LoadBody(body);
  uint32_t kind = 0;
  uint32_t type_id = 0;
  if (!qv::ReadField(channel, kind) || !qv::ReadField(channel, type_id)) return false;
  if (kind == kResponseKind) {
    const auto response = qv::CreateResponse(type_id);
    // An id that the factory does not know gives null and counts as refused. Nothing here asks
    // whether bytes remain after the message, which suits the failures with stray bytes.
    return response && response->Read(channel);
  }
  if (kind == kNotificationKind) {
    const auto notification = qv::CreateNotification(type_id);
    return notification && notification->Read(channel);
  }
  return false;
}

}  // namespace fuzz
