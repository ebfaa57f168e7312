#pragma once
// Effect pool: a staff box opened or a cooking station unlocked; 1 s.
#include "game/effects/EffectSpawner.h"

class SmokeEffectSpawner : public EffectSpawner {
  ENGINE_REFLECT(SmokeEffectSpawner)

 public:
  static SmokeEffectSpawner* Instance() { return instance.Get(); }
  void OnCreated() override;

  using Spawner::Spawn;
  // The effect at `position` (z kept), activated, ended after its time; nullptr without a template.
  engine::SceneObject* Spawn(engine::Vec3 position) override;

 private:
  static engine::Ref<SmokeEffectSpawner> instance;
};
