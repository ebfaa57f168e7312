/*
 * Works out which map tile was tapped from the scene hierarchy, then lets LockedHint word and show
 * the message.
 */
#include "game/ui/LockedRestaurantButton.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "game/data/Prefs.h"
#include "game/ui/LockedHint.h"
#include "game/ui/RestaurantItem.h"

ENGINE_REGISTER_COMPONENT(LockedRestaurantButton, BaseButton) {}

namespace {
RestaurantItem* ItemAbove(engine::SceneObject* o) {
  // The search starts at the button's own object and climbs until a RestaurantItem is found or the
  // parents run out.
  for (; o; o = o->Parent())
    if (RestaurantItem* item = o->GetComponent<RestaurantItem>()) return item;
  return nullptr;
}
}  // namespace

void LockedRestaurantButton::OnClick() {
  const RestaurantItem* item = ItemAbove(Object());
  if (!item) return;
  const engine::SceneObject* tile = item->Object();
  // The sibling index serves as the restaurant's place, so the tiles must be in restaurant order
  // with no other object before or between them.
  const int place = tile->SiblingIndex();
  std::string previous;
  // Place 0 has no tile before it, and the check keeps the index from going below zero.
  if (const engine::SceneObject* parent = tile->Parent(); parent && place > 0)
    if (const RestaurantItem* before = parent->Child(static_cast<size_t>(place - 1))->GetComponent<RestaurantItem>())
      previous = before->RestaurantName();
  LockedHint::Show(LockedHint::Restaurant(place, Prefs::Restaurant(), previous));
}
