#pragma once
// The button that keeps the player where they are: closes the question asked before leaving a restaurant.
#include "game/ui/BaseButton.h"

class CancelRenovateButton : public BaseButton {
  ENGINE_REFLECT(CancelRenovateButton)

 public:
  void OnClick() override;
};
