/*
 * Sends an order taker to fetch a cooked dish and then to the customer. TakeDish keeps the order
 * and starts the walk; ArriveAtCounter moves the plate onto the holder and calls DishUp, which
 * releases the counter before the walk to the customer. Free hands the idle taker back to
 * RestaurantCtrl.
 */
#include "game/core/OrderStaffCtrl.h"

#include "engine/core/Fields.h"
#include "game/core/RestaurantCtrl.h"

ENGINE_REGISTER_COMPONENT(OrderStaffCtrl, BaseStaff) {}

void OrderStaffCtrl::TakeDish(std::shared_ptr<::Order> dish) {
  order = std::move(dish);
  FoodPositionCtrl* counter = order ? order->FoodPositionCtrl().Get() : nullptr;
  SetTarget(counter ? counter->OrderPosition() : nullptr, [this] { ArriveAtCounter(); });
}

void OrderStaffCtrl::ArriveAtCounter() {
  FoodPositionCtrl* counter = order ? order->FoodPositionCtrl().Get() : nullptr;
  engine::SceneObject* plate = counter ? counter->GetDish() : nullptr;
  engine::SceneObject* holder = dishHolder.Get();
  if (plate && holder) {
    dishWithPrice = plate->GetComponent<DishWithPriceCtrl>();
    plate->SetParent(holder, true);
    plate->SetPosition(holder->Position());
  }
  // Runs even without a plate or holder, so the counter is still released and the walk continues.
  DishUp();
}

void OrderStaffCtrl::Free() {
  BaseStaff::Free();
  if (RestaurantCtrl* restaurant = RestaurantCtrl::Instance()) restaurant->AddOrderStaffFree(this);
}

void OrderStaffCtrl::DishUp() {
  // The counter is free from the pick-up on, so a chef can cook for it while this dish travels.
  if (FoodPositionCtrl* counter = order ? order->FoodPositionCtrl().Get() : nullptr) counter->SetStatus(Status::FREE);
  if (RestaurantCtrl* restaurant = RestaurantCtrl::Instance()) restaurant->Cooking();
  WalkToCustomerWithDish();
}
