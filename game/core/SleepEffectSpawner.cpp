#include "game/core/SleepEffectSpawner.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(SleepEffectSpawner, Spawner) {}

engine::SceneSingleton<SleepEffectSpawner> SleepEffectSpawner::instance;

void SleepEffectSpawner::OnCreated() {
  Spawner::OnCreated();
  if (!instance) instance = this;
}
