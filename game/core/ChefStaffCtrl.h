#pragma once
// Chef of a two-kind restaurant: cooks and puts the dish on a food counter. The counter is reserved
// when the chef is sent to the machine, before it walks.
#include "engine/core/Handle.h"
#include "game/core/BaseStaff.h"

class ChefStaffCtrl : public BaseStaff {
  ENGINE_REFLECT(ChefStaffCtrl)

 public:
  FoodPositionCtrl* FoodPosition() const { return foodPosition.Get(); }

  void OnDeactivated() override;
  void Cooking(PositionCooking* positionCooking, std::shared_ptr<::Order> order, DishCtrl* dishCtrl,
               FoodPositionCtrl* foodPositionCtrl) override;
  void Free() override;
  void CookingDone(DishCtrl* dishCtrl) override;
  void DishUp() override;

 private:
  void ArriveAtCounter();

  engine::Ref<FoodPositionCtrl> foodPosition;
};
