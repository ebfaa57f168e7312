#pragma once
// The dish info panel ("UIInfoDish"): an unlocked dish's profit, level (shown as level + 1), cooking
// time, star row and progress towards the next star, and the level-up button with its price. The
// camera controller places it over a tapped dish and calls SetDish; every refresh reads the dish live.
//
// While active it follows GoldCtrl::OnGoldChanged (the button), UpgradeCtrl::OnUpgrade (a full
// refresh for COOKING_TIME, MULTI_PROFIT and MULTI_ALL_PROFIT only) and BoostCtrl::OnBoostChanged
// (the profit label only). Activation hides the two badges (one left showing by an interrupted badge
// sequence is cleared there).
//
// The level-up button is interactable exactly when the dish is below its maximum level, its level is
// below the star table's last level − 1, and the gold held covers the next level. A level-up that
// reaches a star level gives one gem (flying from "GemImage"); "X2Profit" shows for 1 s at a
// profit-doubling level, "MachineUnlock" at stored levels 9 and 49.
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "game/ui/BaseUIDish.h"

class DishCtrl;
class StarDishSpawner;
class StarSO;
class Upgrade;
class UpgradeDishButton;

class UIDishInfo : public BaseUIDish {
  ENGINE_REFLECT(UIDishInfo)

 public:
  static constexpr double kBadgeSeconds = 1.0;

  // Unset references: the descendants "PriceText", "ProfitText", "LevelText", "CookingTimeText",
  // "FillProgress", "X2Profit", "MachineUnlock", "EffectPosition", "GemImage", and the first
  // StarDishSpawner and UpgradeDishButton among the panel's children (hidden ones too).
  void LoadComponents() override;
  void OnActivated() override;

  // Stores the dish, refreshes, shows the panel.
  void SetDish(DishCtrl* dish);
  void UpdateUI();
  void UpdateInteractableButton(double gold);
  // The dish is below its maximum level.
  bool CanUpgrade() const;
  // One level-up paid from the wallet; true when the new level earned a star.
  bool Upgrade();
  void CheckBonus();

  void OnGoldChangedHandler(double gold) { UpdateInteractableButton(gold); }
  void UpgradeHandle(const ::Upgrade& upgrade);
  void BoostChangedHandle();

  DishCtrl* Dish() const;
  engine::SceneObject* EffectPosition() const { return effectPosition.Get(); }
  engine::SceneObject* GemImage() const { return gemImage.Get(); }
  engine::SceneObject* ProfitBonus() const { return profitBonus.Get(); }
  engine::SceneObject* MachineBonus() const { return machineBonus.Get(); }
  engine::Text* PriceText() const { return priceText.Get(); }
  engine::Text* UpgradePriceText() const { return upgradePriceText.Get(); }
  engine::Text* LevelText() const { return levelText.Get(); }
  engine::Text* CookingTimeText() const { return cookingTimeText.Get(); }
  engine::Image* Fill() const { return fill.Get(); }
  StarDishSpawner* StarSpawner() const;
  UpgradeDishButton* LevelUpButton() const;
  ::StarSO* StarSO() const { return starSO; }

 private:
  engine::Sequence Badge(engine::ObjectRef badge);
  void UpdatePriceText();

  engine::Ref<engine::Text> upgradePriceText;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> cookingTimeText;
  engine::Ref<StarDishSpawner> starSpawner;
  engine::Ref<UpgradeDishButton> upgradeDishButton;
  engine::Ref<engine::Image> fill;
  ::StarSO* starSO = nullptr;
  engine::ObjectRef profitBonus;
  engine::ObjectRef machineBonus;
  engine::ObjectRef effectPosition;
  engine::ObjectRef gemImage;
  engine::Ref<DishCtrl> dishCtrl;
};
