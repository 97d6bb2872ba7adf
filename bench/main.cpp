// scripts/bench: the optimised DLL against a stand-in server in this process, each figure a ratio within one run.
// Prints "name value" lines, medians of several rounds.
//
// The floor is a bare client of the same server, which moves the same frames over an overlapped pipe with as few
// kernel calls as a client can: one write for each request, reads as large as the pipe allows, one wait for each
// operation that has to, and frames taken where they lie in its buffer. A large answer it reads straight into new
// memory, as any client must that hands the data on. The server sends the stream of notifications and the large answer
// each in one write, from frames built once, so that what is measured is the client's side.

#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "com/bstr.h"
#include "com/object.h"
#include "com/ptr.h"
#include "com/variant.h"
#include "link/event.h"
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
constexpr uint32_t kAppList = 0x1CA10402;
constexpr uint32_t kGetMemory = 0x12FAF61E;
constexpr uint32_t kTargetAdded = 0x15DE5E3E;
constexpr uint32_t kNoTarget = 0xFFFFFFFF;
constexpr uint32_t kKit = 5;
constexpr uint32_t kProcess = 0x4D2;
constexpr int kRounds = 7;

constexpr size_t kFrameHeaderSize = 16;
constexpr uint32_t kBulkSize = 64 << 20;
constexpr int kEvents = 20000;

