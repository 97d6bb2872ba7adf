// Seeded mutations of valid input for every reader of bytes that come from outside the library. Each reader must
// return, without a crash or a trap of the checked build, and allocate in proportion to its input, not to what the
// input claims.
//
// The short run is part of the tests. Two variables change it:
//   HEXVANE_MUTATIONS  mutations in all, shared equally by the kinds of input (default 40000)
//   HEXVANE_SEED       the seed of the run (default 1)
// The long run, 1,000,000 mutations, is the test fuzz.long, which only the configuration Long has:
//   scripts/test fuzz.long -C Long
// A failure names the kind, the sample and the mutation, and shows the input, so that it can become a test of its own.
// A crash prints the same before the program ends.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <sstream>

#include "com/safe_array.h"
#include "fuzz/allocation_counter.h"
#include "fuzz/input_kinds.h"
#include "support/bytes.h"
#include "support/crash_note.h"
#include "support/mutator.h"
#include "support/run_settings.h"

namespace fuzz {
namespace {

using std::chrono::steady_clock;

// What a read may allocate: a fixed part for the reader's own state (a message object and the buffer of its body, or
// a parser), and the rest in proportion to the bytes it was given, as much as its kind allows.
constexpr size_t kFixedAllocation = 16 * 1024;
constexpr auto kLongestRead = std::chrono::seconds(1);
constexpr size_t kMostReportedFailures = 10;

// Kinds of input keep their cases when others are added: each case's seed depends on the kind's name, not its place.
uint64_t NameHash(const std::string& name) {
  uint64_t hash = 0xCBF29CE484222325;
  for (const char letter : name) hash = (hash ^ uint8_t(letter)) * 0x100000001B3;
  return hash;
}

// What one run of a reader over many inputs came to.
struct Findings {
  size_t reads = 0;
  size_t accepted = 0;
  size_t failures = 0;
  double most_per_byte = 0;
  std::string most_per_byte_case;
  steady_clock::duration slowest{};
};

// Reads `input` with the kind's reader and checks what the read cost. True when the reader took the input as valid.
bool ReadAndMeasure(const InputKind& kind, const Input& input, const std::string& name, Findings& findings) {
  const auto start = steady_clock::now();
  const AllocationMeter meter;
  const bool accepted = kind.read(input);
  const size_t allocated = meter.Bytes();
  const auto elapsed = steady_clock::now() - start;

  ++findings.reads;
  findings.accepted += accepted;
  findings.slowest = std::max(findings.slowest, elapsed);
  const double per_byte =
      double(allocated - std::min(allocated, kFixedAllocation)) / double(std::max<size_t>(input.size(), 1));
  if (per_byte > findings.most_per_byte) {
    findings.most_per_byte = per_byte;
    findings.most_per_byte_case = name;
  }
  const bool too_much = allocated > kFixedAllocation + kind.allocation_per_byte * input.size();
  const bool too_slow = elapsed > kLongestRead;
  if ((too_much || too_slow) && findings.failures++ < kMostReportedFailures) {
    ADD_FAILURE() << name << (too_much ? " allocated " : " took ")
                  << (too_much ? std::to_string(allocated) + " bytes"
                               : std::to_string(std::chrono::duration<double>(elapsed).count()) + " s")
                  << " for an input of " << input.size() << " bytes: " << Bytes(input);
  }
  return accepted;
}

class HostileBytes : public testing::TestWithParam<InputKind> {};

TEST_P(HostileBytes, EveryMutationIsReadSafelyAndInProportion) {
  const InputKind& kind = GetParam();
  const uint64_t seed = RunSetting("HEXVANE_SEED", 1);
  // Rounded up, so that the kinds share at least the number asked for.
  const size_t mutations = (RunSetting("HEXVANE_MUTATIONS", 40000) + InputKinds().size() - 1) / InputKinds().size();

  const std::vector<Input> samples = kind.samples();
  ASSERT_FALSE(samples.empty());
  Findings findings;
  for (size_t i = 0; i < samples.size(); ++i) {
    // A sample that is not read as valid would make its mutations a test of nothing.
    const std::string name = kind.name + " sample " + std::to_string(i);
    EXPECT_TRUE(ReadAndMeasure(kind, samples[i], name, findings)) << name << ": " << Bytes(samples[i]);
  }
  // The figures are those of the mutations alone.
  findings = {};

  std::string current;
  const Input* current_input = nullptr;
  DescribeCrashesWith([&] {
    std::ostringstream text;
    text << current << ": " << Bytes(*current_input);
    return text.str();
  });
  for (size_t n = 0; n < mutations; ++n) {
    const size_t sample = n % samples.size();
    const size_t round = n / samples.size();
    Random random(CaseSeed(seed, NameHash(kind.name), sample, round));
    const Input input = Mutate(samples[sample], random);
    current = kind.name + " sample " + std::to_string(sample) + " mutation " + std::to_string(round) + " of seed " +
              std::to_string(seed);
    current_input = &input;
    ReadAndMeasure(kind, input, current, findings);
  }
  DescribeCrashesWith(nullptr);

  std::printf(
      "%s: %zu mutations of %zu samples, %zu read as valid; slowest read %.3f ms; beyond the fixed %zu bytes, "
      "a read allocated at most %.1f bytes for each byte of input, of %zu allowed (%s)\n",
      kind.name.c_str(), findings.reads, samples.size(), findings.accepted,
      std::chrono::duration<double, std::milli>(findings.slowest).count(), kFixedAllocation, findings.most_per_byte,
      kind.allocation_per_byte, findings.most_per_byte_case.c_str());
}

INSTANTIATE_TEST_SUITE_P(Kinds, HostileBytes, testing::ValuesIn(InputKinds()),
                         [](const testing::TestParamInfo<InputKind>& info) { return info.param.name; });

// The checks themselves: a reader that believes a count must fail them, whichever allocator it uses.
uint32_t CountIn(std::span<const uint8_t> bytes) {
  uint32_t count = 0;
  std::memcpy(&count, bytes.data(), std::min(bytes.size(), sizeof count));
  return count;
}

bool ReadGreedily(std::span<const uint8_t> bytes) { return std::vector<uint8_t>(CountIn(bytes)).size() > 0; }

bool ReadGreedilyIntoAnArray(std::span<const uint8_t> bytes) {
  return com::SafeArray(VT_UI1, CountIn(bytes)).elements<uint8_t>().size() > 0;
}

TEST(HostileBytesHarness, CatchesAnAllocationOutOfProportion) {
  for (const auto read : {ReadGreedily, ReadGreedilyIntoAnArray}) {
    const InputKind greedy = {"Greedy", nullptr, read};
    Findings findings;
    ReadAndMeasure(greedy, Bytes().U32(kFixedAllocation / 2), "fitting", findings);
    EXPECT_EQ(0u, findings.failures);
    EXPECT_NONFATAL_FAILURE(ReadAndMeasure(greedy, Bytes().U32(1 << 24), "greedy", findings), "greedy allocated");
  }
}

TEST(HostileBytesHarness, MutationsDependOnTheirSeedAlone) {
  const Input input = Bytes().U32(3).WString(L"sample").U64(0x0102030405060708);
  size_t changed = 0;
  for (uint64_t n = 0; n < 1000; ++n) {
    Random random(CaseSeed(1, 2, 3, n));
    Random again(CaseSeed(1, 2, 3, n));
    const Input mutated = Mutate(input, random);
    EXPECT_EQ(mutated, Mutate(input, again));
    EXPECT_LE(mutated.size(), input.size() + 64);
    changed += mutated != input;
  }
  EXPECT_GT(changed, 950u);
}

}  // namespace
}  // namespace fuzz
