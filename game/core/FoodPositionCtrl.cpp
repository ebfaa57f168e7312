/*
 * Finds a counter's two standing places and its dish holder by child name, keeping any reference
 * that is already set, and takes the holder's first child as the dish lying there.
 */
#include "game/core/FoodPositionCtrl.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(FoodPositionCtrl, BaseBehaviour) {
  t.Field("chefPosition", &FoodPositionCtrl::chefPosition)
      .Field("orderPosition", &FoodPositionCtrl::orderPosition)
      .Field("dishHolder", &FoodPositionCtrl::dishHolder)
      .Field("status", &FoodPositionCtrl::status);
}

void FoodPositionCtrl::LoadComponents() {
  if (!chefPosition) chefPosition = FindChildByName("ChefPosition");
  if (!orderPosition) orderPosition = FindChildByName("OrderPosition");
  if (!dishHolder) dishHolder = FindChildByName("DishHolder");
}

engine::SceneObject* FoodPositionCtrl::GetDish() const {
  const engine::SceneObject* holder = dishHolder.Get();
  return holder ? holder->Child(0) : nullptr;
}
