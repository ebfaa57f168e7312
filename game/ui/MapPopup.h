#pragma once
// The map (MAP): the restaurants of the current city (RestaurantItemCtrl below it) and a shop entry,
// shown exactly when the player is past the first restaurant of the first city (as on the home
// overlay). With `cityMaps` authored (one page per city, in city order, each with its own list),
// every showing shows the page of the saved city (the last page past the end) and hides the others,
// before the pages' lists bind.
//
// Once the city's last restaurant is finished and another city follows (RenovationProgress::NextCity),
// every showing also shows the journey panel (`nextCityPanel`, its words in `nextCityText`) whose
// TravelButton asks the player (RenovateConfirmPopup) before the move; otherwise the panel is hidden.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Text.h"
#include "game/ui/BasePopup.h"

class MapPopup : public BasePopup {
  ENGINE_REFLECT(MapPopup)

 public:
  PopupName GetName() const override { return PopupName::MAP; }
  // `shopButton`, `nextCityPanel`, `nextCityText`: the descendants "ShopButton", "NextCityPanel" and
  // "NextCityText" when the content left them empty.
  void LoadComponents() override;
  void OnActivated() override;

  engine::SceneObject* ShopButton() const { return shopButton.Get(); }
  engine::SceneObject* NextCityPanel() const { return nextCityPanel.Get(); }
  engine::Text* NextCityText() const { return nextCityText.Get(); }
  const std::vector<engine::ObjectRef>& CityMaps() const { return cityMaps; }

 private:
  engine::ObjectRef shopButton;
  engine::ObjectRef nextCityPanel;
  engine::Ref<engine::Text> nextCityText;
  std::vector<engine::ObjectRef> cityMaps;
};
