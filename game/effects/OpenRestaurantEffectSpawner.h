#pragma once
// Effect pool: a restaurant is opened, at the world origin; 5 s.
#include "game/effects/EffectSpawner.h"

class OpenRestaurantEffectSpawner : public EffectSpawner {
  ENGINE_REFLECT(OpenRestaurantEffectSpawner)

 public:
  static OpenRestaurantEffectSpawner* Instance() { return instance.Get(); }
  void OnCreated() override;

  using Spawner::Spawn;
  // The effect at `position` (z kept), activated, ended after its time; nullptr without a template.
  engine::SceneObject* Spawn(engine::Vec3 position) override;

 private:
  static engine::Ref<OpenRestaurantEffectSpawner> instance;
};
