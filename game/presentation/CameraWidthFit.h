#pragma once
// The component AspectRatio (the name content gives it): corrects a camera's size so that it sees the
// width a `targetAspect` screen would: size = authored size ÷ ((screen width ÷ height) ÷ targetAspect).
// Fitted when created and again whenever the screen changes size (a resize or rotation of the window).
// (The main camera's controller does this itself; this is for other cameras.)
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "game/base/BaseBehaviour.h"

class AspectRatio : public BaseBehaviour {
  ENGINE_REFLECT(AspectRatio)

 public:
  void OnCreated() override;
  void OnActivated() override;

 private:
  void Fit();

  engine::Ref<engine::Camera> cam;
  float targetAspect = 0.5625f;
  float authoredSize_ = 0.0f;
};
