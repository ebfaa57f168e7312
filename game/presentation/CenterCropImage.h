#pragma once
// Fits a background image to cover the whole canvas, keeping its proportions and cropping the
// overflow (centred by its anchors). Checked on start and every frame; refitted only when the
// canvas size changed since the last fit.
#include "engine/core/Handle.h"
#include "engine/render/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/base/BaseBehaviour.h"

class CenterCropImage : public BaseBehaviour {
  ENGINE_REFLECT(CenterCropImage)

 public:
  // The image and rectangle of this object; the rectangle of the object "Canvas".
  void LoadComponents() override;
  void OnFirstUpdate() override;
  void OnFrame() override;

  // The size that covers a W × H canvas with a w × h picture.
  static engine::Vec2 CoverSize(float canvasW, float canvasH, float w, float h);

 private:
  void Fit();

  engine::Ref<engine::Image> image;
  engine::Ref<engine::RectTransform> canvasRect;
  engine::Ref<engine::RectTransform> rectTransform;
  float canvasWidth = 0.0f;
  float canvasHeight = 0.0f;
};
