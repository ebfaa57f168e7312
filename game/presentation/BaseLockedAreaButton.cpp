/*
 * Finds the event trigger on its own object while loading, then on the first update hands it to
 * UILockArea with the added_ flag and this component's id.
 */
#include "game/presentation/BaseLockedAreaButton.h"

#include "engine/core/Fields.h"
#include "game/presentation/UILockArea.h"

ENGINE_REGISTER_COMPONENT(BaseLockedAreaButton, BaseButton) {
  t.Field("eventTrigger", &BaseLockedAreaButton::eventTrigger);
}

void BaseLockedAreaButton::LoadComponents() {
  BaseButton::LoadComponents();
  if (!eventTrigger) eventTrigger = Object()->GetComponent<engine::EventTrigger>();
}

void BaseLockedAreaButton::OnFirstUpdate() {
  BaseButton::OnFirstUpdate();
  UILockArea::AddLockedAreaEntry(eventTrigger.Get(), added_, Id());
}
