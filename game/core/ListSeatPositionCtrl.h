#pragma once
// Every seat of the restaurant, in tree order, and the rule that picks one: the first free seat.
#include <vector>

#include "engine/core/Handle.h"
#include "game/base/BaseBehaviour.h"
#include "game/core/SeatPositionCtrl.h"

class ListSeatPositionCtrl : public BaseBehaviour {
  ENGINE_REFLECT(ListSeatPositionCtrl)

 public:
  // LoadListSeat(true).
  void LoadComponents() override;
  // With `reset` and a list that already has seats: nothing. Otherwise the list becomes every
  // SeatPositionCtrl among the active descendants (this object included), in tree order, and each
  // seat's tip place is looked up (SeatPositionCtrl::LoadTipPosition).
  void LoadListSeat(bool reset);
  // The first seat of the list whose status is FREE; nullptr when all are in use. The status is not
  // changed here: the customer who takes the seat sets it.
  SeatPositionCtrl* GetSeat() const;

  const std::vector<engine::Ref<SeatPositionCtrl>>& ListSeat() const { return listSeat; }

 private:
  std::vector<engine::Ref<SeatPositionCtrl>> listSeat;
};
