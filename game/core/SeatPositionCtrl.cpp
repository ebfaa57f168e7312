/*
 * Fills a seat's places by looking objects up by name, touching only references that are still
 * empty, so places set in the content win and a repeated load changes nothing already found.
 */
#include "game/core/SeatPositionCtrl.h"

#include "engine/core/Fields.h"

ENGINE_REGISTER_COMPONENT(SeatPositionCtrl, BaseBehaviour) {
  t.Field("customerPosition", &SeatPositionCtrl::customerPosition)
      .Field("staffPosition", &SeatPositionCtrl::staffPosition)
      .Field("tipPosition", &SeatPositionCtrl::tipPosition)
      .Field("status", &SeatPositionCtrl::status);
}

void SeatPositionCtrl::LoadComponents() {
  if (!customerPosition) customerPosition = FindChildByName("CustomerPosition");
  if (!staffPosition) staffPosition = FindChildByName("StaffPosition");
  LoadTipPosition();
}

void SeatPositionCtrl::LoadTipPosition() {
  if (tipPosition) return;
  const engine::SceneObject* table = Object()->Parent();
  // A seat without a parent object simply keeps an empty tip place.
  if (table) tipPosition = table->FindDirectChild("TipPosition");
}
