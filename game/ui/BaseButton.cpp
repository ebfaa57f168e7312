/*
 * Connects the UI button's click to OnClick through one listener, which checks AcceptsPress at
 * every press before the sound and the action. LoadComponents must find the button first, as a
 * listener is added only when there is one.
 */
#include "game/ui/BaseButton.h"

#include "engine/content/FieldTraits.h"
#include "game/effects/SoundManager.h"
#include "game/ui/BasePopup.h"

ENGINE_REGISTER_COMPONENT(BaseButton, BaseBehaviour) { t.Field("button", &BaseButton::button); }

void BaseButton::LoadComponents() {
  BaseBehaviour::LoadComponents();
  // A button assigned by content keeps its own transition; only one found here is switched to
  // Animation.
  if (button) return;
  button = Object()->GetComponent<engine::Button>();
  if (engine::Button* b = button.Get()) b->SetTransition(engine::ButtonTransition::Animation);
}

void BaseButton::OnFirstUpdate() {
  BaseBehaviour::OnFirstUpdate();
  AddOnClickEvent();
}

void BaseButton::AddOnClickEvent() {
  engine::Button* b = button.Get();
  if (!b || clickConnection_.Connected()) return;
  clickConnection_ = b->onClick.AddListener(
      [this] {
        if (!AcceptsPress()) return;
        if (SoundManager* sound = SoundManager::Instance()) sound->PlayClick();
        OnClick();
      },
      Id());
}

void BaseButton::SetInteractable(bool interactable) {
  if (engine::Button* b = button.Get()) b->SetInteractable(interactable);
}

bool BaseButton::AcceptsPress() const {
  if (flowRunning_) return false;
  // The nearest popup decides; popups further up are not asked.
  for (const engine::SceneObject* o = Object()->Parent(); o; o = o->Parent())
    if (const BasePopup* popup = o->GetComponent<BasePopup>()) return !popup->IsHiding();
  return true;
}
