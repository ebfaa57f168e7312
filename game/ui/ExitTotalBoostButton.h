/*
 * Declares the counterpart of DetailBoostButton, which opens the same popup.
 */
#pragma once
// Hides the TOTAL_BOOST popup.
#include "game/ui/BaseButton.h"

class ExitTotalBoostButton : public BaseButton {
  ENGINE_REFLECT(ExitTotalBoostButton)

 public:
  void OnClick() override;
  bool ClosesPopup() const override { return true; }
};
