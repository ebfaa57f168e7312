/*
 * Supplies the shared start, destination and end of a reward flight. StartFlight either hands a
 * ready effect to the derived spawner, which flies it to TargetPoint and finishes through Landing,
 * or gives the callback to CompleteWithoutFlight.
 */
#include "game/effects/CollectRewardSpawner.h"

#include "engine/core/Fields.h"
#include "engine/render/Camera.h"

ENGINE_REGISTER_COMPONENT(CollectRewardSpawner, Spawner) { t.Field("target", &CollectRewardSpawner::target); }

void CollectRewardSpawner::LoadComponents() {
  Spawner::LoadComponents();
  if (!target) target = FindChildByName("Target");
}

engine::Vec3 CollectRewardSpawner::TargetPoint() const {
  engine::Vec3 to = target ? target->Position() : engine::Vec3{};
  // With the target at x = 2 and the camera at x = 10 the flight ends at x = 12; z stays the
  // target's own.
  if (const engine::Camera* cam = engine::Camera::Main()) {
    const engine::Vec3 view = cam->Object()->Position();
    to.x += view.x;
    to.y += view.y;
  }
  return to;
}

std::function<void()> CollectRewardSpawner::Landing(engine::SceneObject* obj, std::function<void()> OnComplete) {
  return [this, ref = engine::ObjectRef(obj), done = std::move(OnComplete)] {
    if (done) done();
    if (ref) Despawn(ref.Get());
  };
}

void CollectRewardSpawner::CompleteWithoutFlight(engine::SceneObject* obj, std::function<void()> OnComplete,
                                                 std::string_view warning) {
  engine::LogWarning(warning);
  // Null when nothing was spawned; otherwise the object came out of the pool but could not fly.
  if (obj) Despawn(obj);
  if (ActiveInScene()) {
    Schedule(0.0, [done = std::move(OnComplete)] {
      if (done) done();
    });
  } else if (OnComplete) {
    OnComplete();
  }
}
