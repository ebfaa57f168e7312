#include "game/ui/RenovatePopup.h"

#include "engine/core/Fields.h"
#include "game/data/CitySO.h"
#include "game/data/NumberFormat.h"
#include "game/data/Prefs.h"
#include "game/data/RestaurantSO.h"
#include "game/economy/GoldCtrl.h"
#include "game/economy/UpgradeCtrl.h"

ENGINE_REGISTER_COMPONENT(RenovatePopup, BasePopup) {
  t.Field("beforeNameText", &RenovatePopup::beforeNameText)
      .Field("afterNameText", &RenovatePopup::afterNameText)
      .Field("priceText", &RenovatePopup::priceText)
      .Field("beforeImage", &RenovatePopup::beforeImage)
      .Field("afterImage", &RenovatePopup::afterImage)
      .Field("comingSoonImage", &RenovatePopup::comingSoonImage)
      .Field("upgradeButton", &RenovatePopup::upgradeButton)
      .Field("citySO", &RenovatePopup::citySO);
}

namespace {

template <class T>
T* ComponentOf(engine::SceneObject* o) {
  return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

void RenovatePopup::LoadComponents() {
  BasePopup::LoadComponents();
  if (!beforeNameText) beforeNameText = ComponentOf<engine::Text>(FindChildByName("RestaurantBeforeNameText"));
  if (!afterNameText) afterNameText = ComponentOf<engine::Text>(FindChildByName("RestaurantAfterNameText"));
  if (!priceText) priceText = ComponentOf<engine::Text>(FindChildByName("PriceText"));
  if (!beforeImage) beforeImage = ComponentOf<engine::Image>(FindChildByName("BeforeImage"));
  if (!afterImage) afterImage = ComponentOf<engine::Image>(FindChildByName("AfterImage"));
  if (!comingSoonImage) comingSoonImage = FindChildByName("ComingSoonImage");
  if (!upgradeButton) upgradeButton = ComponentOf<engine::Button>(FindChildByName("UpgradeButton"));
}

void RenovatePopup::OnActivated() {
  BasePopup::OnActivated();
  UpdateUI();
  Listen(GoldCtrl::OnGoldChanged, [this](double gold) { GoldChangedHandle(gold); });
}

void RenovatePopup::UpdateButton() {
  const UpgradeCtrl* upgrades = UpgradeCtrl::Instance();
  if (engine::Button* button = upgradeButton.Get()) button->SetInteractable(upgrades && upgrades->CanRenovate());
}

void RenovatePopup::UpdateUI() {
  UpdateButton();
  const int city = Prefs::City();
  const int index = Prefs::Restaurant();
  const RestaurantSO* current = citySO ? citySO->GetRestaurant(city, index) : nullptr;
  const RestaurantSO* next = citySO ? citySO->GetRestaurant(city, index + 1) : nullptr;

  if (current) {
    if (engine::Text* t = beforeNameText.Get()) t->SetText(current->RestaurantName());
    if (engine::Image* i = beforeImage.Get()) i->SetSprite(current->Sprite());
  }
  engine::Image* after = afterImage.Get();
  engine::SceneObject* buttonObject = upgradeButton ? upgradeButton->Object() : nullptr;
  if (next) {
    if (after) after->Object()->SetActive(true);
    if (engine::SceneObject* o = comingSoonImage.Get()) o->SetActive(false);
    if (engine::Text* t = afterNameText.Get()) t->SetText(next->RestaurantName());
    if (after) after->SetSprite(next->Sprite());
    if (engine::Text* t = priceText.Get()) t->SetText(NumberFormat::Format(next->RenovatePrice()));
    if (buttonObject) buttonObject->SetActive(true);
  } else {
    if (after) after->Object()->SetActive(false);
    if (engine::SceneObject* o = comingSoonImage.Get()) o->SetActive(true);
    if (engine::Text* t = afterNameText.Get()) t->SetText("Coming soon");
    if (buttonObject) buttonObject->SetActive(false);
  }
}

void RenovatePopup::GoldChangedHandle(double) { UpdateButton(); }
