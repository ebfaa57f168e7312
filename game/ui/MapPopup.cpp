/*
 * Sets up the map each time it is activated, from the saved progress: first the city's page, then
 * the shop entry, then the journey panel. Nothing is remembered between showings.
 */
#include "game/ui/MapPopup.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "game/data/Prefs.h"
#include "game/economy/RenovationProgress.h"

ENGINE_REGISTER_COMPONENT(MapPopup, BasePopup) {
  t.Field("shopButton", &MapPopup::shopButton)
      .Field("cityMaps", &MapPopup::cityMaps)
      .Field("nextCityPanel", &MapPopup::nextCityPanel)
      .Field("nextCityText", &MapPopup::nextCityText);
}

void MapPopup::LoadComponents() {
  BasePopup::LoadComponents();
  if (!shopButton) shopButton = FindChildByName("ShopButton");
  if (!nextCityPanel) nextCityPanel = FindChildByName("NextCityPanel");
  if (!nextCityText)
    if (engine::SceneObject* o = FindChildByName("NextCityText")) nextCityText = o->GetComponent<engine::Text>();
}

void MapPopup::OnActivated() {
  BasePopup::OnActivated();
  const int city = Prefs::City();
  if (!cityMaps.empty()) {
    // The empty check above keeps size() - 1 from wrapping around. With three pages, city 1 shows
    // page 1, city 5 shows page 2 and a negative city shows page 0.
    const size_t page = std::min(static_cast<size_t>(std::max(city, 0)), cityMaps.size() - 1);
    for (size_t i = 0; i < cityMaps.size(); ++i)
      if (engine::SceneObject* o = cityMaps[i].Get()) o->SetActive(i == page);
  }
  const bool later = city > 0 || (city == 0 && Prefs::Restaurant() > 0);
  if (engine::SceneObject* o = shopButton.Get()) o->SetActive(later);

  // An empty name means there is no journey to offer: the panel is hidden and its text left as it
  // was.
  const std::string next = RenovationProgress::Now().NextCity();
  if (engine::SceneObject* o = nextCityPanel.Get()) o->SetActive(!next.empty());
  if (engine::Text* t = nextCityText.Get(); t && !next.empty())
    t->SetText("This city is finished! Travel on to " + next + " and open its first restaurant.");
}
