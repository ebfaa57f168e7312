/*
 * Declares a button that also reports itself as one that closes a popup.
 */
#pragma once
// Closes the settings screen.
#include "game/ui/BaseButton.h"

class ExitSettingButton : public BaseButton {
  ENGINE_REFLECT(ExitSettingButton)

 public:
  void OnClick() override;
  bool ClosesPopup() const override { return true; }
};
