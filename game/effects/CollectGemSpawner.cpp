/*
 * Sends out one pooled gem per call, with the shared base class handling the start and the end of
 * the flight.
 */
#include "game/effects/CollectGemSpawner.h"

#include "game/effects/CollectGem.h"

ENGINE_REGISTER_COMPONENT(CollectGemSpawner, CollectRewardSpawner) {}

engine::Ref<CollectGemSpawner> CollectGemSpawner::instance;

void CollectGemSpawner::OnCreated() {
  CollectRewardSpawner::OnCreated();
  if (!instance) instance = this;
}

void CollectGemSpawner::SpawnGem(engine::Vec3 from, std::function<void()> OnComplete) {
  CollectGem* gem =
      StartFlight<CollectGem>(from, OnComplete, "mivok - no gem effect; the gems are added on the next frame");
  // StartFlight moves OnComplete away only when it returns null, so it is still intact for Landing
  // below.
  if (!gem) return;
  gem->Play(from, TargetPoint(), Landing(gem->Object(), std::move(OnComplete)));
}
