#pragma once
// Starts (or extends: boosts stack) the timed profit boost after a rewarded ad of kind BOOST, guarded
// like every rewarded button (RewardedButtonGuard). Placed in the boost popup.
#include "game/ui/BaseButton.h"
#include "game/ui/RewardedButtonGuard.h"

class BoostButton : public BaseButton {
  ENGINE_REFLECT(BoostButton)

 public:
  void OnActivated() override;
  void OnClick() override;
  bool IsClick() const { return IsFlowRunning(); }

 private:
  RewardedButtonGuard guard_;
};
