#pragma once
// The shade over a map restaurant not reached yet: a tap says what reaches it (LockedHint).
#include "game/ui/BaseButton.h"

class LockedRestaurantButton : public BaseButton {
  ENGINE_REFLECT(LockedRestaurantButton)

 public:
  void OnClick() override;
};
