/*
 * Declares a stateless button whose ClosesPopup() answers true.
 */
#pragma once
// Closes the upgrade screen.
#include "game/ui/BaseButton.h"

class ExitUpgradeButton : public BaseButton {
  ENGINE_REFLECT(ExitUpgradeButton)

 public:
  void OnClick() override;
  bool ClosesPopup() const override { return true; }
};
