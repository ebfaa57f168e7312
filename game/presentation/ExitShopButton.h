/*
 * Declares the button and marks it, through ClosesPopup, as a closing one.
 */
#pragma once
// Hides the SHOP popup.
#include "game/ui/BaseButton.h"

class ExitShopButton : public BaseButton {
  ENGINE_REFLECT(ExitShopButton)

 public:
  void OnClick() override;
  bool ClosesPopup() const override { return true; }
};
