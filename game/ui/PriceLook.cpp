/*
 * Affordability is stored in one of two button flags, chosen by the answer, and CannotAfford reads
 * both back.
 */
#include "game/ui/PriceLook.h"

#include "engine/ui/Button.h"

void PriceLook::Show(engine::Button* button, bool affordable, Unaffordable answer) {
  if (!button) return;
  // Both branches write both flags, so no state is left over from an earlier call. An unaffordable
  // price gives not interactable and not dimmed for Refuse, but interactable and dimmed for
  // Explain.
  if (answer == Unaffordable::Refuse) {
    button->SetInteractable(affordable);
    button->SetDimmed(false);
  } else {
    button->SetInteractable(true);
    button->SetDimmed(!affordable);
  }
}

bool PriceLook::CannotAfford(const engine::Button& button) { return button.Dimmed() || !button.Interactable(); }
