// Seeded mutations of valid input: what a broken or hostile peer could send instead.
#pragma once

#include <cstdint>
#include <vector>

namespace fuzz {

// The same seed always gives the same numbers, on every platform.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  uint64_t Next();
  // 0 to bound - 1; bound must not be 0.
  uint64_t Below(uint64_t bound) { return Next() % bound; }

 private:
  uint64_t state_;
};

// Mixes the numbers that name one case into the seed of its own Random, so that any case can be made again alone.
uint64_t CaseSeed(uint64_t run_seed, uint64_t a, uint64_t b, uint64_t c);

// One to four of: a flipped bit, a changed byte, bytes inserted, bytes deleted, the end cut off, a range overwritten by
// another, and a 2-, 4- or 8-byte field set to an extreme count or length (0, 1, all ones, the bytes left, a fraction
// of them). The result is at most 64 bytes longer than the input.
std::vector<uint8_t> Mutate(const std::vector<uint8_t>& input, Random& random);

}  // namespace fuzz
