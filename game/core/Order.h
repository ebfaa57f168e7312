#pragma once
// The work item of the service: a dish with its picture, the gold it pays, how many are still owed,
// who ordered it and the counter it lies on.
//
// Orders are shared, not copied: the customer's bubble, the dispatcher's queues, the cook and the
// counter list hold the same object (std::shared_ptr<Order>), so a price fixed by the cook or a
// counter set by the chef is seen by everyone holding it, and queues remove an order by identity.
#include <cstdint>

#include "engine/core/Handle.h"
#include "game/data/DishType.h"

namespace engine {
class Sprite;
}
class CustomerCtrl;
class FoodPositionCtrl;

class Order {
 public:
  // A customer's whole order (count 1 or 2), kept and counted down by the customer's bubble.
  Order(::DishType dishType_, engine::Sprite* sprite_, int32_t count_)
      : dishType(dishType_), sprite(sprite_), count(count_) {}
  // One portion of a whole order (count 1): the unit that is cooked and served.
  Order(::DishType dishType_, engine::Sprite* sprite_, engine::Ref<::CustomerCtrl> customerCtrl_)
      : dishType(dishType_), sprite(sprite_), count(1), customerCtrl(customerCtrl_) {}

  ::DishType DishType() const { return dishType; }
  void SetDishType(::DishType v) { dishType = v; }
  engine::Sprite* Sprite() const { return sprite; }
  void SetSprite(engine::Sprite* v) { sprite = v; }
  // 0 until the dish is cooked; then the price the dish had when cooking ended.
  double Price() const { return price; }
  void SetPrice(double v) { price = v; }
  int32_t Count() const { return count; }
  void SetCount(int32_t v) { count = v; }
  // Empty for a whole order built by DishCtrl::GetOrder until the dispatcher sets it, and once the
  // customer is gone.
  engine::Ref<::CustomerCtrl> CustomerCtrl() const { return customerCtrl; }
  void SetCustomerCtrl(engine::Ref<::CustomerCtrl> v) { customerCtrl = v; }
  // Empty until a chef puts the dish on a counter.
  engine::Ref<::FoodPositionCtrl> FoodPositionCtrl() const { return foodPositionCtrl; }
  void SetFoodPositionCtrl(engine::Ref<::FoodPositionCtrl> v) { foodPositionCtrl = v; }

 private:
  ::DishType dishType;
  engine::Sprite* sprite = nullptr;
  double price = 0.0;
  int32_t count = 1;
  engine::Ref<::CustomerCtrl> customerCtrl;
  engine::Ref<::FoodPositionCtrl> foodPositionCtrl;
};
