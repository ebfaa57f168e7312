#pragma once
// One-kind staff: takes orders, cooks and carries the dish straight to the customer.
#include "game/core/BaseStaff.h"

class StaffCtrl : public BaseStaff {
  ENGINE_REFLECT(StaffCtrl)

 public:
  void Free() override;
  void CookingDone(DishCtrl* dishCtrl) override;
  void DishUp() override;
};
