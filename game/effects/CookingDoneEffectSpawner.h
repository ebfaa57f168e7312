#pragma once
// Effect pool: a dish finished cooking, at the cooking station; 1 s.
#include "game/effects/EffectSpawner.h"

class CookingDoneEffectSpawner : public EffectSpawner {
  ENGINE_REFLECT(CookingDoneEffectSpawner)

 public:
  static CookingDoneEffectSpawner* Instance() { return instance.Get(); }
  void OnCreated() override;

  using Spawner::Spawn;
  // The effect at `position` (z kept), activated, ended after its time; nullptr without a template.
  engine::SceneObject* Spawn(engine::Vec3 position) override;

 private:
  static engine::Ref<CookingDoneEffectSpawner> instance;
};
