/*
 * Declares a button that overrides only the click handling of BaseButton.
 */
#pragma once
// Closes the map.
#include "game/ui/BaseButton.h"

class ExitMapButton : public BaseButton {
  ENGINE_REFLECT(ExitMapButton)

 public:
  void OnClick() override;
};
