#include "game/ui/MapPopup.h"

#include "engine/content/FieldTraits.h"
#include "game/data/Prefs.h"

ENGINE_REGISTER_COMPONENT(MapPopup, BasePopup) { t.Field("shopButton", &MapPopup::shopButton); }

void MapPopup::LoadComponents() {
  BasePopup::LoadComponents();
  if (!shopButton) shopButton = FindChildByName("ShopButton");
}

void MapPopup::OnActivated() {
  BasePopup::OnActivated();
  const int city = Prefs::City();
  const bool later = city > 0 || (city == 0 && Prefs::Restaurant() > 0);
  if (engine::SceneObject* o = shopButton.Get()) o->SetActive(later);
}
