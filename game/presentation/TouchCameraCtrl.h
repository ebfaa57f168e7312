#pragma once
// The camera controller: size for the screen, vertical scroll range, zoom while a restaurant opens,
// and routing of taps. (Minimal for now: lands with camera and touch.)
#include "game/core/BaseBehaviour.h"

class TouchCameraCtrl : public BaseBehaviour {
  ENGINE_REFLECT(TouchCameraCtrl)

 public:
  float OrthographicSize() const { return orthographicSize; }
  // Both zoom limits, as the touch camera holds them.
  void SetZoomLimits(float minZoom, float maxZoom);
  float MinZoom() const { return minZoom; }
  float MaxZoom() const { return maxZoom; }

 private:
  float orthographicSize = 9.6f;
  float minZoom = 9.6f;
  float maxZoom = 9.6f;
};
