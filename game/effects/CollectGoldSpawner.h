#pragma once
// The flying coins of a gold reward: a group of coins flies from a world point to the gold counter
// ("Target"). The wallet adds the gold when the last coin has arrived.
#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/SceneSingleton.h"
#include "game/effects/CollectRewardSpawner.h"

class CollectGoldSpawner : public CollectRewardSpawner {
  ENGINE_REFLECT(CollectGoldSpawner)

 public:
  static CollectGoldSpawner* Instance() { return instance.Get(); }

  void OnCreated() override;

  // `OnSubComplete` runs as each coin arrives, `OnComplete` once when all have; the last of n coins
  // arrives after 1.37 + 0.05 × (n − 1) s. The group goes back to the pool when it is done (its coins
  // are put back in their places before the next use). Without a template `OnComplete` runs on the
  // next frame, so a reward is never lost.
  void SpawnCollectGold(engine::Vec3 from, std::function<void(float)> OnSubComplete, std::function<void()> OnComplete);

 private:
  static engine::SceneSingleton<CollectGoldSpawner> instance;
};
