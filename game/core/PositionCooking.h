#pragma once
// One cooking machine of a dish. USE from the moment a cook is sent to it until cooking is done.
// While a cook works, the machine pulses (scale 1 <-> 1.05) and a progress ring runs over the cook.
#include <functional>

#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "game/base/BaseBehaviour.h"
#include "game/core/Status.h"

class PositionCooking : public BaseBehaviour {
  ENGINE_REFLECT(PositionCooking)

 public:
  // When empty: the machine's first child is where the cook stands.
  void LoadComponents() override;
  // The running pulse is stopped where it stands when the machine goes inactive.
  void OnDeactivated() override;

  // Starts the pulse and a progress ring of `cookingTime` seconds at `staff`'s position. When the ring
  // completes: the pulse stops (not completed), the machine scales back to 1 over 0.3 s, then
  // `onCookingDone` runs, then the cooking-done effect shows at the machine. The status is left to
  // the caller (the cook sets USE before and FREE in `onCookingDone`). Without a ring pool the same
  // steps run after `cookingTime` seconds of game time, so the service never stalls for want of a ring.
  void StartCooking(float cookingTime, const engine::SceneObject* staff, std::function<void()> onCookingDone);

  engine::SceneObject* StaffPosition() const { return staffPosition.Get(); }
  void SetStaffPosition(engine::ObjectRef v) { staffPosition = v; }
  ::Status Status() const { return status; }
  void SetStatus(::Status v) { status = v; }

 private:
  void CookingDone();

  engine::ObjectRef staffPosition;
  ::Status status = ::Status::FREE;
  engine::TweenHandle tweener;  // the running scale tween (pulse, or the return to 1)
  // Kept here so the ring's callback captures only a handle (no allocation per cooking).
  std::function<void()> onCookingDone;
};
