/*
 * Sends a gem from a start point to the counter and runs the caller's completion on arrival. When
 * the effect cannot play, the completion still runs, scheduled or at once depending on whether the
 * spawner is active in the scene.
 */
#include "game/presentation/CollectGemSpawner.h"

#include "engine/content/FieldTraits.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/presentation/CollectGem.h"

ENGINE_REGISTER_COMPONENT(CollectGemSpawner, Spawner) { t.Field("target", &CollectGemSpawner::target); }

engine::Ref<CollectGemSpawner> CollectGemSpawner::instance;

void CollectGemSpawner::LoadComponents() {
  Spawner::LoadComponents();
  if (!target) target = FindChildByName("Target");
}

void CollectGemSpawner::OnCreated() {
  Spawner::OnCreated();
  if (!instance) instance = this;
}

engine::Vec3 CollectGemSpawner::TargetPoint() const {
  engine::Vec3 to = target ? target->Position() : engine::Vec3{};
  if (const engine::Camera* cam = engine::Camera::Main()) {
    const engine::Vec3 view = cam->Object()->Position();
    // With "Target" at (2, 8) and the camera at (5, 0), the flight ends at (7, 8).
    to.x += view.x;
    to.y += view.y;
  }
  return to;
}

void CollectGemSpawner::SpawnGem(engine::Vec3 from, std::function<void()> OnComplete) {
  engine::SceneObject* obj = Spawn(from);
  CollectGem* gem = obj ? obj->GetComponent<CollectGem>() : nullptr;
  if (!gem || !target || !ActiveInScene()) {
    engine::LogWarning("mivok - no gem effect; the gems are added on the next frame");
    // An object that was spawned but cannot fly goes straight back.
    if (obj) Despawn(obj);
    if (ActiveInScene()) {
      Schedule(0.0, [done = std::move(OnComplete)] {
        if (done) done();
      });
    } else if (OnComplete) {
      // An inactive spawner schedules nothing and runs the completion before SpawnGem returns.
      OnComplete();
    }
    return;
  }
  obj->SetLocalScale(engine::Vec3::One());
  obj->SetActive(true);
  // The callback holds an ObjectRef and tests it, because the completion runs first and time has
  // passed since the spawn.
  gem->Play(from, TargetPoint(), [this, ref = engine::ObjectRef(obj), done = std::move(OnComplete)] {
    if (done) done();
    if (ref) Despawn(ref.Get());
  });
}
