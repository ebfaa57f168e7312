#pragma once
// Effect pool: the gold-gain number that floats up where money is earned (a dish paid, a tip
// collected), shown for 0.5 s.
#include "game/effects/EffectSpawner.h"

class GetGoldEffectSpawner : public EffectSpawner {
  ENGINE_REFLECT(GetGoldEffectSpawner)

 public:
  static GetGoldEffectSpawner* Instance() { return instance.Get(); }
  void OnCreated() override;

  // Hides the base overloads on purpose: Spawn(position, 5) must never mean a rotation of 5 degrees.
  // `value` in the big-number format at `position`, floating up one unit over 0.5 s, then given back.
  engine::SceneObject* Spawn(engine::Vec3 position, double value);

 private:
  static engine::Ref<GetGoldEffectSpawner> instance;
};
