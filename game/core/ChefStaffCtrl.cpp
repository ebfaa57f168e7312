/*
 * Adds a food counter to the cooking job: Cooking reserves it, DishUp carries the plate there, and
 * ArriveAtCounter leaves the plate and queues the order in the restaurant's counter list.
 */
#include "game/core/ChefStaffCtrl.h"

#include "engine/core/Fields.h"
#include "game/core/ListFoodPositionCtrl.h"
#include "game/core/RestaurantCtrl.h"

ENGINE_REGISTER_COMPONENT(ChefStaffCtrl, BaseStaff) {}

void ChefStaffCtrl::OnDeactivated() {
  BaseStaff::OnDeactivated();
  foodPosition.Reset();
}

void ChefStaffCtrl::Cooking(PositionCooking* positionCooking, std::shared_ptr<::Order> portion, DishCtrl* dishCtrl,
                            FoodPositionCtrl* foodPositionCtrl) {
  foodPosition = foodPositionCtrl;
  if (foodPositionCtrl) foodPositionCtrl->SetStatus(Status::USE);
  BaseStaff::Cooking(positionCooking, std::move(portion), dishCtrl, foodPositionCtrl);
}

void ChefStaffCtrl::Free() {
  // The base call must come first: it clears the order and sets the walk to the rest place, which
  // would wipe out a job handed over while the chef is being reported free.
  BaseStaff::Free();
  if (RestaurantCtrl* restaurant = RestaurantCtrl::Instance()) restaurant->AddChefStaffFree(this);
}

void ChefStaffCtrl::CookingDone(DishCtrl*) {
  // CookingFinished has already freed the station, so the restaurant can count on it here.
  if (RestaurantCtrl* restaurant = RestaurantCtrl::Instance()) restaurant->Cooking();
}

void ChefStaffCtrl::DishUp() {
  FoodPositionCtrl* counter = foodPosition.Get();
  SetTarget(
      counter ? counter->ChefPosition() : nullptr, [this] { ArriveAtCounter(); },
      [this](engine::Vec2 d) { DirectionWithDish(d); });
  ShowConversation(ConversationType::STAFF);
}

void ChefStaffCtrl::ArriveAtCounter() {
  FoodPositionCtrl* counter = foodPosition.Get();
  if (!counter || !order) {
    ReturnCarriedDish();
    Free();
    return;
  }
  engine::SceneObject* plate = CarriedDish();
  if (engine::SceneObject* holder = counter->DishHolder(); plate && holder) {
    // Once moved, the plate is no longer the chef's carried dish and stays on the counter when the
    // chef leaves.
    plate->SetParent(holder, true);
    plate->SetPosition(holder->Position());
  }
  // The order learns its counter before it is queued, and is queued before Free drops the chef's
  // hold on it.
  order->SetFoodPositionCtrl(counter);
  RestaurantCtrl* restaurant = RestaurantCtrl::Instance();
  if (restaurant && restaurant->ListFoodPositionCtrl()) restaurant->ListFoodPositionCtrl()->AddOrder(order);
  Free();
}
