/*
 * Shows the first template as a one-second effect; with no templates, Spawn returns null and no
 * timer is started.
 */
#include "game/effects/SmokeEffectSpawner.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(SmokeEffectSpawner, EffectSpawner) {}

engine::Ref<SmokeEffectSpawner> SmokeEffectSpawner::instance;

void SmokeEffectSpawner::OnCreated() {
  EffectSpawner::OnCreated();
  if (!instance) instance = this;
}

engine::SceneObject* SmokeEffectSpawner::Spawn(engine::Vec3 position) {
  if (templates.empty()) return nullptr;
  return SpawnTimed(templates.front().Get(), position, 1.0);
}
