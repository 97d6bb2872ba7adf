#include "support/mutator.h"

#include <algorithm>
#include <cstring>

namespace fuzz {
namespace {

constexpr size_t kLongestInsertion = 16;
constexpr size_t kMostMutations = 4;

// Values that a count or a length is most likely to be mishandled with, relative to `left`, the bytes after the field.
uint64_t ExtremeCount(uint64_t left, Random& random) {
  const uint64_t kFixed[] = {0,       1,          2,          0x7F,       0x80,       0xFF,        0xFFFF,
                             0x10000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF, 0x100000000, UINT64_MAX};
  const uint64_t kDivisors[] = {1, 2, 4, 8, 12, 16, 24, 48, 80};
  switch (random.Below(3)) {
    case 0:
      return kFixed[random.Below(std::size(kFixed))];
    case 1:
      return left / kDivisors[random.Below(std::size(kDivisors))];
    default:
      return left + 1 + random.Below(4);
  }
}

void MutateOnce(std::vector<uint8_t>& bytes, Random& random) {
  // Growing an empty input is all that can be done to it.
  const uint64_t kind = bytes.empty() ? 2 : random.Below(8);
  const size_t at = bytes.empty() ? 0 : random.Below(bytes.size());
  switch (kind) {
    case 0:
      bytes[at] ^= uint8_t(1u << random.Below(8));
      break;
    case 1: {
      const uint8_t kSpecial[] = {0x00, 0x01, 0x7F, 0x80, 0xFF};
      bytes[at] = random.Below(2) ? kSpecial[random.Below(std::size(kSpecial))] : uint8_t(random.Next());
      break;
    }
    case 2: {
      std::vector<uint8_t> inserted(1 + random.Below(kLongestInsertion));
      for (uint8_t& byte : inserted) byte = uint8_t(random.Next());
      bytes.insert(bytes.begin() + static_cast<ptrdiff_t>(at), inserted.begin(), inserted.end());
      break;
    }
    case 3: {
      const size_t count = std::min<size_t>(1 + random.Below(kLongestInsertion), bytes.size() - at);
      bytes.erase(bytes.begin() + static_cast<ptrdiff_t>(at), bytes.begin() + static_cast<ptrdiff_t>(at + count));
      break;
    }
    case 4:
      bytes.resize(at);
      break;
    case 5: {
      const size_t from = random.Below(bytes.size());
      const size_t count = std::min({size_t{1 + random.Below(32)}, bytes.size() - at, bytes.size() - from});
      std::memmove(bytes.data() + at, bytes.data() + from, count);
      break;
    }
    default: {
      const size_t kWidths[] = {2, 4, 4, 4, 8};
      const size_t width = std::min(kWidths[random.Below(std::size(kWidths))], bytes.size() - at);
      const uint64_t value = ExtremeCount(bytes.size() - at - width, random);
      std::memcpy(bytes.data() + at, &value, width);
      break;
    }
  }
}

}  // namespace

uint64_t Random::Next() {
  // SplitMix64.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

uint64_t CaseSeed(uint64_t run_seed, uint64_t a, uint64_t b, uint64_t c) {
  Random mixer(run_seed);
  uint64_t seed = mixer.Next();
  for (const uint64_t part : {a, b, c}) seed = Random(seed ^ part).Next();
  return seed;
}

std::vector<uint8_t> Mutate(const std::vector<uint8_t>& input, Random& random) {
  std::vector<uint8_t> bytes = input;
  for (uint64_t n = 1 + random.Below(kMostMutations); n != 0; --n) MutateOnce(bytes, random);
  return bytes;
}

}  // namespace fuzz
