/*
 * Puts a subclass's Take() behind the rewarded-ad guard: activation arms the guard's focus
 * release, and a press requests an ad of the kind fixed at construction.
 */
#include "game/ui/RewardedTakeButton.h"

#include "engine/core/Handle.h"

void RewardedTakeButton::OnActivated() {
  BaseButton::OnActivated();
  guard_.Activate(*this);
}

void RewardedTakeButton::OnClick() {
  // The grant runs after the ad, when the button may be gone; the handle then comes back empty and
  // Take() is skipped.
  engine::Ref<RewardedTakeButton> self(this);
  guard_.Request(*this, kind_, [self] {
    if (RewardedTakeButton* b = self.Get()) b->Take();
  });
}
