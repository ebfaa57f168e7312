#pragma once
// A one-tap button. It takes presses (it is a raycast target itself, image or not), shows press
// feedback, and raises `onClick` when a press that began on it is released over it. A button that is
// not interactable still takes presses, so nothing behind it reacts, but fires nothing.
//
// Feedback (`transition`):
//   Animation  (default) the object's scale eases to `pressedScale` (about 0.92) while it is held
//              with the pointer over it, and back when released or moved off, over `fadeDuration`
//              seconds of real time; a non-interactable button is tinted `disabledColor`. The
//              current state is also announced (`onStateChanged`) for an animation that plays
//              authored normal / pressed / disabled clips.
//   ColorTint  no scaling; tinted `pressedColor` while held, `disabledColor` when not interactable.
//   None       no feedback.
// The tint multiplies the colours of every image and text of the button's subtree. While the button
// scales, it owns its object's local scale (x, y): it remembers the scale at rest and restores it.
//
// Interactable = `interactable` and no CanvasGroup on it or above it says otherwise.
//
// Dimmed: tinted `disabledColor` like a non-interactable button (with the ColorTint and Animation
// transitions) while it still clicks, for a control that answers a press it cannot carry out with a
// reason instead of doing nothing. It changes no state: State() and onStateChanged are as without it.
//
// Content fields (JSON): "interactable" (default true), "transition" ("None", "ColorTint",
// "Animation"), "pressedScale" (0.92), "fadeDuration" (0.08 s), "pressedColor", "disabledColor".
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

ENGINE_ENUM(ButtonTransition, None, ColorTint, Animation)
ENGINE_ENUM(ButtonState, Normal, Pressed, Disabled)

class Button : public PointerHandler {
  ENGINE_REFLECT(Button)

 public:
  void OnDeactivated() override;
  void OnFrame() override;

  bool Handles(EventTriggerType type) const override;
  void OnPointerEvent(EventTriggerType type, const PointerEventData& data) override;

  bool Interactable() const { return interactable; }
  void SetInteractable(bool i) { interactable = i; }
  bool IsInteractable() const;
  bool Dimmed() const { return dimmed_; }
  void SetDimmed(bool d) {
    if (d != dimmed_) SceneObject::LayoutChanged();  // the tint is baked into the canvas's elements
    dimmed_ = d;
  }
  Color DisabledColor() const { return disabledColor; }
  ButtonTransition Transition() const { return transition; }
  void SetTransition(ButtonTransition t) {
    if (t != transition) SceneObject::LayoutChanged();
    transition = t;
  }
  float PressedScale() const { return pressedScale; }

  // The visual state as of this frame, and the factor the press animation applies to the scale now.
  ButtonState State() const { return state_; }
  float ScaleFactor() const { return factor_; }
  // Multiplier of the subtree's colours for the current state (white when there is nothing to show).
  Color Tint() const;

  // Clicks from code (tutorials, tests): fires onClick when interactable; false otherwise.
  bool Click();

  UiEvent<> onClick;
  UiEvent<ButtonState> onStateChanged;

 private:
  ButtonState ComputeState() const;
  void ApplyScale(float factor);
  void RestoreScale();

  bool interactable = true;
  ButtonTransition transition = ButtonTransition::Animation;
  float pressedScale = 0.92f;
  float fadeDuration = 0.08f;
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.55f, 0.55f, 0.55f, 1.0f};

  bool dimmed_ = false;
  bool held_ = false;  // a press began on this button and has not ended
  ButtonState state_ = ButtonState::Normal;
  float factor_ = 1.0f;
  bool scaling_ = false;
  Vec3 restScale_ = Vec3::One();
};

}  // namespace engine
