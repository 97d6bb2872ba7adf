// The line that each delivery logs, seen through the process-wide logger of an in-process private API object.

#include "event_fixture.h"
#include "events/private_api.h"
#include "link/logger.h"

namespace {

// The lines of the process-wide logger, which outlives the test.
class LogLines : public qv::ILogSink {
 public:
  void Write(const std::wstring& line) override {
    std::lock_guard lock(mutex_);
    lines_.push_back(line);
  }
  std::vector<std::wstring> Lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }

 private:
  com::Mutex mutex_;
  std::vector<std::wstring> lines_;
};

TEST(DeliveryLogTest, EachSinksDeliveryLogsOneLineThatNamesTheMethodAndNothingElse) {
  StandInServer server;
  Deliveries deliveries;
  auto log = std::make_unique<LogLines>();
  LogLines& lines = *log;
  qv::CLogger::Instance().AddSink(std::move(log));
  qv::CLogger::Instance().SetThreshold(qv::kLogTraffic);
  const auto api = std::make_shared<qv::CHXZVPrivateAPI>();
  ASSERT_EQ(qv::TRANSPORT_OK, api->Connect());
  const auto first = com::Make<GenericProtocolSink>(deliveries);
  const auto second = com::Make<GenericProtocolSink>(deliveries);
  for (const auto& sink : {first, second}) {
    server.Expect(0x5DA4EE72, 5, {}).Reply();
    api->Advise<qv::GenericProtocolEvents>(sink.Get(), 5);
  }

  server.Notify(0x1129DA1B, 5, Bytes().U32(331).U32(2));
  deliveries.WaitFor(2);
  qv::CLogger::Instance().SetThreshold(qv::kLogPipeFailure);
  EXPECT_EQ(2, std::ranges::count_if(lines.Lines(), [](const std::wstring& line) {
              return line.find(L"\tMSG\tAPI NOTIFY OnProtocolStatus") != std::wstring::npos &&
                     line.ends_with(L"NOTIFY OnProtocolStatus");
            }));
  api->RemoveAllEventClients();
}

}  // namespace
