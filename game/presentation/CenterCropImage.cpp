/*
 * Sizes a picture so that it covers the canvas. Loading fills the references that content left
 * empty; after that the first update and each frame call Fit, which compares the canvas with the
 * size stored at the last fit.
 */
#include "game/presentation/CenterCropImage.h"

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "game/ui/UiRoot.h"

ENGINE_REGISTER_COMPONENT(CenterCropImage, BaseBehaviour) {
  t.Field("image", &CenterCropImage::image)
      .Field("canvasRect", &CenterCropImage::canvasRect)
      .Field("rectTransform", &CenterCropImage::rectTransform);
}

void CenterCropImage::LoadComponents() {
  BaseBehaviour::LoadComponents();
  if (!image) image = Object()->GetComponent<engine::Image>();
  if (!rectTransform) rectTransform = engine::RectTransform::Of(Object());
  if (!canvasRect)
    if (engine::Scene* scene = GetScene())
      if (engine::SceneObject* canvas = UiRoot::Find(scene)) canvasRect = engine::RectTransform::Of(canvas);
}

engine::Vec2 CenterCropImage::CoverSize(float canvasW, float canvasH, float w, float h) {
  // The larger ratio sets the scale, so neither side falls short. A 1000 × 2000 canvas and a 500 ×
  // 500 picture have ratios 2 and 4, so height decides and the result is 2000 × 2000.
  if (canvasW / w >= canvasH / h) return {canvasW, canvasW * h / w};
  return {canvasH * w / h, canvasH};
}

void CenterCropImage::OnFirstUpdate() {
  BaseBehaviour::OnFirstUpdate();
  Fit();
}

void CenterCropImage::OnFrame() { Fit(); }

void CenterCropImage::Fit() {
  const engine::RectTransform* canvas = canvasRect.Get();
  engine::RectTransform* rect = rectTransform.Get();
  const engine::Image* img = image.Get();
  if (!canvas || !rect || !img || !img->GetSprite()) return;
  const engine::Vec2 size = canvas->Size();
  if (size.x == canvasWidth && size.y == canvasHeight) return;
  const engine::Vec2 picture = img->GetSprite()->PixelSize();
  // Keeps CoverSize from dividing by zero. The canvas size is stored only after this check, so the
  // fit is tried again next frame.
  if (picture.x <= 0.0f || picture.y <= 0.0f) return;
  canvasWidth = size.x;
  canvasHeight = size.y;
  rect->SetSize(CoverSize(size.x, size.y, picture.x, picture.y));
}
