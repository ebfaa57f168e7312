/*
 * Passes each click to the guard with the reward as a callback, which looks up BoostCtrl when it
 * runs.
 */
#include "game/ui/BoostButton.h"

#include "engine/core/Fields.h"
#include "game/economy/BoostCtrl.h"

ENGINE_REGISTER_COMPONENT(BoostButton, BaseButton) {}

void BoostButton::OnActivated() {
  BaseButton::OnActivated();
  guard_.Activate(*this);
}

void BoostButton::OnClick() {
  guard_.Request(*this, Constant::TypeReward::BOOST, [] {
    if (BoostCtrl* boost = BoostCtrl::Instance()) boost->StartBoost();
  });
}
