/*
 * Turns a press on a UI panel into the shared locked-area event, through a static helper that
 * other components can use with their own flag.
 */
#include "game/presentation/UILockArea.h"

#include "engine/core/Fields.h"
#include "game/presentation/TouchCameraCtrl.h"

ENGINE_REGISTER_COMPONENT(UILockArea, BaseBehaviour) { t.Field("eventTrigger", &UILockArea::eventTrigger); }

void UILockArea::LoadComponents() {
  BaseBehaviour::LoadComponents();
  if (!eventTrigger) eventTrigger = Object()->GetComponent<engine::EventTrigger>();
}

void UILockArea::OnFirstUpdate() {
  BaseBehaviour::OnFirstUpdate();
  AddLockedAreaEntry(eventTrigger.Get(), added_, Id());
}

void UILockArea::AddLockedAreaEntry(engine::EventTrigger* trigger, bool& added, engine::HandleId owner) {
  if (!trigger || added) return;
  // Set only once a trigger exists, so a call without one can be repeated later.
  added = true;
  trigger->AddListener(
      engine::EventTriggerType::PointerDown,
      [](const engine::PointerEventData&) { TouchCameraCtrl::LockedAreaAction.Raise(); }, owner);
}
