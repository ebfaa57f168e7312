#include "game/presentation/CameraWidthFit.h"

#include "engine/content/FieldTraits.h"
#include "engine/render/Screen.h"

ENGINE_REGISTER_COMPONENT(AspectRatio, BaseBehaviour) { t.Field("targetAspect", &AspectRatio::targetAspect); }

void AspectRatio::OnCreated() {
  BaseBehaviour::OnCreated();
  cam = Object()->GetComponent<engine::Camera>();
  engine::Camera* c = cam.Get();
  if (!c) return;
  const float aspect = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
  c->SetOrthographicSize(c->OrthographicSize() / (aspect / targetAspect));
}
