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
//
// Bulk buying: the panel's amount (x1, x10, up to the next star, as many as affordable; the
// "BuyAmountButton" cycles it, "BuyAmountText" names it) makes the level-up button buy that many
// levels, one Upgrade() after another, so every level pays, rewards and saves exactly as a single
// purchase does; DishBulkBuy prices them. The price label shows what the press takes ("CountText"
// shows "+n" when it buys more than one level); when the gold covers only part of the aim the press
// buys the part it covers; when it covers none, the button takes the cannot-afford look and shows the
// aim's price. The panel's header names the dish ("DishNameText") and shows its picture ("DishImage").
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "game/economy/BuyAmount.h"
#include "game/economy/DishBulkBuy.h"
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
  // The highest stored level this panel lets the dish reach: the dish's top and the star table's last
  // level − 1, the lower of the two (-1 without a dish or star table: nothing to buy).
  int32_t TopLevel() const;
  // What a press of the level-up button buys now, at `gold`, for the panel's amount.
  BulkBuyPlan Plan(double gold) const;
  ::BuyAmount BuyAmount() const { return buyAmount; }
  void SetBuyAmount(::BuyAmount amount);
  // x1 -> x10 -> NEXT★ -> MAX -> x1.
  void NextBuyAmount();
  static const char* BuyAmountLabel(::BuyAmount amount);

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
  engine::Text* CountText() const { return countText.Get(); }
  engine::Text* BuyAmountText() const { return buyAmountText.Get(); }
  engine::Text* DishNameText() const { return dishNameText.Get(); }
  engine::Image* DishImage() const { return dishImage.Get(); }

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
  engine::Ref<engine::Text> countText;
  engine::Ref<engine::Text> buyAmountText;
  engine::Ref<engine::Text> dishNameText;
  engine::Ref<engine::Image> dishImage;
  ::BuyAmount buyAmount = ::BuyAmount::ONE;
};
