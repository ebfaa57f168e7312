/*
 * Declares a click handler and marks the button as closing a popup.
 */
#pragma once
// Closes the renovation screen.
#include "game/ui/BaseButton.h"

class ExitRenovateButton : public BaseButton {
  ENGINE_REFLECT(ExitRenovateButton)

 public:
  void OnClick() override;
  bool ClosesPopup() const override { return true; }
};
