/*
 * Runs one xoshiro256** generator whose state lives in the current EngineContext. Seed spreads a
 * 64-bit seed over the state with SplitMix, and Range and Value draw from Next, so a repeatable
 * run needs the same calls in the same order.
 */
#include "engine/core/Random.h"

#include "engine/core/EngineContext.h"

namespace engine {
namespace {

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
  EngineContext::RandomState& r = EngineContext::Current().RandomData();
  for (auto& s : r.state) s = SplitMix(seed);
  r.seeded = true;
}

uint64_t Random::Next() {
  EngineContext::RandomState& r = EngineContext::Current().RandomData();
  // An unseeded context starts from this fixed seed, so it repeats too.
  if (!r.seeded) Seed(0x5eedf00dull);
  uint64_t* const s = r.state;
  const uint64_t result = Rotl(s[1] * 5, 7) * 9;
  const uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 45);
  return result;
}

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first, because the full int32_t range does not fit in 32 signed bits.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t x;
  // For a span of 10 the limit is UINT64_MAX - 5, a multiple of 10, and draws from there up are
  // repeated.
  do x = Next();
  while (x >= limit);
  return static_cast<int32_t>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(x % span));
}

// A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and nothing rounds up to 1.
float Random::Value() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }

}  // namespace engine
