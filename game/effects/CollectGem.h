#pragma once
// A flying gem: jumps to (from.x + 0.2, from.y − 1.2) with an arc 2.5 high in 0.5 s (out-quad),
// pauses 0.2 s, then flies to the target in 0.8 s (in-quart).
#include <functional>

#include "engine/core/Math.h"
#include "game/base/BaseBehaviour.h"

class CollectGem : public BaseBehaviour {
  ENGINE_REFLECT(CollectGem)

 public:
  // Jumps out from `from`, then flies to the world point `to`.
  void Play(engine::Vec3 from, engine::Vec3 to, std::function<void()> OnComplete);

 private:
  void Arrived();

  std::function<void()> onComplete;
};
