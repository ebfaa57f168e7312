#pragma once
// The flying gem of a gem reward: one gem jumps out and flies to the gem counter ("Target") in 1.5 s.
#include <functional>

#include "engine/core/Handle.h"
#include "game/effects/CollectRewardSpawner.h"

class CollectGemSpawner : public CollectRewardSpawner {
  ENGINE_REFLECT(CollectGemSpawner)

 public:
  static CollectGemSpawner* Instance() { return instance.Get(); }

  void OnCreated() override;

  // `OnComplete` runs when the gem arrives; the gem then goes back to the pool. Without a template
  // `OnComplete` runs on the next frame, so a reward is never lost.
  void SpawnGem(engine::Vec3 from, std::function<void()> OnComplete);

 private:
  static engine::Ref<CollectGemSpawner> instance;
};
