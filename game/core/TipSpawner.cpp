/*
 * A shared pool of tip piles that adds a re-parenting step after the base class has despawned one.
 */
#include "game/core/TipSpawner.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(TipSpawner, Spawner) {}

engine::SceneSingleton<TipSpawner> TipSpawner::instance;

void TipSpawner::OnCreated() {
  Spawner::OnCreated();
  if (!instance) instance = this;
}

void TipSpawner::Despawn(engine::SceneObject* obj) {
  Spawner::Despawn(obj);
  Hold(obj);
}
