#include "game/presentation/TouchCameraCtrl.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(TouchCameraCtrl, BaseBehaviour) {}

void TouchCameraCtrl::SetZoomLimits(float minZoomValue, float maxZoomValue) {
  minZoom = minZoomValue;
  maxZoom = maxZoomValue;
}
