#pragma once
// The renovation screen's confirm button (on its "UpgradeButton" object). A press makes it
// non-interactable, closes the screen and 0.3 s later vibrates once (VibrationUtils) and calls
// GameManager::Renovate() — a delayed call,
// so it runs although the screen and the button are inactive by then. While that call is pending a
// second press (the screen reopened in between) starts nothing: one press, one renovation.
#include "game/ui/BaseButton.h"

class UpgradeRenovateButton : public BaseButton {
  ENGINE_REFLECT(UpgradeRenovateButton)

 public:
  static constexpr double kRenovateDelay = 0.3;

  void OnClick() override;
  void Renovate();

  bool IsPending() const { return pending_; }

 private:
  bool pending_ = false;
};
