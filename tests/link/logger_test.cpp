/*
 * Checks which lines reach a log sink and what they look like. LogCapture adds a sink to the
 * shared logger and sets the threshold, and its destructor sets the threshold to kLogPipeFailure.
 */
#include "link/logger.h"

#include <regex>

#include "link_fixture.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

// Gathers the lines of the thread that made it, for as long as it lives.
class LogCapture {
 public:
  explicit LogCapture(int32_t threshold) {
    CLogger::Instance().AddSink(std::make_unique<Sink>(lines_));
    CLogger::Instance().SetThreshold(threshold);
  }
  ~LogCapture() { CLogger::Instance().SetThreshold(kLogPipeFailure); }

  const std::vector<std::wstring>& lines() const { return *lines_; }

 private:
  struct Sink : ILogSink {
    // The logger owns the sink and may keep it longer than the capture lives. The weak pointer
    // turns later writes into nothing.
    explicit Sink(std::weak_ptr<std::vector<std::wstring>> to) : lines(std::move(to)) {}
    void Write(const std::wstring& line) override {
      // Lines from other threads are skipped, so they can neither mix with the expected ones nor
      // race on the vector.
      if (const auto to = lines.lock(); to && GetCurrentThreadId() == thread) to->push_back(line);
    }
    std::weak_ptr<std::vector<std::wstring>> lines;
    const DWORD thread = GetCurrentThreadId();
  };

  std::shared_ptr<std::vector<std::wstring>> lines_ = std::make_shared<std::vector<std::wstring>>();
};

TEST(LoggerTest, ALineCarriesThreadTimeAndCategory) {
  const LogCapture log(kLogPipeFailure);
  Log(kLogTraffic, L"above the threshold");
  Log(kLogFailure, L"error ", 109);

  ASSERT_EQ(1u, log.lines().size());
  std::wsmatch parts;
  const std::wregex form(L"0x([0-9a-f]{6,})\t( +[0-9]+\\.[0-9]{16})\tMSG\tAPI error 109");
  ASSERT_TRUE(std::regex_match(log.lines()[0], parts, form)) << log.lines()[0];
  EXPECT_EQ(GetCurrentThreadId(), std::stoul(parts.str(1), nullptr, 16));
  // Sixteen decimals and the point leave seven places for the padding and the whole part.
  EXPECT_EQ(24, parts.length(2));

  EXPECT_STREQ(L"COREFILE", GetLogCategoryName(2048));
  for (const uint32_t unknown : {0, 3, 4096}) EXPECT_STREQ(L"UNKNOWN_CATEGORY", GetLogCategoryName(unknown));
}

TEST_F(LinkTest, ARequestIsLoggedInThreeLines) {
  ASSERT_EQ(TRANSPORT_OK, link->Connect());
  // Starts after Connect, so the lines of the handshake are not captured.
  const LogCapture log(kLogTraffic);
  ExpectWorkingConnection(1);
  EXPECT_THAT(log.lines(), ElementsAre(EndsWith(L"API SENT: POWER_STATUS"),
                                       EndsWith(L"API  cmd:=0x463e6016 tgt:=0x63 id:=0x1"), EndsWith(L"API { }")));
}

}  // namespace
}  // namespace qv
