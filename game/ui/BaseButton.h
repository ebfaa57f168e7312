#pragma once
// Base of every one-tap button of the game. `button` is the UI button on the same object (taken on
// creation when the content left it empty; such a button plays its authored normal / pressed /
// disabled animation). From the first frame on, every click plays the click sound and then calls
// OnClick() — also when OnClick() then disables the button. A press does not vibrate (what it pays
// may: VibrationUtils).
//
// One tap, one action: a press is taken only while the button is free (AcceptsPress()). It is not
// free inside a popup that is hiding (its hide clip plays for a moment after a claim or a close, and
// the second tap of a double tap lands there), nor while a flow this button started is running
// (BeginFlow() to EndFlow(): a rewarded ad on its way, its reward not yet paid). A press that is
// not taken plays no sound and calls nothing.
//
// Hooks: subclasses that override LoadComponents call BaseButton::LoadComponents() first; a subclass
// that overrides OnFirstUpdate calls AddOnClickEvent() itself (adding the listener twice is a no-op).
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/base/BaseBehaviour.h"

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

  // True when a press now would reach OnClick(): no flow of this button is running and the popup
  // the button sits in (the nearest ancestor with a BasePopup) is not hiding.
  bool AcceptsPress() const;
  // A flow started by a press: further presses are ignored until it ends.
  void BeginFlow() { flowRunning_ = true; }
  void EndFlow() { flowRunning_ = false; }
  bool IsFlowRunning() const { return flowRunning_; }

 protected:
  engine::Ref<engine::Button> button;

 private:
  engine::Connection clickConnection_;
  bool flowRunning_ = false;
};
