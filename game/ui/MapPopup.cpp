#include "game/ui/MapPopup.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "game/data/Prefs.h"

ENGINE_REGISTER_COMPONENT(MapPopup, BasePopup) {
  t.Field("shopButton", &MapPopup::shopButton).Field("cityMaps", &MapPopup::cityMaps);
}

void MapPopup::LoadComponents() {
  BasePopup::LoadComponents();
  if (!shopButton) shopButton = FindChildByName("ShopButton");
}

void MapPopup::OnActivated() {
  BasePopup::OnActivated();
  const int city = Prefs::City();
  if (!cityMaps.empty()) {
    const size_t page = std::min(static_cast<size_t>(std::max(city, 0)), cityMaps.size() - 1);
    for (size_t i = 0; i < cityMaps.size(); ++i)
      if (engine::SceneObject* o = cityMaps[i].Get()) o->SetActive(i == page);
  }
  const bool later = city > 0 || (city == 0 && Prefs::Restaurant() > 0);
  if (engine::SceneObject* o = shopButton.Get()) o->SetActive(later);
}
