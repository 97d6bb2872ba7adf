// The YAML document of network-emulation settings: what is written, and what is read.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "boundary/network_emulation.h"
#include "support/network_emulation_settings.h"
#include "support/temp_file.h"

namespace {

bool Same(const BandwidthControlParam& left, const BandwidthControlParam& right) {
  return std::memcmp(&left, &right, sizeof left) == 0;
}

TEST(NetworkEmulationDocumentTest, IsWrittenInBlockStyleWithEveryKeyInRecordOrder) {
  std::string text = "untouched";
  ASSERT_TRUE(qv::WriteBandwidthControlYaml(text, qv::ToRecord(DistinctSettings())));
  EXPECT_EQ(kDistinctDocument, text);
}

TEST(NetworkEmulationDocumentTest, RecordsCrossBetweenTheTwoLayoutsFieldByField) {
  const qv::NetBandwidthControlParam record = qv::ToRecord(DistinctSettings());
  EXPECT_EQ(13u, record.Flags);
  EXPECT_EQ(100029u, record.Send.UpperBpsLimit);
  EXPECT_EQ(54u, record.Recv.UpperSizeLimit);
  EXPECT_EQ(16u, record.ProcessId);
  EXPECT_TRUE(Same(DistinctSettings(), qv::FromRecord(record)));
}

TEST(NetworkEmulationDocumentTest, AnyYamlOfTheSameStructureIsRead) {
  const std::string kDocuments[] = {
      kDistinctDocument,
      // Flow style, keys in another order, comments, and keys that are not the record's.
      "# settings\n"
      "KqeNetBandwidthControlData: {pid: 16, comment: none, option_number: 11, result: 12, flags: 13, policy: 14,\n"
      "  oflags: 15, recv: {drop_rate: 41, drop_duration: 42, pass_duration: 43, delay_time: 44, delay_jitter: 45,\n"
      "    order_rate: 46, order_delay_time: 47, duplication_rate: 48, upper_bps_limit: 100049,\n"
      "    lower_bps_limit: 100050, upper_bps_rate: 51, lower_bps_rate: 52, lower_size_limit: 53,\n"
      "    upper_size_limit: 54, extra: 1},\n"
      "  send: {upper_size_limit: 34, lower_size_limit: 33, lower_bps_rate: 32, upper_bps_rate: 31,\n"
      "    lower_bps_limit: 100030, upper_bps_limit: 100029, duplication_rate: 28, order_delay_time: 27,\n"
      "    order_rate: 26, delay_jitter: 25, delay_time: 24, pass_duration: 23, drop_duration: 22, drop_rate: 21}}\n"
      "Other: 1  # another document's key\n",
  };
  for (const std::string& document : kDocuments) {
    const TempFile file(document);
    BandwidthControlParam settings{};
    std::wstring problem = L"none";
    EXPECT_TRUE(qv::LoadBandwidthControlParamFromFile(file.path(), settings, problem)) << problem;
    EXPECT_TRUE(Same(DistinctSettings(), settings));
    EXPECT_EQ(L"none", problem);
  }
}

// Replaces the first `from` of the document by `to`.
std::string Changed(std::string_view from, std::string_view to) {
  std::string document = kDistinctDocument;
  document.replace(document.find(from), from.size(), to);
  return document;
}

TEST(NetworkEmulationDocumentTest, AProblemIsDescribedWithItsPlaceAndLeavesTheSettingsAlone) {
  const std::pair<std::string, std::wstring> kProblems[] = {
      {Changed("drop_rate: 21", "drop_rate: 70000"), L"bad conversion line:8 column:16"},
      {Changed("pid: 16", "pid: -1"), L"bad conversion line:37 column:8"},
      {Changed("upper_bps_limit: 100029", "upper_bps_limit: 4294967296"), L"bad conversion line:16 column:22"},
      {Changed("result: 12", "result: twelve"), L"bad conversion line:3 column:11"},
      {Changed("  pid: 16", ""), L"invalid node; first invalid key: \"pid\" line:0 column:0"},
      {Changed("    drop_rate: 21\n", ""), L"invalid node; first invalid key: \"drop_rate\" line:0 column:0"},
      {Changed("KqeNetBandwidthControlData", "KqeNetBandwidthControlParam"),
       L"invalid node; first invalid key: \"KqeNetBandwidthControlData\" line:0 column:0"},
      {"", L"invalid node; first invalid key: \"KqeNetBandwidthControlData\" line:0 column:0"},
      {"KqeNetBandwidthControlData: 5\n", L"bad conversion line:1 column:29"},
      {Changed("  send:\n", "  send: 5\n  ignored:\n"), L"bad conversion line:7 column:9"},
      {"KqeNetBandwidthControlData: {option_number: 1\n", L"end of map flow not found line:2 column:1"},
  };
  for (const auto& [document, description] : kProblems) {
    const TempFile file(document);
    BandwidthControlParam settings = DistinctSettings();
    std::wstring problem;
    EXPECT_FALSE(qv::LoadBandwidthControlParamFromFile(file.path(), settings, problem)) << document;
    EXPECT_EQ(description, problem) << document;
    EXPECT_TRUE(Same(DistinctSettings(), settings));
  }
}

TEST(NetworkEmulationDocumentTest, AFileThatCannotBeReadIsAProblemWithADescription) {
  BandwidthControlParam settings = DistinctSettings();
  std::wstring problem;
  EXPECT_FALSE(qv::LoadBandwidthControlParamFromFile(L"C:\\no\\such\\folder\\settings.yaml", settings, problem));
  EXPECT_THAT(problem, testing::StartsWith(L"cannot open the file"));
  EXPECT_TRUE(Same(DistinctSettings(), settings));
}

}  // namespace
