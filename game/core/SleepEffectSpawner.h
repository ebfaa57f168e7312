#pragma once
// The pool of sleep effects shown next to sleeping staff.
#include "game/base/Spawner.h"

class SleepEffectSpawner : public Spawner {
  ENGINE_REFLECT(SleepEffectSpawner)

 public:
  static SleepEffectSpawner* Instance() { return instance.Get(); }
  void OnCreated() override;

 private:
  static engine::Ref<SleepEffectSpawner> instance;
};
