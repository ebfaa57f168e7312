#pragma once
// One food counter (restaurants with separate chefs and order takers): a chef puts a cooked dish down
// on the chef side, an order taker picks it up on the order side. USE from the moment a chef is sent
// to cook for it until the dish has been picked up.
#include "engine/core/Handle.h"
#include "game/base/BaseBehaviour.h"
#include "game/core/Status.h"

class FoodPositionCtrl : public BaseBehaviour {
  ENGINE_REFLECT(FoodPositionCtrl)

 public:
  // Fills what the content left empty: "ChefPosition", "OrderPosition", "DishHolder" (descendants).
  void LoadComponents() override;
  // The dish lying on the counter: the first child of the dish holder; nullptr when there is none.
  engine::SceneObject* GetDish() const;

  engine::SceneObject* ChefPosition() const { return chefPosition.Get(); }
  void SetChefPosition(engine::ObjectRef v) { chefPosition = v; }
  ::Status Status() const { return status; }
  void SetStatus(::Status v) { status = v; }
  engine::SceneObject* DishHolder() const { return dishHolder.Get(); }
  void SetDishHolder(engine::ObjectRef v) { dishHolder = v; }
  engine::SceneObject* OrderPosition() const { return orderPosition.Get(); }
  void SetOrderPosition(engine::ObjectRef v) { orderPosition = v; }

 private:
  engine::ObjectRef chefPosition;
  engine::ObjectRef orderPosition;
  engine::ObjectRef dishHolder;
  ::Status status = ::Status::FREE;
};
