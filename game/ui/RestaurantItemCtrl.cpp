/*
 * Pairs the map's items with the restaurants of the saved city on each activation, then sets the
 * scroll position. The pairing goes by position in the item list, whereas each item works out its
 * lock state from its sibling index, so the two agree only while the items are siblings in list
 * order with nothing before them.
 */
#include "game/ui/RestaurantItemCtrl.h"

#include "engine/core/Fields.h"
#include "game/data/CitySO.h"
#include "game/data/Prefs.h"
#include "game/ui/RestaurantItem.h"

ENGINE_REGISTER_COMPONENT(RestaurantItemCtrl, BaseBehaviour) {
  t.Field("citySO", &RestaurantItemCtrl::citySO)
      .Field("restaurantItems", &RestaurantItemCtrl::restaurantItems)
      .Field("scrollRect", &RestaurantItemCtrl::scrollRect);
}

// Items are gathered only while the list is empty, so those OnActivated() hides later remain in it
// and can be shown again. An item inactive at the time of the search does not join.
void RestaurantItemCtrl::LoadComponents() {
  BaseBehaviour::LoadComponents();
  if (restaurantItems.empty()) {
    std::vector<RestaurantItem*> items;
    Object()->GetComponentsInChildren<RestaurantItem>(items, false);
    for (RestaurantItem* item : items) restaurantItems.emplace_back(item);
  }
  if (!scrollRect)
    if (engine::SceneObject* o = FindParentByName("Scroll View")) scrollRect = o->GetComponent<engine::ScrollRect>();
}

void RestaurantItemCtrl::OnActivated() {
  BaseBehaviour::OnActivated();
  const int city = Prefs::City();
  for (size_t i = 0; i < restaurantItems.size(); ++i) {
    RestaurantItem* item = restaurantItems[i].Get();
    // An empty reference is skipped but still uses up its index, so the items after it keep their
    // restaurants.
    if (!item) continue;
    // Without city data each item gets null and is hidden. In a city of four restaurants, items 4
    // and 5 are hidden.
    RestaurantSO* restaurant = citySO ? citySO->GetRestaurant(city, static_cast<int>(i)) : nullptr;
    item->Object()->SetActive(restaurant != nullptr);
    if (restaurant) item->BindData(restaurant);
  }
  Scroll();
}

void RestaurantItemCtrl::Scroll() {
  engine::ScrollRect* scroll = scrollRect.Get();
  if (!scroll) return;
  // Only the two ends are used, whatever the city's size: index 2 gives 0, index 3 gives 1.
  scroll->SetNormalizedPosition({0.0f, Prefs::Restaurant() < 3 ? 0.0f : 1.0f});
}
