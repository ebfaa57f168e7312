#pragma once
// A button whose presses count as a locked area (see UILockArea): on start it adds the same
// pointer-down entry to its event trigger, then its click listener.
#include "engine/core/Handle.h"
#include "engine/ui/EventTrigger.h"
#include "game/ui/BaseButton.h"

class BaseLockedAreaButton : public BaseButton {
  ENGINE_REFLECT(BaseLockedAreaButton)

 public:
  void LoadComponents() override;
  void OnFirstUpdate() override;

 private:
  engine::Ref<engine::EventTrigger> eventTrigger;
  bool added_ = false;
};
