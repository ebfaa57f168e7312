/*
 * Passes a one-kind staff member's events to the restaurant, which chooses the next job; with no
 * restaurant the event ends here.
 */
#include "game/core/StaffCtrl.h"

#include "engine/core/Fields.h"
#include "game/core/RestaurantCtrl.h"

ENGINE_REGISTER_COMPONENT(StaffCtrl, BaseStaff) {}

void StaffCtrl::Free() {
  BaseStaff::Free();
  if (RestaurantCtrl* restaurant = RestaurantCtrl::Instance()) restaurant->AddStaffFree(this);
}

void StaffCtrl::CookingDone(DishCtrl*) {
  // The dish is ignored because Cooking matches all waiting portions again.
  if (RestaurantCtrl* restaurant = RestaurantCtrl::Instance()) restaurant->Cooking();
}

void StaffCtrl::DishUp() {
  status = StaffStatus::DISH_UP;
  WalkToCustomerWithDish();
}
