#include "game/core/PositionCooking.h"

#include "engine/content/FieldTraits.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/core/CircleProgressCtrl.h"
#include "game/core/CircleProgressSpawner.h"
#include "game/effects/CookingDoneEffectSpawner.h"

ENGINE_REGISTER_COMPONENT(PositionCooking, BaseBehaviour) {
  t.Field("staffPosition", &PositionCooking::staffPosition).Field("status", &PositionCooking::status);
}

namespace {
constexpr float kPulseScale = 1.05f;
constexpr double kPulseSeconds = 0.3;
}  // namespace

void PositionCooking::LoadComponents() {
  if (!staffPosition) staffPosition = Object()->Child(0);
}

void PositionCooking::OnDeactivated() {
  if (engine::Scene* scene = GetScene()) scene->System<engine::Tweens>().Kill(tweener);
  tweener = {};
}

void PositionCooking::StartCooking(float cookingTime, const engine::SceneObject* staff,
                                   std::function<void()> whenDone) {
  engine::Scene* scene = GetScene();
  if (!scene) return;
  engine::Tweens& tweens = scene->System<engine::Tweens>();
  tweens.Kill(tweener);
  tweener = tweens.ScaleTo(Object(), {kPulseScale, kPulseScale, kPulseScale}, kPulseSeconds)
                .Ease(engine::Ease::Linear)
                .Loops(-1, engine::LoopType::Yoyo)
                .Owner(this);

  // The machine may be gone by the time the ring completes (the restaurant is renovated away).
  onCookingDone = std::move(whenDone);
  const engine::Ref<PositionCooking> self(this);
  auto done = [self] {
    if (PositionCooking* machine = self.Get()) machine->CookingDone();
  };
  const engine::Vec3 at = staff ? staff->Position() : Object()->Position();
  CircleProgressSpawner* rings = CircleProgressSpawner::Instance();
  if (rings && rings->SpawnProgress(at, cookingTime, done)) return;
  // No ring to time the cooking: the same steps after the same game time, so the service carries on.
  Schedule(cookingTime, done);
}

void PositionCooking::CookingDone() {
  if (engine::Scene* scene = GetScene()) {
    engine::Tweens& tweens = scene->System<engine::Tweens>();
    tweens.Kill(tweener);
    tweener = {};
    if (ActiveInScene()) tweener = tweens.ScaleTo(Object(), engine::Vec3::One(), kPulseSeconds).Owner(this);
  }
  // The callback may send the next cook to this machine, which sets a new callback.
  std::function<void()> done = std::move(onCookingDone);
  onCookingDone = nullptr;
  if (done) done();
  if (CookingDoneEffectSpawner* effects = CookingDoneEffectSpawner::Instance()) effects->Spawn(Object()->Position());
}
