#pragma once
// Takes the investor's gift after a rewarded ad of kind INVESTOR, guarded like every rewarded button
// (RewardedTakeButton). `investorPopup`: the InvestorPopup of the nearest ancestor "InvestorPopup".
#include "engine/core/Handle.h"
#include "game/ui/InvestorPopup.h"
#include "game/ui/RewardedTakeButton.h"

class TakeGoldInvestorButton : public RewardedTakeButton {
  ENGINE_REFLECT(TakeGoldInvestorButton)

 public:
  TakeGoldInvestorButton() : RewardedTakeButton(Constant::TypeReward::INVESTOR) {}

  void LoadComponents() override;
  void TakeGold();

  ::InvestorPopup* InvestorPopup() const { return investorPopup.Get(); }

 private:
  void Take() override { TakeGold(); }

  engine::Ref<::InvestorPopup> investorPopup;
};
