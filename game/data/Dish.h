/*
 * Holds the authored values of a single menu entry, filled through reflection or the setters and
 * read through the getters. Nothing is validated here; the content check tests cooking time and
 * repeated kinds over the whole menu.
 */
#pragma once
// One dish of a restaurant's menu, as authored: its kind, prices at level 0, cooking time and pictures.
#include <string>

#include "engine/core/Reflection.h"
#include "game/data/DishType.h"

namespace engine {
class Sprite;
}

class Dish {
  ENGINE_REFLECT(Dish)

 public:
  ::DishType DishType() const { return dishType; }
  // The leading :: is needed because the getter DishType hides the enum of that name inside the
  // class.
  void SetDishType(::DishType v) { dishType = v; }
  const std::string& DishName() const { return dishName; }
  void SetDishName(std::string v) { dishName = std::move(v); }
  double UnlockPrice() const { return unlockPrice; }
  void SetUnlockPrice(double v) { unlockPrice = v; }
  float CookingTime() const { return cookingTime; }
  void SetCookingTime(float v) { cookingTime = v; }
  double Price() const { return price; }
  void SetPrice(double v) { price = v; }
  double UpgradePrice() const { return upgradePrice; }
  void SetUpgradePrice(double v) { upgradePrice = v; }
  engine::Sprite* DishSprite() const { return dishSprite; }
  void SetDishSprite(engine::Sprite* v) { dishSprite = v; }
  engine::Sprite* MachineSprite() const { return machineSprite; }
  void SetMachineSprite(engine::Sprite* v) { machineSprite = v; }

 private:
  ::DishType dishType = ::DishType::Orange_Juice;
  std::string dishName;
  double unlockPrice = 0.0;
  // Starts above 0, so a dish that sets no cooking time still passes the content check.
  float cookingTime = 1.0f;
  double price = 0.0;
  double upgradePrice = 0.0;
  // Not owned: the class deletes neither sprite, and both may be null.
  engine::Sprite* dishSprite = nullptr;
  engine::Sprite* machineSprite = nullptr;
};
