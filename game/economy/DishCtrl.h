#pragma once
// One dish of the current restaurant's menu: its level, sale price, level-up cost, cooking time, the
// profit multiplier bought for it, its cooking machines and the markers that tell the player an
// unlock or a level-up is affordable.
//
// Levels count from 0 (shown as level + 1); -1 is locked. From the definition's price p0 and cost
// c0, one level-up gives
//   price(n) = round(price(n-1) × 1.0800000429153442) + 1, doubled when n is a star level,
//   cost(n)  = round(cost(n-1) × 1.2000000476837158) + 1,
// with round = nearest whole number, halves to even, computed in double. Reaching levels 9 and 49
// opens the next machine. A saved level is restored by replaying exactly these steps (SetLevel).
//
// While active, it follows GoldCtrl::OnGoldChanged (markers) and UpgradeCtrl::OnUpgrade (profit
// multiplier and cooking time). Neither multiProfit nor the halved cooking time is saved: the upgrade
// controller replays bought upgrades after the restaurant is built.
#include <cstdint>
#include <memory>

#include "engine/core/Handle.h"
#include "game/base/BaseBehaviour.h"
#include "game/core/CookingPositionCtrl.h"
#include "game/core/Order.h"
#include "game/data/Dish.h"
#include "game/data/DishType.h"

namespace engine {
class Sprite;
}
class StarSO;
class Upgrade;

class DishCtrl : public BaseBehaviour {
  ENGINE_REFLECT(DishCtrl)

 public:
  // Fills what the content left empty: the first CookingPositionCtrl among the descendants, and the
  // descendants "Upgrade", "Sprite" and "Unlock". starSO and dishSprite are never looked up.
  void LoadComponents() override;
  void OnActivated() override;

  // LoadComponents(); SetValue(dish); SetSpriteMachine(dish, numberOfMachine, reload).
  void SetDish(const ::Dish& dish, int numberOfMachine, bool reload);
  // Locks the dish (level -1) and copies type, price, cost, unlock price, cooking time and picture
  // from the definition; the "Sprite" object shows the picture. multiProfit is kept.
  void SetValue(const ::Dish& dish);
  // reload false: creates numberOfMachine machine spots; true: re-skins the existing ones.
  void SetSpriteMachine(const ::Dish& dish, int numberOfMachine, bool reload);
  // Restores a saved level: for lv >= 0, Unlock() then Upgrade() lv times (each step saves the
  // level); then CheckUpgrade(gold held). lv -1 leaves the dish locked.
  void SetLevel(int lv);
  // Level 0: hides the unlock marker, shows the dish, opens the first machine, saves the level.
  void Unlock();
  // One level-up, without checking the maximum or taking gold (the dish panel does both). Saves the
  // level; hides the upgrade marker once at the maximum. Returns whether the new level is a star
  // level (its price was doubled).
  bool Upgrade();
  // level >= dishMaxLevel - 1 of the current restaurant's definition (true without a restaurant, so
  // nothing can be levelled up then).
  bool IsMaxLevel() const;
  // The gold one served dish earns now: round(price × multiProfit × boost), in double, where boost
  // is BoostCtrl::GetBoost() (2 without a timed boost, and 2 when there is no boost controller).
  double GetPrice() const;
  // Locked: gold >= unlockPrice; unlocked: gold >= upgradePrice.
  bool CanUnlockOrUpgrade(double gold) const;
  // Markers: when `gold` covers the next cost, the upgrade marker shows unless at the maximum and the
  // unlock marker shows while locked; otherwise both hide. The dish shows exactly when unlocked.
  void CheckUpgrade(double gold);
  void SaveLevel();
  // A new whole order of this dish: its type and picture, a count drawn uniformly from {1, 2}.
  std::shared_ptr<Order> GetOrder() const;
  // A free open machine of this dish, or nullptr.
  PositionCooking* GetPositionCooking() const;
  // An upgrade was bought or replayed: MULTI_ALL_PROFIT multiplies multiProfit by its value;
  // MULTI_PROFIT for this dish multiplies it by its value; COOKING_TIME for this dish halves the
  // cooking time. Other kinds: nothing.
  void UpgradeHandle(const ::Upgrade& upgrade);

  // Level() has no setter of that name: SetLevel(lv) is the restore above.
  int32_t Level() const { return level; }
  double UpgradePrice() const { return upgradePrice; }
  void SetUpgradePrice(double v) { upgradePrice = v; }
  double UnlockPrice() const { return unlockPrice; }
  void SetUnlockPrice(double v) { unlockPrice = v; }
  ::DishType DishType() const { return dishType; }
  void SetDishType(::DishType v) { dishType = v; }
  float CookingTime() const { return cookingTime; }
  void SetCookingTime(float v) { cookingTime = v; }
  engine::Sprite* DishSprite() const { return dishSprite; }
  void SetDishSprite(engine::Sprite* v) { dishSprite = v; }
  engine::SceneObject* Dish() const { return dish.Get(); }
  void SetDish(engine::ObjectRef v) { dish = v; }
  // Reads what a customer pays now (GetPrice); writes the price before upgrades and boosts.
  double Price() const { return GetPrice(); }
  void SetPrice(double v) { price = v; }
  float MultiProfit() const { return multiProfit; }
  ::StarSO* StarSO() const { return starSO; }
  void SetStarSO(::StarSO* v) { starSO = v; }
  ::CookingPositionCtrl* CookingPositionCtrl() const { return cookingPositionCtrl.Get(); }

 private:
  ::DishType dishType = ::DishType::Orange_Juice;
  double price = 0.0;
  double upgradePrice = 0.0;
  double unlockPrice = 0.0;
  float cookingTime = 1.0f;
  engine::Sprite* dishSprite = nullptr;
  int32_t level = -1;
  ::StarSO* starSO = nullptr;
  engine::ObjectRef dish;
  engine::ObjectRef unlock;
  engine::ObjectRef upgrade;
  engine::Ref<::CookingPositionCtrl> cookingPositionCtrl;
  float multiProfit = 1.0f;
};
