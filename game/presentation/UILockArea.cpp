#include "game/presentation/UILockArea.h"

#include "engine/content/FieldTraits.h"
#include "game/presentation/TouchCameraCtrl.h"

ENGINE_REGISTER_COMPONENT(UILockArea, BaseBehaviour) { t.Field("eventTrigger", &UILockArea::eventTrigger); }

void UILockArea::LoadComponents() {
  BaseBehaviour::LoadComponents();
  if (!eventTrigger) eventTrigger = Object()->GetComponent<engine::EventTrigger>();
}

void UILockArea::OnFirstUpdate() {
  BaseBehaviour::OnFirstUpdate();
  engine::EventTrigger* trigger = eventTrigger.Get();
  if (!trigger || added_) return;
  added_ = true;
  trigger->AddListener(
      engine::EventTriggerType::PointerDown,
      [](const engine::PointerEventData&) { TouchCameraCtrl::LockedAreaAction.Raise(); }, Id());
}
