#include "support/message_samples.h"

#include "careless/answers.h"

#include <map>
#include <utility>

namespace careless {
namespace {

Bytes Payload(const qv::CResponse& response) {
  qv::CIPCChannel channel;
  response.Write(channel);
  // What follows the envelope, which the stand-in server writes itself.
  qv::CResponse envelope;
  qv::CIPCChannel envelope_channel;
  envelope.Write(envelope_channel);
  return Bytes(channel.BuiltBody().subspan(envelope_channel.BuiltBody().size()));
}

const std::map<uint32_t, std::pair<Bytes, Bytes>>& Payloads() {
  static const auto payloads = [] {
    std::map<uint32_t, std::pair<Bytes, Bytes>> payloads;
    for (const auto& sample : qv::Samples<qv::CResponse>()) {
      payloads[sample.id] = {Payload(*sample.Filled()), Payload(*sample.Empty())};
    }
    return payloads;
  }();
  return payloads;
}

}  // namespace

Bytes FullPayload(uint32_t command) {
  const auto found = Payloads().find(command);
  return found == Payloads().end() ? Bytes() : found->second.first;
}

Bytes EmptyPayload(uint32_t command) {
  const auto found = Payloads().find(command);
  return found == Payloads().end() ? Bytes() : found->second.second;
}

std::vector<NotificationSample> Notifications() {
  const auto payload = [](const qv::CNotification& notification) {
    qv::CIPCChannel channel;
    notification.Write(channel);
    return Bytes(channel.BuiltBody().subspan(sizeof notification.TargetHandle));
  };
  std::vector<NotificationSample> notifications;
  for (const auto& sample : qv::Samples<qv::CNotification>()) {
    notifications.push_back({sample.id, payload(*sample.Filled()), payload(*sample.Empty())});
  }
  return notifications;
}

}  // namespace careless
