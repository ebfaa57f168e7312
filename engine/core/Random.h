#pragma once
// Uniform random numbers for the game, from one seedable generator, so tests and the fast-forward
// simulator can repeat a run exactly. The algorithm is our own (xoshiro256**, unbiased ranges), so a seed
// gives the same numbers on every platform and standard library.
#include <cstdint>

namespace engine {

class Random {
 public:
  static void Seed(uint64_t seed);
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
  // Uniform float in [0, 1).
  static float Value();
  static uint64_t Next();
};

}  // namespace engine
