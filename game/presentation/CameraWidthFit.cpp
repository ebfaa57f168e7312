/*
 * Stores the authored size once at creation and derives each fit from it, so repeated fits do not
 * build on one another.
 */
#include "game/presentation/CameraWidthFit.h"

#include "engine/core/Fields.h"
#include "engine/render/Screen.h"

ENGINE_REGISTER_COMPONENT(AspectRatio, BaseBehaviour) { t.Field("targetAspect", &AspectRatio::targetAspect); }

void AspectRatio::OnCreated() {
  BaseBehaviour::OnCreated();
  cam = Object()->GetComponent<engine::Camera>();
  if (const engine::Camera* c = cam.Get()) authoredSize_ = c->OrthographicSize();
  Fit();
}

void AspectRatio::OnActivated() {
  BaseBehaviour::OnActivated();
  Fit();  // the screen may have changed while it was inactive
  Listen(engine::Screen::OnSizeChanged, [this](int, int) { Fit(); });
}

void AspectRatio::Fit() {
  engine::Camera* c = cam.Get();
  if (!c) return;
  // With an authored size of 9.6, a screen aspect of 0.45 and a target of 0.5625, the size becomes
  // 9.6 / 0.8 = 12.
  c->SetOrthographicSize(authoredSize_ / (engine::Screen::Aspect() / targetAspect));
}
