#pragma once
// The component AspectRatio (the name content gives it): corrects a camera's size once, when
// created, so that it sees the width a `targetAspect` screen would: size ÷= (screen width ÷ height)
// ÷ targetAspect. (The main camera's controller does this itself; this is for other cameras.)
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "game/core/BaseBehaviour.h"

class AspectRatio : public BaseBehaviour {
  ENGINE_REFLECT(AspectRatio)

 public:
  void OnCreated() override;

 private:
  engine::Ref<engine::Camera> cam;
  float targetAspect = 0.5625f;
};
