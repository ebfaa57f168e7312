/*
 * Builds the hint sentences from plain values and leaves showing them to Show, so the wording does
 * not depend on any popup or button.
 */
#include "game/ui/LockedHint.h"

#include "game/data/NumberFormat.h"
#include "game/effects/ToastSpawner.h"

std::string LockedHint::Dish(double unlockPrice) {
  return "Unlocks for " + NumberFormat::Format(unlockPrice) + " gold";
}

std::string LockedHint::Vault(bool next, double gems) {
  // Tested before the price, which is ignored for a tile that is not next.
  if (!next) return "Unlock the earlier bonuses first";
  if (gems <= 0.0) return "NEW BONUS below unlocks it for free";
  return "NEW BONUS below unlocks it for " + NumberFormat::Format(gems) + " gems";
}

std::string LockedHint::Restaurant(int place, int reached, std::string_view previousName) {
  // With reached 2, place 3 asks for a renovation, while place 5 names the restaurant before it.
  if (place == reached + 1) return "Renovate to move here";
  return "Reach " + std::string(previousName) + " first";
}

void LockedHint::Show(std::string_view message) {
  if (ToastSpawner* toasts = ToastSpawner::Instance()) toasts->ShowToast(message);
}
