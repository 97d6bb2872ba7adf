// What must hold for every message class.

#include "support/message_samples.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>

#include "support/bytes.h"

namespace qv {
namespace {

uint32_t IdOf(const CRequest& request) { return request.GetCommandId(); }
uint32_t IdOf(const CNotification& notification) { return notification.GetTypeId(); }
uint32_t IdOf(const CResponse& response) {
  uint32_t id = 0;
  response.GetCommandId(id);
  return id;
}

// The ids that are not the hash of their stem.
const std::map<std::string, uint32_t> kFixedIds = {
    {"CancelChunkstreamEvents", 0x49284FCC},
    {"CancelFindVeranthTargets", 0x42062013},
    {"ChunkstreamExportSaveData", 0x3A979CDC},
    {"ChunkstreamGetSaveDataList", 0x3FE32616},
    {"ChunkstreamImportSaveData", 0x3E831AD5},
    {"FindVeranthTargets", 0x46138ACD},
    {"GetChunkstreamFileErrors", 0x5FFC240E},
    {"GetChunkstreamStatus", 0x10209115},
    {"GetOLNState", 0x4E745717},
    {"InitiateChunkstreamDownload", 0x69610BE0},
    {"InstallChunkstreamChunks", 0x79365854},
    {"RequestChunkstreamEvents", 0x6514992F},
    {"RestoreChunkstreamChunkStatus", 0x7B9E79F2},
    {"WriteChunkstreamChunkStatus", 0x174F9619},
    {"ChunkstreamDownloadError", 0x0425BE93},
    {"ChunkstreamDownloadProgress", 0x55CB3E5E},
    {"ChunkstreamDownloadTimeout", 0x11DADD70},
    {"VeranthTargetFindProgress", 0x72F23B6F},
};

uint32_t ExpectedId(const std::string& stem) {
  if (kFixedIds.contains(stem)) return kFixedIds.at(stem);
  uint32_t hash = 5381;
  for (char letter : stem) hash = hash * 33 + letter;
  return hash & 0x7FFFFFFF;
}

template <class Text>
std::string Letters(const Text& text) {
  std::string letters;
  for (auto letter : text) {
    if (letter != '_') letters += static_cast<char>(std::toupper(letter));
  }
  return letters;
}

template <class Base>
void ExpectIdentities(size_t count) {
  std::set<uint32_t> ids;
  for (const auto& sample : Samples<Base>()) {
    const auto message = sample.Empty();
    EXPECT_EQ(ExpectedId(sample.Stem()), IdOf(*message)) << sample.Stem();
    EXPECT_EQ(Letters(sample.Stem()), Letters(std::wstring(message->GetName())));
    EXPECT_TRUE(ids.insert(IdOf(*message)).second) << sample.Stem();
  }
  EXPECT_EQ(count, ids.size());
}

TEST(Catalogue, IdsAreUniqueAndFollowTheStemAsNamesDo) {
  ExpectIdentities<CRequest>(289);
  ExpectIdentities<CResponse>(311);
  ExpectIdentities<CNotification>(95);
}

template <class Base>
void ExpectMadeByFactory() {
  for (const auto& sample : Samples<Base>()) {
    EXPECT_NE(sample.Empty(), sample.Empty());
    EXPECT_FALSE(Create<Base>(sample.id | 0x80000000));
  }
  EXPECT_FALSE(Create<Base>(0));
  EXPECT_FALSE(Create<Base>(0x40000000));
}

TEST(Catalogue, TheFactoriesMakeEveryClassAndNoOther) {
  ExpectMadeByFactory<CResponse>();
  ExpectMadeByFactory<CNotification>();
  for (const auto& request : Samples<CRequest>()) EXPECT_TRUE(CreateResponse(request.id)) << request.Stem();
}

template <class Base>
Bytes Written(const Base& message) {
  CIPCChannel channel;
  EXPECT_TRUE(message.Write(channel));
  return Bytes(channel.BuiltBody());
}

template <class Base>
void ExpectRoundTrips() {
  for (const auto& sample : Samples<Base>()) {
    SCOPED_TRACE(sample.type->name());
    const Bytes body = Written(*sample.Filled());
    CIPCChannel channel;

    channel.LoadBody(body);
    const auto read = sample.Empty();
    EXPECT_TRUE(read->Read(channel));
    EXPECT_EQ(0u, channel.BytesLeft());
    EXPECT_EQ(body, Written(*read));

    for (size_t size = 0; size < body.size(); ++size) {
      channel.LoadBody(std::span(body).first(size));
      ASSERT_FALSE(sample.Empty()->Read(channel)) << "cut to " << size << " bytes";
    }
  }
}

TEST(Catalogue, EveryClassSurvivesWritingAndReadingAndIsRefusedWhenCutShort) {
  ExpectRoundTrips<CRequest>();
  ExpectRoundTrips<CResponse>();
  ExpectRoundTrips<CNotification>();
}

TEST(Catalogue, EveryResponseHandsOverItsWholePayload) {
  for (const auto& sample : Samples<CResponse>()) {
    const auto waiting = sample.Empty();
    EXPECT_TRUE(waiting->TakeFrom(sample.Filled())) << sample.Stem();
    EXPECT_EQ(Written(*sample.Filled()), Written(*waiting)) << sample.Stem();
  }
}

}  // namespace
}  // namespace qv
