/*
 * Hands out pooled progress rings already running: a ring is taken, activated and started in one
 * call, and a null result tells the caller that its callback will not run.
 */
#include "game/core/CircleProgressSpawner.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/core/CircleProgressCtrl.h"

ENGINE_REGISTER_COMPONENT(CircleProgressSpawner, Spawner) {}

engine::SceneSingleton<CircleProgressSpawner> CircleProgressSpawner::instance;

void CircleProgressSpawner::OnCreated() {
  Spawner::OnCreated();
  if (!instance) instance = this;
}

CircleProgressCtrl* CircleProgressSpawner::SpawnProgress(engine::Vec3 vector3, float time,
                                                         std::function<void()> OnDone) {
  engine::SceneObject* obj = Spawn(vector3);
  if (!obj) {
    engine::LogWarning("mivok - the progress-ring pool has no template");
    return nullptr;
  }
  obj->SetActive(true);
  CircleProgressCtrl* ring = obj->GetComponent<CircleProgressCtrl>();
  if (!ring) {
    engine::LogWarning("mivok - the progress-ring template has no CircleProgressCtrl");
    // The object is already active here, so it is handed back rather than left showing with
    // nothing to run or recall it.
    Despawn(obj);
    return nullptr;
  }
  ring->StartProgress(time, std::move(OnDone));
  return ring;
}
