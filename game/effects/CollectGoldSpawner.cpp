/*
 * Sends out one pooled coin group per call and splits its callbacks: the per-coin one goes
 * straight to the group, the final one is wrapped by Landing.
 */
#include "game/effects/CollectGoldSpawner.h"

#include "game/effects/CollectGold.h"

ENGINE_REGISTER_COMPONENT(CollectGoldSpawner, CollectRewardSpawner) {}

engine::Ref<CollectGoldSpawner> CollectGoldSpawner::instance;

void CollectGoldSpawner::OnCreated() {
  CollectRewardSpawner::OnCreated();
  if (!instance) instance = this;
}

void CollectGoldSpawner::SpawnCollectGold(engine::Vec3 from, std::function<void(float)> OnSubComplete,
                                          std::function<void()> OnComplete) {
  CollectGold* coins =
      StartFlight<CollectGold>(from, OnComplete, "mivok - no coin effect; the gold is added on the next frame");
  // On null the base class has already taken over OnComplete, and OnSubComplete is not called at
  // all.
  if (!coins) return;
  coins->Play(TargetPoint(), std::move(OnSubComplete), Landing(coins->Object(), std::move(OnComplete)));
}
