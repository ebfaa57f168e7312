#pragma once
// A UI panel whose presses must not reach the restaurant nor dismiss an open dish panel: when it
// starts it adds a pointer-down entry to its event trigger (`eventTrigger`, the one on the same object
// when the content left it empty) that raises TouchCameraCtrl::LockedAreaAction. The object needs a
// raycast target to be pressed.
#include "engine/core/Handle.h"
#include "engine/ui/EventTrigger.h"
#include "game/base/BaseBehaviour.h"

class UILockArea : public BaseBehaviour {
  ENGINE_REFLECT(UILockArea)

 public:
  void LoadComponents() override;
  void OnFirstUpdate() override;

  // The entry both kinds of locked area add when they start (BaseLockedAreaButton too): a pointer-down
  // listener on `trigger` owned by `owner` (it goes with it), added once per `added` flag; nothing
  // without a trigger.
  static void AddLockedAreaEntry(engine::EventTrigger* trigger, bool& added, engine::HandleId owner);

 private:
  engine::Ref<engine::EventTrigger> eventTrigger;
  bool added_ = false;
};
