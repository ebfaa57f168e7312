/*
 * Fills unset references by name and, on activation, turns the panel's world position into a
 * viewport x from which it sets the container's horizontal offset. With no container, canvas or
 * main camera the container stays where it is.
 */
#include "game/ui/BaseUIDish.h"

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/ui/UiRoot.h"

ENGINE_REGISTER_COMPONENT(BaseUIDish, BaseBehaviour) {
  t.Field("container", &BaseUIDish::container).Field("canvas", &BaseUIDish::canvas);
}

void BaseUIDish::LoadComponents() {
  BaseBehaviour::LoadComponents();
  if (!container)
    if (engine::SceneObject* o = FindChildByName("Container")) container = engine::RectTransform::Of(o);
  if (!canvas)
    if (engine::Scene* scene = GetScene())
      if (engine::SceneObject* o = UiRoot::Find(scene)) canvas = engine::RectTransform::Of(o);
}

float BaseUIDish::ContainerOffset(float a, float w, float c) {
  // With w = 1000 and c = 400, a = 0.1 puts the point at 100, nearer the edge than half the
  // container (200). The offset 200 - 100 + 10 = 110 moves the centre to 210 and the left side to
  // 10.
  if (a < 0.5f && a * w < c / 2.0f) return c / 2.0f - a * w + kEdgeMargin * w;
  // The mirror case: a = 0.95 gives 1000 - 200 - 950 - 10 = -160, so the centre lands on 790 and
  // the right side on 990.
  if (a >= 0.5f && w - a * w < c / 2.0f) return w - c / 2.0f - a * w - kEdgeMargin * w;
  return 0.0f;
}

void BaseUIDish::OnActivated() {
  BaseBehaviour::OnActivated();
  engine::RectTransform* box = container.Get();
  const engine::RectTransform* ui = canvas.Get();
  const engine::Camera* cam = engine::Camera::Main();
  if (!box || !ui || !cam) return;
  const float a = cam->WorldToViewport(Object()->Position()).x;
  const float offset = ContainerOffset(a, ui->Size().x, box->Size().x);
  box->SetAnchoredPosition({offset, box->AnchoredPosition().y});
}
