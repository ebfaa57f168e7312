#pragma once
// The map (MAP): the restaurants of the current city (RestaurantItemCtrl below it) and a shop entry,
// shown exactly when the player is past the first restaurant of the first city (as on the home
// overlay). With `cityMaps` authored (one page per city, in city order, each with its own list),
// every showing shows the page of the saved city (the last page past the end) and hides the others,
// before the pages' lists bind.
#include <vector>

#include "engine/core/Handle.h"
#include "game/ui/BasePopup.h"

class MapPopup : public BasePopup {
  ENGINE_REFLECT(MapPopup)

 public:
  PopupName GetName() const override { return PopupName::MAP; }
  // `shopButton`: the descendant "ShopButton" when the content left it empty.
  void LoadComponents() override;
  void OnActivated() override;

  engine::SceneObject* ShopButton() const { return shopButton.Get(); }
  const std::vector<engine::ObjectRef>& CityMaps() const { return cityMaps; }

 private:
  engine::ObjectRef shopButton;
  std::vector<engine::ObjectRef> cityMaps;
};
