#pragma once
// The touch ripple: on the frame the primary pointer goes down, anywhere (over the UI too), the touch
// effect plays at the pressed point of the world (z = 0).
#include "game/base/BaseBehaviour.h"

class TouchDownCtrl : public BaseBehaviour {
  ENGINE_REFLECT(TouchDownCtrl)

 public:
  void OnFrame() override;
};
