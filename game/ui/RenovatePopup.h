#pragma once
// The renovation screen (RENOVATE): the current restaurant beside the next one of the city, with the
// next one's price and the button that starts the renovation. In the last restaurant of a city it
// shows "Coming soon" and no button. Refreshed on every showing; the button is interactable exactly
// while UpgradeCtrl reports canRenovate, re-read on every gold change while shown.
#include "engine/core/Handle.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/ui/Button.h"
#include "game/ui/BasePopup.h"

class CitySO;

class RenovatePopup : public BasePopup {
  ENGINE_REFLECT(RenovatePopup)

 public:
  PopupName GetName() const override { return PopupName::RENOVATE; }
  // Fills what the content left empty: "RestaurantBeforeNameText", "RestaurantAfterNameText",
  // "PriceText", "BeforeImage", "AfterImage", "ComingSoonImage", "UpgradeButton".
  void LoadComponents() override;
  // UpdateUI(), then follows GoldCtrl::OnGoldChanged while active.
  void OnActivated() override;

  void UpdateUI();
  void GoldChangedHandle(double gold);

  ::CitySO* CitySO() const { return citySO; }
  engine::Text* BeforeNameText() const { return beforeNameText.Get(); }
  engine::Text* AfterNameText() const { return afterNameText.Get(); }
  engine::Text* PriceText() const { return priceText.Get(); }
  engine::Image* BeforeImage() const { return beforeImage.Get(); }
  engine::Image* AfterImage() const { return afterImage.Get(); }
  engine::SceneObject* ComingSoonImage() const { return comingSoonImage.Get(); }
  engine::Button* UpgradeButton() const { return upgradeButton.Get(); }

 private:
  void UpdateButton();

  engine::Ref<engine::Text> beforeNameText;
  engine::Ref<engine::Text> afterNameText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Image> beforeImage;
  engine::Ref<engine::Image> afterImage;
  engine::ObjectRef comingSoonImage;
  engine::Ref<engine::Button> upgradeButton;
  ::CitySO* citySO = nullptr;
};