double Now() {
  LARGE_INTEGER frequency, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Seconds(const std::function<void()>& work) {
  const double start = Now();
  work();
  return Now() - start;
}

double Median(const std::function<double()>& measure) {
  std::vector<double> times;
  for (int round = 0; round < kRounds; ++round) times.push_back(measure());
  std::nth_element(times.begin(), times.begin() + kRounds / 2, times.end());
  return times[kRounds / 2];
}

double MedianSeconds(const std::function<void()>& work) {
  return Median([&] { return Seconds(work); });
}

void Check(HRESULT hr, const char* what) {
  if (FAILED(hr)) {
    std::printf("%s failed with 0x%08lX\n", what, static_cast<unsigned long>(hr));
    std::exit(1);
  }
}

// A response frame that the server sends again and again, with the id of each request written in.
class CannedResponse {
 public:
  // `payload` is followed by `zeros` zero bytes and then by `tail`, without a copy of a large payload in between.
  CannedResponse(uint32_t command, const Bytes& payload, size_t zeros = 0, const Bytes& tail = {}) {
    const Bytes envelope = stand_in::ResponseBody(command, 0);
    id_offset_ = kFrameHeaderSize + envelope.size() - sizeof(uint32_t);
    const size_t body = envelope.size() + payload.size() + zeros + tail.size();
    frame_.reserve(kFrameHeaderSize + body);
    frame_.U32(0).U32(static_cast<uint32_t>(body)).U64(0).Raw(envelope).Raw(payload).Zeros(zeros).Raw(tail);
  }

  void SendTo(const stand_in::Request& request) {
    std::memcpy(frame_.data() + id_offset_, &request.id, sizeof request.id);
    request.client->SendRaw(frame_);
  }

 private:
  size_t id_offset_ = 0;
  Bytes frame_;
};

// What the server answers to a list of targets; set before each measurement.
Bytes target_list;
CannedResponse* bulk_memory = nullptr;

void Answer(const stand_in::Request& request) {
  switch (request.command) {
    case kPowerStatus:
      return request.Reply(Bytes().U32(2));
    case kGetTargetList:
      return request.Reply(target_list);
    case kGetDefaultTarget:
      return request.Reply(Bytes().U32(kKit));
    case kAppList:
      return request.Reply(Bytes().U32(1).I32(3).U32(1).WString(L"TITLE0001").WString(L"Game").U32(1).U32(kProcess));
    case kGetMemory:
      return bulk_memory->SendTo(request);
    default:
      return request.Reply();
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

  // Sends the frame, in one write.
  void Send(const Bytes& frame) { Transfer(WriteFile, const_cast<uint8_t*>(frame.data()), frame.size()); }

  // Sends the frame and reads one answer frame.
  void RoundTrip(const Bytes& frame) {
    Send(frame);
    ReadFrame();
  }

  // Reads one frame, by as few reads as the pipe allows. Frames that arrived together are taken where they lie.
  void ReadFrame() {
    while (Buffered() < kFrameHeaderSize || Buffered() < kFrameHeaderSize + Length()) {
      if (buffer_.size() - end_ < kReadSize) {
        std::copy(buffer_.begin() + begin_, buffer_.begin() + end_, buffer_.begin());
        end_ -= begin_;
        begin_ = 0;
        if (buffer_.size() - end_ < kReadSize) buffer_.resize(std::max(buffer_.size() * 2, end_ + kReadSize));
      }
      end_ += Transfer(ReadFile, buffer_.data() + end_, buffer_.size() - end_);
    }
    begin_ += kFrameHeaderSize + Length();
  }

  // Reads one large frame: its header, and then its body straight into new memory, as a client must have its data.
  std::unique_ptr<uint8_t[]> ReadLargeFrame() {
    begin_ = end_ = 0;
    while (end_ < kFrameHeaderSize) end_ += Transfer(ReadFile, buffer_.data() + end_, kFrameHeaderSize - end_);
    const size_t length = Length();
    begin_ = end_ = 0;
    auto body = std::make_unique_for_overwrite<uint8_t[]>(length);
    for (size_t read = 0; read < length;) read += Transfer(ReadFile, body.get() + read, length - read);
    return body;
  }

 private:
  static constexpr size_t kReadSize = 65536;

  size_t Buffered() const { return end_ - begin_; }
  size_t Length() const {
    const uint8_t* header = buffer_.data() + begin_;
    return header[4] | header[5] << 8 | header[6] << 16 | size_t{header[7]} << 24;
  }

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
  std::vector<uint8_t> buffer_ = std::vector<uint8_t>(kReadSize);
  size_t begin_ = 0;  // The unread bytes of buffer_.
  size_t end_ = 0;
};

// A server sink that counts the targets added, and says when the count is reached.
class CountingSink : public com::Object<IEventServer> {
 public:
  void Expect(int count) {
    left_ = count;
    ResetEvent(done_.get());
  }
  void Wait() const { WaitForSingleObject(done_.get(), INFINITE); }

  STDMETHODIMP OnTargetAdded(ITargetAddedEvent*) override {
    if (--left_ == 0) SetEvent(done_.get());
    return S_OK;
  }
  STDMETHODIMP OnTargetDeleted(ITargetDeletedEvent*) override { return S_OK; }
  STDMETHODIMP OnDefaultTargetChanged(IDefaultTargetChangedEvent*) override { return S_OK; }

 private:
  std::atomic<int> left_ = 0;
  const com::Handle done_ = qv::CreateManualResetEvent();
};

// The seconds from the start of sending `stream` to the client, on a thread of the server's, to the end of `receive`.
double StreamSeconds(stand_in::Client& client, const Bytes& stream, const std::function<void()>& receive) {
  std::atomic<double> start = 0;
  std::thread sender([&] {
    start = Now();
    client.SendRaw(stream);
  });
  receive();
  const double end = Now();
  sender.join();
  return end - start;
}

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

// The only process of the kit's only application.
com::Ptr<IProcess> ProcessOf(ITarget* kit) {
  com::Variant apps;
  Check(com::Query<ITarget9>(kit)->AppList(apps.Receive()), "AppList");
  const auto* app = static_cast<const VARIANT*>(apps.get().parray->pvData);
  com::Variant processes;
  Check(com::Query<IApplicationInfo>(app->pdispVal)->get_Processes(processes.Receive()), "Processes");
  return com::Query<IProcess>(static_cast<const VARIANT*>(processes.get().parray->pvData)->pdispVal);
}

PROCESS_MEMORY_COUNTERS MemoryCounters() {
  PROCESS_MEMORY_COUNTERS counters{};
  GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
  return counters;
}

}  // namespace

int main() {
  CannedResponse memory(kGetMemory, Bytes().U32(kBulkSize), kBulkSize, Bytes().U32(0));
  bulk_memory = &memory;
  const Apartment apartment;
  const stand_in::PipeServer server({.on_request = Answer});
  const com::Ptr<IZVHXAPI> api = CreateRoot();
  Check(api->CheckCompatibility(21), "CheckCompatibility");
  com::Ptr<ITarget> kit;
  Check(api->get_DefaultTarget(kit.GetAddressOf()), "DefaultTarget");
  BareClient bare;
  // Oldest first: the library's connection, then the bare one.
  const auto clients = server.Clients();
  stand_in::Client& library_end = *clients.at(0);
  stand_in::Client& bare_end = *clients.at(1);

  constexpr int kCalls = 2000;
  const Bytes power_status = RequestFrame(kPowerStatus, kKit);
  const double floor = MedianSeconds([&] {
    for (int i = 0; i < kCalls; ++i) bare.RoundTrip(power_status);
  });
  const double calls = MedianSeconds([&] {
    ePowerStatus status;
    for (int i = 0; i < kCalls; ++i) Check(kit->get_PowerStatus(&status), "PowerStatus");
  });
  std::printf("call_ratio %.2f\n", calls / floor);

  Bytes events;
  const Bytes event =
      stand_in::Frame(stand_in::NotificationBody(kTargetAdded, kNoTarget, Bytes().WString(L"kit-01").U32(7)));
  for (int i = 0; i < kEvents; ++i) events.Raw(event);
  const auto sink = com::Make<CountingSink>();
  Check(api->AdviseServerEvents(sink.Get()), "AdviseServerEvents");
  const double bare_events = Median([&] {
    return StreamSeconds(bare_end, events, [&] {
      for (int i = 0; i < kEvents; ++i) bare.ReadFrame();
    });
  });
  const double delivered_events = Median([&] {
    sink->Expect(kEvents);
    return StreamSeconds(library_end, events, [&] { sink->Wait(); });
  });
  Check(api->UnadviseServerEvents(sink.Get()), "UnadviseServerEvents");
  std::printf("event_ratio %.2f\n", delivered_events / bare_events);

  // The first read is the one whose memory is measured: the peak of the working set is that of the whole process, and
  // this read is the largest step up so far.
  const com::Ptr<IProcess> process = ProcessOf(kit.Get());
  const auto read_memory = [&] {
    unsigned int bad = 0;
    com::Variant buffer;
    Check(process->GetMemory(0x400000, kBulkSize, &bad, buffer.Receive()), "GetMemory");
    return buffer;
  };
  const PROCESS_MEMORY_COUNTERS before = MemoryCounters();
  const com::Variant first = read_memory();
  const PROCESS_MEMORY_COUNTERS after = MemoryCounters();
  const double extra = static_cast<double>(after.PeakWorkingSetSize - before.WorkingSetSize);
  const Bytes get_memory = RequestFrame(kGetMemory, kKit, Bytes().U32(kProcess).U64(0x400000).U32(kBulkSize));
  const double bare_bulk = MedianSeconds([&] {
    bare.Send(get_memory);
    bare.ReadLargeFrame();
  });
  const double bulk = MedianSeconds([&] { read_memory(); });
  std::printf("bulk_ratio %.2f\n", bulk / bare_bulk);
  std::printf("bulk_memory_ratio %.2f\n", extra / kBulkSize);

  const auto list_of = [&](uint32_t count) {
    target_list = TargetList(count);
    return MedianSeconds([&] {
      com::Variant targets;
      Check(api->get_Targets(targets.Receive()), "Targets");
    });
  };
  const double small_list = list_of(10000);
  std::printf("list_growth %.2f\n", list_of(100000) / small_list);

  const auto request_of = [&](uint32_t count) {
    const com::Variant rules = FindRules(*api.Get(), count);
    return MedianSeconds([&] { Check(api->FindTargets(rules.get()), "FindTargets"); });
  };
  const double small_request = request_of(10000);
  std::printf("request_growth %.2f\n", request_of(100000) / small_request);

  api->Dispose();
  return 0;
}
