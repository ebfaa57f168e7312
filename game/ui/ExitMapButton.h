/*
 * Declares a button that reports true from ClosesPopup().
 */
#pragma once
// Closes the map.
#include "game/ui/BaseButton.h"

class ExitMapButton : public BaseButton {
  ENGINE_REFLECT(ExitMapButton)

 public:
  void OnClick() override;
  bool ClosesPopup() const override { return true; }
};
