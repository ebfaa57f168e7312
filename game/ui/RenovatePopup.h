#pragma once
// The renovation screen (RENOVATE): the current restaurant beside the next one of the city, with the
// next one's price and the button that starts the renovation (after the player confirms). In the last
// restaurant of a city it shows "Coming soon" and no button. Refreshed on every showing; the button is
// interactable exactly while UpgradeCtrl reports canRenovate, re-read on every gold change while shown.
//
// Below the two restaurants it says what a move keeps and what starts over (RenovationProgress's
// words) and shows the way there as a checklist, each row green once done: the upgrades bought, the
// dishes at their top level, the gold against the price (refreshed on every gold change). In a city's
// last restaurant the gold row is hidden and the title says where the journey goes on instead (from the
// map, once the restaurant is finished).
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
  // "PriceText", "BeforeImage", "AfterImage", "ComingSoonImage", "UpgradeButton"; the checklist's
  // "KeptText", "ChecklistTitle", "UpgradesLine", "DishesLine", "GoldLine".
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
  engine::Text* KeptText() const { return keptText.Get(); }
  engine::Text* ChecklistTitle() const { return checklistTitle.Get(); }
  engine::Text* UpgradesLine() const { return upgradesLine.Get(); }
  engine::Text* DishesLine() const { return dishesLine.Get(); }
  engine::Text* GoldLine() const { return goldLine.Get(); }

  static constexpr engine::Color kDoneColor{0.20f, 0.52f, 0.16f, 1.0f};
  static constexpr engine::Color kToDoColor{0.42f, 0.24f, 0.13f, 1.0f};

 private:
  void UpdateButton();
  void UpdateChecklist();

  engine::Ref<engine::Text> beforeNameText;
  engine::Ref<engine::Text> afterNameText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Image> beforeImage;
  engine::Ref<engine::Image> afterImage;
  engine::ObjectRef comingSoonImage;
  engine::Ref<engine::Button> upgradeButton;
  engine::Ref<engine::Text> keptText;
  engine::Ref<engine::Text> checklistTitle;
  engine::Ref<engine::Text> upgradesLine;
  engine::Ref<engine::Text> dishesLine;
  engine::Ref<engine::Text> goldLine;
  ::CitySO* citySO = nullptr;
};
