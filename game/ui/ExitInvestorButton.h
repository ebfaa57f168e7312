#pragma once
// Hides the INVESTOR popup; the gift is forfeited (the investor has already left).
#include "game/ui/BaseButton.h"

class ExitInvestorButton : public BaseButton {
  ENGINE_REFLECT(ExitInvestorButton)

 public:
  void OnClick() override;
  bool ClosesPopup() const override { return true; }
};
