/*
 * Gathers the restaurant's seats into a list and answers GetSeat by scanning it from the start, so
 * earlier seats are preferred.
 */
#include "game/core/ListSeatPositionCtrl.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(ListSeatPositionCtrl, BaseBehaviour) { t.Field("listSeat", &ListSeatPositionCtrl::listSeat); }

void ListSeatPositionCtrl::LoadComponents() { LoadListSeat(true); }

void ListSeatPositionCtrl::LoadListSeat(bool reset) {
  if (reset && !listSeat.empty()) return;
  std::vector<SeatPositionCtrl*> found;
  Object()->GetComponentsInChildren<SeatPositionCtrl>(found, false);
  listSeat.clear();
  listSeat.reserve(found.size());
  for (SeatPositionCtrl* seat : found) {
    seat->LoadTipPosition();
    listSeat.emplace_back(seat);
  }
}

SeatPositionCtrl* ListSeatPositionCtrl::GetSeat() const {
  for (const auto& ref : listSeat) {
    SeatPositionCtrl* seat = ref.Get();
    // An empty reference is passed over, so a seat that no longer exists does not end the search.
    if (seat && seat->Status() == ::Status::FREE) return seat;
  }
  return nullptr;
}
