/*
 * Sends the tap through the guard, with the doubled claim as the reward callback.
 */
#include "game/ui/OfflineClaimX2Button.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(OfflineClaimX2Button, OfflineClaimBaseButton) {}

void OfflineClaimX2Button::OnActivated() {
  OfflineClaimBaseButton::OnActivated();
  guard_.Activate(*this);
}

void OfflineClaimX2Button::OnClick() {
  // The callback may run after the button is gone; the Ref then gives null and nothing is claimed.
  engine::Ref<OfflineClaimX2Button> self(this);
  guard_.Request(*this, Constant::TypeReward::X2_OFFLINE, [self] {
    if (OfflineClaimX2Button* b = self.Get()) b->Claim(true);
  });
}
