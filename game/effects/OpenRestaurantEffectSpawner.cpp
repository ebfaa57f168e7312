/*
 * Shows the first template as a timed effect of five seconds, using the timer of the shared effect
 * base class.
 */
#include "game/effects/OpenRestaurantEffectSpawner.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(OpenRestaurantEffectSpawner, EffectSpawner) {}

engine::Ref<OpenRestaurantEffectSpawner> OpenRestaurantEffectSpawner::instance;

void OpenRestaurantEffectSpawner::OnCreated() {
  EffectSpawner::OnCreated();
  if (!instance) instance = this;
}

engine::SceneObject* OpenRestaurantEffectSpawner::Spawn(engine::Vec3 position) {
  // Must come first, as front() on an empty vector is undefined.
  if (templates.empty()) return nullptr;
  return SpawnTimed(templates.front().Get(), position, 5.0);
}
