#pragma once
// Takes the investor's gift after a rewarded ad of kind INVESTOR, guarded like every rewarded button
// (RewardedButtonGuard). `investorPopup`: the InvestorPopup of the nearest ancestor "InvestorPopup".
#include "engine/core/Handle.h"
#include "game/ui/BaseButton.h"
#include "game/ui/RewardedButtonGuard.h"

#include "game/ui/InvestorPopup.h"

class TakeGoldInvestorButton : public BaseButton {
  ENGINE_REFLECT(TakeGoldInvestorButton)

 public:
  void LoadComponents() override;
  void OnActivated() override;
  void OnClick() override;
  void TakeGold();

  ::InvestorPopup* InvestorPopup() const { return investorPopup.Get(); }
  bool IsClick() const { return IsFlowRunning(); }

 private:
  engine::Ref<::InvestorPopup> investorPopup;
  RewardedButtonGuard guard_;
};
