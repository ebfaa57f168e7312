/*
 * The first pool created becomes the shared instance; a later one leaves it in place.
 */
#include "game/core/SleepEffectSpawner.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(SleepEffectSpawner, Spawner) {}

engine::SceneSingleton<SleepEffectSpawner> SleepEffectSpawner::instance;

void SleepEffectSpawner::OnCreated() {
  Spawner::OnCreated();
  if (!instance) instance = this;
}
