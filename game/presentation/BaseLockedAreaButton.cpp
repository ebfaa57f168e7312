#include "game/presentation/BaseLockedAreaButton.h"

#include "engine/content/FieldTraits.h"
#include "game/presentation/TouchCameraCtrl.h"

ENGINE_REGISTER_COMPONENT(BaseLockedAreaButton, BaseButton) {
  t.Field("eventTrigger", &BaseLockedAreaButton::eventTrigger);
}

void BaseLockedAreaButton::LoadComponents() {
  BaseButton::LoadComponents();
  if (!eventTrigger) eventTrigger = Object()->GetComponent<engine::EventTrigger>();
}

void BaseLockedAreaButton::OnFirstUpdate() {
  BaseButton::OnFirstUpdate();
  engine::EventTrigger* trigger = eventTrigger.Get();
  if (!trigger || added_) return;
  added_ = true;
  trigger->AddListener(
      engine::EventTriggerType::PointerDown,
      [](const engine::PointerEventData&) { TouchCameraCtrl::LockedAreaAction.Raise(); }, Id());
}
