#pragma once
// The INVESTOR popup (template "InvestorPopup"): an investor's gift of gold or gems, taken after a
// rewarded ad (TakeGoldInvestorButton) or forfeited (ExitInvestorButton). The tap on the investor
// shows it and calls SetInvestorType at once.
#include "engine/core/Handle.h"
#include "engine/render/Text.h"
#include "game/economy/InvestorType.h"
#include "game/ui/BasePopup.h"

class InvestorPopup : public BasePopup {
  ENGINE_REFLECT(InvestorPopup)

 public:
  PopupName GetName() const override { return PopupName::INVESTOR; }
  // The descendants "ValueClaimText" (its Text), "GoldImage", "GemImage".
  void LoadComponents() override;

  // Stores the kind, shows the matching picture, then GetGoldClaim(type).
  void SetInvestorType(::InvestorType type);
  // valueClaim = round-half-even((GEM ? 1 : the menu's gold per minute) × the vault's investor
  // factor); the text shows it in big-number form.
  void GetGoldClaim(::InvestorType type);
  // The gift flies from the popup into the wallet (gems or gold), then the popup hides.
  void TakeGold();

  double ValueClaim() const { return valueClaim; }
  void SetValueClaim(double v) { valueClaim = v; }
  ::InvestorType InvestorType() const { return investorType; }
  engine::Text* ValueClaimText() const { return valueClaimText.Get(); }
  engine::SceneObject* GoldImage() const { return goldImage.Get(); }
  engine::SceneObject* GemImage() const { return gemImage.Get(); }

 private:
  engine::Ref<engine::Text> valueClaimText;
  engine::ObjectRef goldImage;
  engine::ObjectRef gemImage;
  double valueClaim = 0.0;
  ::InvestorType investorType = ::InvestorType::GOLD;
};
