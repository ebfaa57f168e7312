/*
 * Carries the authored settings of a restaurant behind plain accessors. The setters store what
 * they are given without checking it, so ranges and non-null pointers are up to the code that
 * fills the asset. Dishes are held by value inside the asset, while the upgrade, sprite and
 * template are links to other objects.
 */
#pragma once
// One restaurant as authored: its menu, staff organisation, upgrades, template, renovation threshold
// and camera range. The asset name is an identity in saved state ("OPEN_RESTAURANT_" + name).
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Reflection.h"
#include "game/data/Dish.h"
#include "game/data/StaffType.h"

namespace engine {
// Declarations are enough here because these types are used through pointers; a file that
// dereferences one must include its header.
class Sprite;
class Template;
}  // namespace engine
class UpgradeSO;

class RestaurantSO : public engine::Asset {
  ENGINE_REFLECT(RestaurantSO)

 public:
  int32_t DishMaxLevel() const { return dishMaxLevel; }
  void SetDishMaxLevel(int32_t v) { dishMaxLevel = v; }
  const std::string& RestaurantName() const { return restaurantName; }
  void SetRestaurantName(std::string v) { restaurantName = std::move(v); }
  ::StaffType StaffType() const { return staffType; }
  void SetStaffType(::StaffType v) { staffType = v; }
  ::UpgradeSO* Upgrade() const { return upgrade; }
  void SetUpgrade(::UpgradeSO* v) { upgrade = v; }
  engine::Sprite* Sprite() const { return sprite; }
  void SetSprite(engine::Sprite* v) { sprite = v; }
  engine::Template* Template() const { return template_; }
  void SetTemplate(engine::Template* v) { template_ = v; }
  double RenovatePrice() const { return renovatePrice; }
  void SetRenovatePrice(double v) { renovatePrice = v; }
  float CamTop() const { return camTop; }
  void SetCamTop(float v) { camTop = v; }
  float CamBot() const { return camBot; }
  void SetCamBot(float v) { camBot = v; }
  const std::vector<Dish>& Dishes() const { return dishes; }
  // Changes made through this reference alter the asset itself, and adding or removing dishes can
  // invalidate references to its elements.
  std::vector<Dish>& Dishes() { return dishes; }

 private:
  int32_t dishMaxLevel = 1;
  std::string restaurantName;
  ::StaffType staffType = ::StaffType::ONE;
  ::UpgradeSO* upgrade = nullptr;
  // The linked objects start as nullptr, so a restaurant with a field left unset must be tested
  // before use.
  engine::Sprite* sprite = nullptr;
  engine::Template* template_ = nullptr;  // "template" in content
  double renovatePrice = 0.0;
  float camTop = 0.0f;
  float camBot = 0.0f;
  std::vector<Dish> dishes;
};
