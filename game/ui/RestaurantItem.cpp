/*
 * Shows one entry of the map as locked, reached or current, and gives it the restaurant's name and
 * picture. The state comes from comparing the item's place among its siblings with the saved
 * index, while name and picture come from the restaurant that the list hands in. LoadComponents()
 * collects the parts, and BindData() calls it itself when it is reached before creation.
 */
#include "game/ui/RestaurantItem.h"

#include "engine/core/Fields.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"

ENGINE_REGISTER_COMPONENT(RestaurantItem, BaseBehaviour) {
  t.Field("unlockGo", &RestaurantItem::unlockGo)
      .Field("lockGo", &RestaurantItem::lockGo)
      .Field("hereGo", &RestaurantItem::hereGo)
      .Field("nameText", &RestaurantItem::nameText)
      .Field("image", &RestaurantItem::image);
}

// May run twice, first from an early BindData() and again at creation: parts already found are not
// searched for again.
void RestaurantItem::LoadComponents() {
  BaseBehaviour::LoadComponents();
  if (!unlockGo) unlockGo = FindChildByName("Unlock");
  if (!lockGo) lockGo = FindChildByName("Lock");
  if (!hereGo) hereGo = FindChildByName("Here");
  // The list is filled as a whole, so a single label set by the content is enough to skip the
  // search.
  if (nameText.empty()) {
    std::vector<engine::Text*> texts;
    // Inactive labels are left out, so this has to happen before BindData() switches the lock and
    // unlock parts; labels below a part already hidden would be missed.
    Object()->GetComponentsInChildren<engine::Text>(texts, false);
    for (engine::Text* t : texts) nameText.emplace_back(t);
  }
  if (!image)
    if (engine::SceneObject* o = FindChildByName("Thumb")) image = o->GetComponent<engine::Image>();
}

void RestaurantItem::BindData(RestaurantSO* restaurant) {
  // The map's list binds its items on its own activation, which runs before the hooks of the items
  // below it on the map's first showing; take the parts now (content-set ones stay).
  if (!Created()) LoadComponents();
  // Reordering the items, or putting another object before them under the same parent, shifts
  // their state. With a saved index of 2, items 0 to 2 are unlocked, item 2 is also the current
  // one, and item 3 is locked.
  const int k = Object()->SiblingIndex();
  const int reached = Prefs::Restaurant();
  if (engine::SceneObject* o = unlockGo.Get()) o->SetActive(reached >= k);
  if (engine::SceneObject* o = lockGo.Get()) o->SetActive(reached < k);
  if (engine::SceneObject* o = hereGo.Get()) o->SetActive(reached == k);
  // Without a restaurant the lock state above is still updated, but the former name and picture
  // stay.
  if (!restaurant) return;
  restaurantName = restaurant->RestaurantName();
  if (engine::Image* i = image.Get()) i->SetSprite(restaurant->Sprite());
  for (const auto& label : nameText)
    if (engine::Text* t = label.Get()) t->SetText(restaurant->RestaurantName());
}
