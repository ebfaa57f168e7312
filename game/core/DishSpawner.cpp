/*
 * Extends the shared recall for dishes: Spawner::Despawn runs first, and the same object is then
 * passed to Hold.
 */
#include "game/core/DishSpawner.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(DishSpawner, Spawner) {}

engine::SceneSingleton<DishSpawner> DishSpawner::instance;

void DishSpawner::OnCreated() {
  Spawner::OnCreated();
  if (!instance) instance = this;
}

void DishSpawner::Despawn(engine::SceneObject* obj) {
  Spawner::Despawn(obj);
  Hold(obj);
}
