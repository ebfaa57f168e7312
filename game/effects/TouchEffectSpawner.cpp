/*
 * Plays the first template of the list at the given point, and yields nullptr when the list is
 * empty. The first spawner created becomes the shared instance.
 */
#include "game/effects/TouchEffectSpawner.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(TouchEffectSpawner, EffectSpawner) {}

engine::Ref<TouchEffectSpawner> TouchEffectSpawner::instance;

void TouchEffectSpawner::OnCreated() {
  EffectSpawner::OnCreated();
  if (!instance) instance = this;
}

engine::SceneObject* TouchEffectSpawner::Spawn(engine::Vec3 position) {
  if (templates.empty()) return nullptr;
  return SpawnTimed(templates.front().Get(), position, 0.5);
}
