#pragma once
// Effect pool: every press, at the press point; 0.5 s.
#include "game/effects/EffectSpawner.h"

class TouchEffectSpawner : public EffectSpawner {
  ENGINE_REFLECT(TouchEffectSpawner)

 public:
  static TouchEffectSpawner* Instance() { return instance.Get(); }
  void OnCreated() override;

  using Spawner::Spawn;
  // The effect at `position` (z kept), activated, ended after its time; nullptr without a template.
  engine::SceneObject* Spawn(engine::Vec3 position) override;

 private:
  static engine::Ref<TouchEffectSpawner> instance;
};
