#pragma once
// Order taker of a two-kind restaurant: takes orders and carries cooked dishes from the food counters
// to the customers. The counter is freed at the pick-up, not at the hand-over.
#include "game/core/BaseStaff.h"

class OrderStaffCtrl : public BaseStaff {
  ENGINE_REFLECT(OrderStaffCtrl)

 public:
  void TakeDish(std::shared_ptr<::Order> order) override;
  void Free() override;
  void DishUp() override;

 private:
  void ArriveAtCounter();
};
