#include "support/message_samples.h"

#include "careless/answers.h"

#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "idl/enums.h"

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

template <class Response>
std::shared_ptr<Response> Filled() {
  for (const auto& sample : qv::Samples<qv::CResponse>()) {
    if (sample.id == Response::kId) return std::static_pointer_cast<Response>(sample.Filled());
  }
  throw std::logic_error("no sample of a response");
}

// Takes the id of every thread record that a message holds, however deeply nested.
class ThreadIds {
 public:
  explicit ThreadIds(std::set<uint32_t>& ids) : ids_(ids) {}

  template <class T>
  bool operator()(const wchar_t*, T& field) {
    Visit(field);
    return true;
  }

 private:
  template <class T>
  void Visit(T& value) {
    if constexpr (std::is_same_v<T, qv::ThreadInfo>) {
      ids_.insert(value.tid);
    } else if constexpr (qv::wire::Record<T>) {
      T::VisitFields(value, *this);
    }
  }
  template <class T>
  void Visit(std::vector<T>& values) {
    for (T& value : values) Visit(value);
  }
  template <class T>
  void Visit(std::optional<T>& value) {
    if (value) Visit(*value);
  }

  std::set<uint32_t>& ids_;
};

// A snapshot of one stopped thread for each thread that a full answer names, since a thread object may come from any.
std::shared_ptr<qv::CGetThreadInfoSnapshotResponse> StoppedThreads() {
  std::set<uint32_t> ids;
  qv::Catalogue<qv::CResponse, __COUNTER__>::ForEach([&]<class Class>(std::type_identity<Class>) {
    Class response;
    Class::VisitFields(response, qv::Filler{});
    Class::VisitFields(response, ThreadIds(ids));
  });
  const auto response = Filled<qv::CGetThreadInfoSnapshotResponse>();
  const qv::ThreadInfo first = response->ThreadInfoList.at(0);
  response->ThreadInfoList.clear();
  for (const uint32_t id : ids) {
    qv::ThreadInfo& thread = response->ThreadInfoList.emplace_back(first);
    thread.tid = id;
    thread.state = TDS_INHIBITED;
    thread.reason.code = STOP_REASON_SYSTEM_ASAN_ASSERT;
  }
  return response;
}

// Each section's items are copies of its first, each with one of its kinds.
Bytes JobManagers() {
  const auto response = Filled<qv::CGetAppObjectInfoResponse>();
  for (qv::JobManagerInfo& manager : response->JobManagerInfoList) {
    for (qv::JobManagerSequenceInfo& sequence : manager.SequenceInfoList) {
      for (qv::JobManagerSectionInfo& section : sequence.SectionInfoList) {
        std::vector<qv::JobManagerSectionItem> items(3, section.SectionItemInfoList.at(0));
        items[0].BarrierOption.reset();
        items[0].WaitOption.reset();
        items[1].DispatchOption.reset();
        items[1].WaitOption.reset();
        items[2].DispatchOption.reset();
        items[2].BarrierOption.reset();
        section.SectionItemInfoList = std::move(items);
      }
    }
  }
  return Payload(*response);
}

}  // namespace

Bytes ReachingPayload(uint32_t command, const Bytes& fields, const Bytes& report) {
  // Made on the first call, whatever its command.
  static const auto stopped_threads = StoppedThreads();
  static const Bytes job_managers = JobManagers();
  switch (command) {
    case qv::CGetThreadInfoSnapshotResponse::kId: {
      qv::CGetThreadInfoSnapshotResponse response = *stopped_threads;
      for (qv::ThreadInfo& thread : response.ThreadInfoList) thread.extraReasonInfo = {kReportAddress, report.size()};
      return Payload(response);
    }
    case qv::CGetMemoryResponse::kId:
      // Process id, address, size.
      if (fields.size() >= 16 && fields.U64At(4) == kReportAddress && fields.U32At(12) == report.size()) {
        qv::CGetMemoryResponse response;
        response.ReadData.assign(report.begin(), report.end());
        return Payload(response);
      }
      break;
    case qv::CGetAppObjectInfoResponse::kId:
      return job_managers;
  }
  return FullPayload(command);
}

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
