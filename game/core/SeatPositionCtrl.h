#pragma once
// One seat: where its customer sits, where staff stand to serve it, and the tip place of its table.
// USE from the moment a customer picks the seat until that customer has paid.
#include "engine/core/Handle.h"
#include "game/base/BaseBehaviour.h"
#include "game/core/Status.h"

class SeatPositionCtrl : public BaseBehaviour {
  ENGINE_REFLECT(SeatPositionCtrl)

 public:
  // Fills what the content left empty: "CustomerPosition" and "StaffPosition" among the
  // descendants, then the tip place (LoadTipPosition).
  void LoadComponents() override;
  // When empty: the direct child "TipPosition" of the seat's parent (the table), so every seat of
  // one table piles its tips in one place.
  void LoadTipPosition();

  ::Status Status() const { return status; }
  void SetStatus(::Status v) { status = v; }
  engine::SceneObject* CustomerPosition() const { return customerPosition.Get(); }
  void SetCustomerPosition(engine::ObjectRef v) { customerPosition = v; }
  engine::SceneObject* StaffPosition() const { return staffPosition.Get(); }
  void SetStaffPosition(engine::ObjectRef v) { staffPosition = v; }
  engine::SceneObject* TipPosition() const { return tipPosition.Get(); }
  void SetTipPosition(engine::ObjectRef v) { tipPosition = v; }

 private:
  engine::ObjectRef customerPosition;
  engine::ObjectRef staffPosition;
  engine::ObjectRef tipPosition;
  ::Status status = ::Status::FREE;
};
