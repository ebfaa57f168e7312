#pragma once
// A value id of one tween: {index, generation} into the scene's tween pool; generation 0 is the null
// handle. A tween that finished or was killed bumps its slot's generation, so every handle to it reads
// dead from then on, even after the slot is reused by another tween.
#include <cstdint>

namespace engine {

struct TweenHandle {
  uint32_t index = 0;
  uint32_t generation = 0;

  constexpr bool IsNull() const { return generation == 0; }
  constexpr bool operator==(const TweenHandle&) const = default;
};

}  // namespace engine
