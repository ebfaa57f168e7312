#pragma once
// The restaurants of the map. On every activation item i is bound to restaurant i of the current city
// and the list is scrolled: to the bottom end while the saved restaurant index is below 3, else to the
// top end. An item with no restaurant of that index in the city (a city with fewer restaurants than
// the map has items) is hidden rather than shown with another restaurant's state; it is shown again
// on a map with a restaurant for it.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"  // ScrollRect.h needs it complete
#include "engine/ui/ScrollRect.h"
#include "game/base/BaseBehaviour.h"

class CitySO;
class RestaurantItem;

class RestaurantItemCtrl : public BaseBehaviour {
  ENGINE_REFLECT(RestaurantItemCtrl)

 public:
  // `restaurantItems`: every active RestaurantItem below this object, in hierarchy order;
  // `scrollRect`: the ScrollRect of the nearest ancestor named "Scroll View".
  void LoadComponents() override;
  void OnActivated() override;
  void Scroll();

  ::CitySO* CitySO() const { return citySO; }
  const std::vector<engine::Ref<RestaurantItem>>& RestaurantItems() const { return restaurantItems; }
  engine::ScrollRect* GetScrollRect() const { return scrollRect.Get(); }

 private:
  ::CitySO* citySO = nullptr;
  std::vector<engine::Ref<RestaurantItem>> restaurantItems;
  engine::Ref<engine::ScrollRect> scrollRect;
};
