#include "game/core/CircleProgressCtrl.h"

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "game/core/CircleProgressSpawner.h"

ENGINE_REGISTER_COMPONENT(CircleProgressCtrl, BaseBehaviour) { t.Field("progress", &CircleProgressCtrl::progress); }

void CircleProgressCtrl::LoadComponents() {
  BaseBehaviour::LoadComponents();
  if (!progress)
    if (engine::SceneObject* o = FindChildByName("Progress")) progress = o->GetComponent<engine::Image>();
}

void CircleProgressCtrl::StartProgress(float time, std::function<void()> OnDone) {
  onDone = std::move(OnDone);
  StopAllSequences();
  if (progress) progress->SetFillAmount(0.0f);
  StartSequence(Run(time));
}

engine::Sequence CircleProgressCtrl::Run(float time) {
  // Frame times are summed in 32-bit floats, as every ring of the game always has: a 2 s ring at 60 fps may
  // leave a tiny remainder and finish one frame later.
  float remaining = time;
  while (remaining > 0.0f) {
    remaining -= static_cast<float>(GetScene()->DeltaTime());
    if (progress) progress->SetFillAmount(1.0f - remaining / time);
    co_await engine::NextFrame();
  }
  if (onDone) {
    auto done = std::move(onDone);
    onDone = nullptr;
    done();
  }
  co_await engine::EndOfFrame();
  if (CircleProgressSpawner* pool = CircleProgressSpawner::Instance()) pool->Despawn(Object());
}
