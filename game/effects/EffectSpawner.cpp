#include "game/effects/EffectSpawner.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(EffectSpawner, Spawner) {}

void EffectSpawner::DeSpawnAll() {
  StopAllSequences();
  Spawner::DeSpawnAll();
}

engine::SceneObject* EffectSpawner::SpawnTimed(engine::SceneObject* tpl, engine::Vec3 position, double seconds) {
  engine::SceneObject* obj = Spawner::Spawn(tpl, position, 0.0f);
  if (!obj) return nullptr;
  obj->SetActive(true);
  DespawnAfter(obj, seconds);
  return obj;
}

void EffectSpawner::DespawnAfter(engine::SceneObject* obj, double seconds) {
  if (ActiveInScene()) {
    StartSequence(DespawnLater(obj, seconds));
  } else {
    // A spawner that is not running keeps no timers: end the effect now rather than leave it showing.
    Despawn(obj);
  }
}

engine::Sequence EffectSpawner::DespawnLater(engine::ObjectRef obj, double seconds) {
  co_await engine::WaitSeconds(seconds);
  if (obj && obj->ActiveSelf()) Despawn(obj.Get());
}
