#pragma once
// A button that takes a reward after a rewarded ad of its kind, guarded like every rewarded button
// (RewardedButtonGuard): the shop's free gems (FreeGemButton) and the investor's gift
// (TakeGoldInvestorButton). The subclass names the kind and what taking means (Take).
#include "game/data/Constant.h"
#include "game/ui/BaseButton.h"
#include "game/ui/RewardedButtonGuard.h"

class RewardedTakeButton : public BaseButton {
 public:
  void OnActivated() override;
  void OnClick() override;

  bool IsClick() const { return IsFlowRunning(); }

 protected:
  explicit RewardedTakeButton(Constant::TypeReward kind) : kind_(kind) {}
  // The reward, once the ad has paid it.
  virtual void Take() = 0;

 private:
  Constant::TypeReward kind_;
  RewardedButtonGuard guard_;
};
