/*
 * Shows the first template as a timed effect; other templates are not used, and the first spawner
 * created becomes the one Instance returns.
 */
#include "game/effects/CookingDoneEffectSpawner.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(CookingDoneEffectSpawner, EffectSpawner) {}

engine::Ref<CookingDoneEffectSpawner> CookingDoneEffectSpawner::instance;

void CookingDoneEffectSpawner::OnCreated() {
  EffectSpawner::OnCreated();
  if (!instance) instance = this;
}

engine::SceneObject* CookingDoneEffectSpawner::Spawn(engine::Vec3 position) {
  if (templates.empty()) return nullptr;
  return SpawnTimed(templates.front().Get(), position, 1.0);
}
