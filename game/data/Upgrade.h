#pragma once
// One one-time gold upgrade of a restaurant. `id` is assigned when the restaurant's upgrades are
// loaded (title followed by the list position) and names the upgrade in saved state; `isUpgrade` is
// whether it was bought. The list keeps each entry's own class (Upgrade or UpgradeDish).
#include <string>

#include "engine/core/Reflection.h"
#include "game/data/DishType.h"
#include "game/data/UpgradeEnum.h"

namespace engine {
class Sprite;
}

class Upgrade {
  ENGINE_REFLECT(Upgrade)

 public:
  virtual ~Upgrade() = default;

  const std::string& Title() const { return title; }
  void SetTitle(std::string v) { title = std::move(v); }
  const std::string& Des() const { return des; }
  void SetDes(std::string v) { des = std::move(v); }
  engine::Sprite* Sprite() const { return sprite; }
  void SetSprite(engine::Sprite* v) { sprite = v; }
  double Price() const { return price; }
  void SetPrice(double v) { price = v; }
  ::UpgradeEnum UpgradeEnum() const { return upgradeEnum; }
  void SetUpgradeEnum(::UpgradeEnum v) { upgradeEnum = v; }
  int32_t Value() const { return value; }
  void SetValue(int32_t v) { value = v; }
  const std::string& Id() const { return id; }
  void SetId(std::string v) { id = std::move(v); }
  bool IsUpgrade() const { return isUpgrade; }
  void SetIsUpgrade(bool v) { isUpgrade = v; }

 private:
  std::string title;
  std::string des;
  engine::Sprite* sprite = nullptr;
  double price = 0.0;
  ::UpgradeEnum upgradeEnum = ::UpgradeEnum::CHEF;
  int32_t value = 0;
  std::string id;
  bool isUpgrade = false;
};

// An upgrade that applies to one dish (MULTI_PROFIT, COOKING_TIME).
class UpgradeDish : public Upgrade {
  ENGINE_REFLECT(UpgradeDish)

 public:
  ::DishType DishType() const { return dishType; }
  void SetDishType(::DishType v) { dishType = v; }

 private:
  ::DishType dishType = ::DishType::Orange_Juice;
};
