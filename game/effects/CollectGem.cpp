/*
 * Runs a gem's flight as one tween sequence and reports the landing through a stored callback that
 * fires at most once per Play.
 */
#include "game/effects/CollectGem.h"

#include "engine/content/FieldTraits.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"

ENGINE_REGISTER_COMPONENT(CollectGem, BaseBehaviour) {}

void CollectGem::Play(engine::Vec3 from, engine::Vec3 to, std::function<void()> OnComplete) {
  onComplete = std::move(OnComplete);
  engine::Scene* scene = GetScene();
  if (!scene) return;
  engine::Tweens& tw = scene->System<engine::Tweens>();
  const engine::Vec3 landing{from.x + 0.2f, from.y - 1.2f, from.z};
  tw.CreateSequence()
      .Append(tw.JumpTo(Object(), landing, 2.5f, 1, 0.5).Ease(engine::Ease::OutQuad))
      .AppendInterval(0.2)
      .Append(tw.MoveTo(Object(), to, 0.8).Ease(engine::Ease::InQuart))
      .OnComplete([this] { Arrived(); })
      .Owner(this);
}

void CollectGem::Arrived() {
  if (!onComplete) return;
  // The callback is moved out and the member cleared before the call, so a callback that calls
  // Play again can store a new one without losing it.
  auto done = std::move(onComplete);
  onComplete = nullptr;
  done();
}
