/*
 * Plays a coin effect towards the gold counter, passing one callback for partial progress and one
 * for the end. The end callback also returns the effect object. If the effect cannot play, the end
 * callback runs without it.
 */
#include "game/presentation/CollectGoldSpawner.h"

#include "engine/content/FieldTraits.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/presentation/CollectGold.h"

ENGINE_REGISTER_COMPONENT(CollectGoldSpawner, Spawner) { t.Field("target", &CollectGoldSpawner::target); }

engine::Ref<CollectGoldSpawner> CollectGoldSpawner::instance;

void CollectGoldSpawner::LoadComponents() {
  Spawner::LoadComponents();
  if (!target) target = FindChildByName("Target");
}

void CollectGoldSpawner::OnCreated() {
  Spawner::OnCreated();
  if (!instance) instance = this;
}

engine::Vec3 CollectGoldSpawner::TargetPoint() const {
  // A missing target counts as the origin here, but SpawnCollectGold checks for it before asking
  // for this point.
  engine::Vec3 to = target ? target->Position() : engine::Vec3{};
  if (const engine::Camera* cam = engine::Camera::Main()) {
    const engine::Vec3 view = cam->Object()->Position();
    to.x += view.x;
    to.y += view.y;
  }
  return to;
}

void CollectGoldSpawner::SpawnCollectGold(engine::Vec3 from, std::function<void(float)> OnSubComplete,
                                          std::function<void()> OnComplete) {
  engine::SceneObject* obj = Spawn(from);
  CollectGold* coins = obj ? obj->GetComponent<CollectGold>() : nullptr;
  // Three things are needed: a spawned object with CollectGold, a target, and a spawner active in
  // the scene. On this path only OnComplete runs; OnSubComplete is not called.
  if (!coins || !target || !ActiveInScene()) {
    engine::LogWarning("mivok - no coin effect; the gold is added on the next frame");
    if (obj) Despawn(obj);
    if (ActiveInScene()) {
      Schedule(0.0, [done = std::move(OnComplete)] {
        if (done) done();
      });
    } else if (OnComplete) {
      OnComplete();
    }
    return;
  }
  obj->SetLocalScale(engine::Vec3::One());
  obj->SetActive(true);
  coins->Play(TargetPoint(), std::move(OnSubComplete), [this, ref = engine::ObjectRef(obj), done = std::move(OnComplete)] {
    // The completion runs before the object is given back, and the reference is tested again after
    // it.
    if (done) done();
    if (ref) Despawn(ref.Get());
  });
}
