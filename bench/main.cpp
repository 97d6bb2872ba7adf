// scripts/bench: the optimised DLL against a stand-in server in this process, each figure a ratio within one run.
// Prints "name value" lines, medians of several rounds.

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <vector>

#include "com/bstr.h"
#include "com/ptr.h"
#include "com/variant.h"
#include "link/handshake.h"
#include "link/ipc_channel.h"
#include "link/server_process.h"
#include "support/library.h"
#include "support/pipe_server.h"

namespace {

constexpr uint32_t kPowerStatus = 0x463E6016;
constexpr uint32_t kGetTargetList = 0x46F23B68;
constexpr uint32_t kGetDefaultTarget = 0x0A1ADDD1;
constexpr uint32_t kFindTargets = 0x0EF20A60;
constexpr uint32_t kKit = 5;
constexpr int kRounds = 7;

// What the server answers to a list of targets; set before each measurement.
Bytes target_list;

void Answer(const stand_in::Request& request) {
  switch (request.command) {
    case kPowerStatus:
      return request.Reply(Bytes().U32(2));
    case kGetTargetList:
      return request.Reply(target_list);
    case kGetDefaultTarget:
      return request.Reply(Bytes().U32(kKit));
    default:
      return request.Reply();
  }
}

double Seconds(const std::function<void()>& work) {
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  work();
  QueryPerformanceCounter(&end);
  return static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Median(const std::function<void()>& work) {
  std::vector<double> times;
  for (int round = 0; round < kRounds; ++round) times.push_back(Seconds(work));
  std::nth_element(times.begin(), times.begin() + kRounds / 2, times.end());
  return times[kRounds / 2];
}

void Check(HRESULT hr, const char* what) {
  if (FAILED(hr)) {
    std::printf("%s failed with 0x%08lX\n", what, static_cast<unsigned long>(hr));
    std::exit(1);
  }
}

// A client of the same server that does nothing but move frames over an overlapped pipe: the floor.
class BareClient {
 public:
  BareClient() {
    qv::CIPCChannel channel;
    if (!channel.Open(qv::GetServerPipeName(), std::chrono::seconds(10), nullptr)) Check(E_FAIL, "Opening the pipe");
    qv::ConnectReply reply;
    if (qv::Handshake(channel, 1, qv::DeadlineAfter(std::chrono::seconds(10)), reply) != qv::TRANSPORT_OK) {
      Check(E_FAIL, "The handshake");
    }
    channel.Close();
    pipe_.reset(CreateFileW((L"\\\\.\\pipe\\" + reply.PrivatePipeName).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                            nullptr, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr));
    if (!pipe_) Check(HRESULT_FROM_WIN32(GetLastError()), "Opening the private pipe");
  }

  // Sends the frame and reads one answer frame.
  void RoundTrip(const Bytes& frame) {
    Transfer(WriteFile, const_cast<uint8_t*>(frame.data()), frame.size());
    ReadFrame();
  }

  // Reads one frame, by as few reads as the pipe allows.
  void ReadFrame() {
    while (buffered_ < 16 || buffered_ < 16 + Length()) {
      if (buffer_.size() - buffered_ < 65536) buffer_.resize(std::max(buffer_.size() * 2, buffered_ + 65536));
      buffered_ += Transfer(ReadFile, buffer_.data() + buffered_, buffer_.size() - buffered_);
    }
    const size_t frame = 16 + Length();
    std::copy(buffer_.begin() + frame, buffer_.begin() + buffered_, buffer_.begin());
    buffered_ -= frame;
  }

 private:
  size_t Length() const { return buffer_[4] | buffer_[5] << 8 | buffer_[6] << 16 | size_t{buffer_[7]} << 24; }

  template <class Operation>
  size_t Transfer(Operation operation, uint8_t* data, size_t size) {
    OVERLAPPED overlapped{};
    overlapped.hEvent = event_.get();
    DWORD moved = 0;
    if (!operation(pipe_.get(), data, static_cast<DWORD>(size), nullptr, &overlapped) &&
        GetLastError() != ERROR_IO_PENDING) {
      Check(HRESULT_FROM_WIN32(GetLastError()), "A pipe operation");
    }
    if (!GetOverlappedResult(pipe_.get(), &overlapped, &moved, TRUE)) Check(E_FAIL, "A pipe operation");
    return moved;
  }

  com::Handle pipe_;
  com::Handle event_{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  std::vector<uint8_t> buffer_ = std::vector<uint8_t>(65536);
  size_t buffered_ = 0;
};

Bytes RequestFrame(uint32_t command, uint32_t target, const Bytes& fields = {}) {
  return stand_in::Frame(Bytes().U32(command).U32(target).U32(1) + fields);
}

Bytes TargetList(uint32_t count) {
  Bytes list = Bytes().U32(count);
  for (uint32_t i = 0; i < count; ++i) list.U32(i);
  return list;
}

com::Variant FindRules(IZVHXAPI& api, uint32_t count) {
  com::SafeArray array(VT_VARIANT, count);
  for (VARIANT& element : array.elements<VARIANT>()) {
    com::Ptr<ITargetFindRule> rule;
    Check(api.AllocTargetFindRule(rule.GetAddressOf()), "AllocTargetFindRule");
    rule->put_StartAddress(0x0A000001);
    element.vt = VT_DISPATCH;
    element.pdispVal = rule.Detach();
  }
  return com::Variant(std::move(array));
}

}  // namespace

int main() {
  const Apartment apartment;
  const stand_in::PipeServer server({.on_request = Answer});
  const com::Ptr<IZVHXAPI> api = CreateRoot();
  Check(api->CheckCompatibility(21), "CheckCompatibility");
  com::Ptr<ITarget> kit;
  Check(api->get_DefaultTarget(kit.GetAddressOf()), "DefaultTarget");
  BareClient bare;

  constexpr int kCalls = 2000;
  const Bytes power_status = RequestFrame(kPowerStatus, kKit);
  const double floor = Median([&] {
    for (int i = 0; i < kCalls; ++i) bare.RoundTrip(power_status);
  });
  const double calls = Median([&] {
    ePowerStatus status;
    for (int i = 0; i < kCalls; ++i) Check(kit->get_PowerStatus(&status), "PowerStatus");
  });
  std::printf("call_ratio %.2f\n", calls / floor);

  const auto list_of = [&](uint32_t count) {
    target_list = TargetList(count);
    return Median([&] {
      com::Variant targets;
      Check(api->get_Targets(targets.Receive()), "Targets");
    });
  };
  const double small_list = list_of(10000);
  std::printf("list_growth %.2f\n", list_of(100000) / small_list);

  const auto request_of = [&](uint32_t count) {
    const com::Variant rules = FindRules(*api.Get(), count);
    return Median([&] { Check(api->FindTargets(rules.get()), "FindTargets"); });
  };
  const double small_request = request_of(10000);
  std::printf("request_growth %.2f\n", request_of(100000) / small_request);

  api->Dispose();
  return 0;
}
