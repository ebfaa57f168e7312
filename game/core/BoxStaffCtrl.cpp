/*
 * Unpacks the box by passing its stored staff kind and rest place to the restaurant; without a
 * restaurant nothing happens.
 */
#include "game/core/BoxStaffCtrl.h"

#include "engine/core/Fields.h"
#include "game/core/RestaurantCtrl.h"

ENGINE_REGISTER_COMPONENT(BoxStaffCtrl, BaseBehaviour) {
  t.Field("upgradeEnum", &BoxStaffCtrl::upgradeEnum).Field("position", &BoxStaffCtrl::position);
}

void BoxStaffCtrl::SpawnStaff() {
  if (RestaurantCtrl* restaurant = RestaurantCtrl::Instance())
    restaurant->SpawnStaffByUpgradeEnum(upgradeEnum, position);
}
