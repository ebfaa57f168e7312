/*
 * Hands the investor's gift over by calling the enclosing popup, which is looked up by name among
 * the ancestors unless content set it; without a popup, taking does nothing.
 */
#include "game/ui/TakeGoldInvestorButton.h"

#include "engine/core/Fields.h"
#include "game/ui/InvestorPopup.h"

ENGINE_REGISTER_COMPONENT(TakeGoldInvestorButton, BaseButton) {
  t.Field("investorPopup", &TakeGoldInvestorButton::investorPopup);
}

void TakeGoldInvestorButton::LoadComponents() {
  BaseButton::LoadComponents();
  if (investorPopup) return;
  engine::SceneObject* popup = FindParentByName("InvestorPopup");
  investorPopup = engine::Ref<::InvestorPopup>(popup ? popup->GetComponent<::InvestorPopup>() : nullptr);
}

void TakeGoldInvestorButton::TakeGold() {
  if (::InvestorPopup* popup = investorPopup.Get()) popup->TakeGold();
}
