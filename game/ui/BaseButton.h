#pragma once
// Base of every one-tap button of the game. `button` is the UI button on the same object (taken on
// creation when the content left it empty; such a button plays its authored normal / pressed /
// disabled animation). From the first frame on, every click plays the click sound and then calls
// OnClick() — also when OnClick() then disables the button. Buttons do not vibrate.
//
// Hooks: subclasses that override LoadComponents call BaseButton::LoadComponents() first; a subclass
// that overrides OnFirstUpdate calls AddOnClickEvent() itself (adding the listener twice is a no-op).
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/core/BaseBehaviour.h"

class BaseButton : public BaseBehaviour {
  ENGINE_REFLECT(BaseButton)

 public:
  void LoadComponents() override;
  void OnFirstUpdate() override;

  // Adds the click listener to `button` (once).
  virtual void AddOnClickEvent();
  // The button's action.
  virtual void OnClick() = 0;

  engine::Button* Button() const { return button.Get(); }
  void SetInteractable(bool interactable);

 protected:
  engine::Ref<engine::Button> button;

 private:
  engine::Connection clickConnection_;
};
