/*
 * Turns pointer events into clicks and, once per frame, derives the button's visual state and its
 * press feedback. Pointer events only set the held flag or fire the click; OnFrame then combines
 * that flag, the interactable check and the pointer position into a state and announces changes.
 * The same pass moves the scale factor towards its goal, while Tint is computed on demand from the
 * stored state. Deactivation resets the held flag, the scale and the state together.
 */
#include "engine/ui/Button.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(engine::Button, engine::PointerHandler) {
  using engine::Button;
  t.Field("interactable", &Button::interactable)
      .Field("transition", &Button::transition)
      .Field("pressedScale", &Button::pressedScale)
      .Field("fadeDuration", &Button::fadeDuration)
      .Field("pressedColor", &Button::pressedColor)
      .Field("disabledColor", &Button::disabledColor);
}

namespace engine {

bool Button::Handles(EventTriggerType type) const {
  return type == EventTriggerType::PointerDown || type == EventTriggerType::PointerUp ||
         type == EventTriggerType::PointerClick;
}

void Button::OnPointerEvent(EventTriggerType type, const PointerEventData&) {
  switch (type) {
    case EventTriggerType::PointerDown: held_ = true; break;
    case EventTriggerType::PointerUp: held_ = false; break;
    case EventTriggerType::PointerClick: Click(); break;
    default: break;
  }
}

bool Button::Click() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

bool Button::IsInteractable() const {
  if (!interactable) return false;
  // With no blocking group counted, the walk up the parents is skipped.
  if (CanvasGroup::NonInteractableCount() == 0) return true;
  for (const SceneObject* o = Object(); o; o = o->Parent()) {
    const CanvasGroup* group = nullptr;
    if (const RectTransform* rt = RectTransform::Of(o))
      group = rt->Parts().canvasGroup;
    else
      group = o->GetComponent<CanvasGroup>();
    // One blocking group anywhere up the chain is enough; a group nearer the button cannot
    // override it.
    if (group && !group->Interactable()) return false;
  }
  return true;
}

ButtonState Button::ComputeState() const {
  if (!IsInteractable()) return ButtonState::Disabled;
  if (held_) {
    Scene* scene = GetScene();
    // The held flag survives the pointer moving off, so the button shows Normal outside and
    // Pressed again when the pointer returns.
    if (scene && scene->System<EventSystem>().IsPointerOver(Object())) return ButtonState::Pressed;
  }
  return ButtonState::Normal;
}

Color Button::Tint() const {
  if (transition == ButtonTransition::None) return Color::White();
  // Tested before the pressed case, so a dimmed button keeps disabledColor while held.
  if (state_ == ButtonState::Disabled || dimmed_) return disabledColor;
  if (state_ == ButtonState::Pressed && transition == ButtonTransition::ColorTint) return pressedColor;
  return Color::White();
}

void Button::OnFrame() {
  const ButtonState next = ComputeState();
  if (next != state_) {
    state_ = next;
    SceneObject::LayoutChanged();  // the tint follows the state
    onStateChanged.Invoke(state_);
  }
  if (transition != ButtonTransition::Animation) {
    if (scaling_) RestoreScale();
    return;
  }
  const float goal = state_ == ButtonState::Pressed ? pressedScale : 1.0f;
  if (factor_ == goal) return;
  const Scene* scene = GetScene();
  const float dt = scene ? static_cast<float>(scene->RealDeltaTime()) : 0.0f;
  const float span = std::abs(1.0f - pressedScale);
  // Without a fade time, the factor jumps to its goal in one frame.
  float nextFactor = goal;
  if (fadeDuration > 0.0f && span > 0.0f) {
    // With the defaults, 0.08 / 0.08 × 0.016 s gives a step of 0.016, so 1 to 0.92 takes about
    // five such frames. A release midway turns back from the current factor.
    const float step = span / fadeDuration * dt;
    nextFactor = factor_ < goal ? std::fmin(goal, factor_ + step) : std::fmax(goal, factor_ - step);
  }
  ApplyScale(nextFactor);
}

void Button::ApplyScale(float factor) {
  SceneObject* o = Object();
  // The rest scale is taken only as scaling begins; reading it on later frames would capture an
  // already shrunken scale.
  if (!scaling_) {
    restScale_ = o->LocalScale();
    scaling_ = true;
  }
  factor_ = factor;
  // Back at 1, the button gives up the scale, and the next press reads a fresh rest scale.
  if (factor_ == 1.0f) {
    RestoreScale();
    return;
  }
  o->SetLocalScale({restScale_.x * factor_, restScale_.y * factor_, restScale_.z});
}

void Button::RestoreScale() {
  // Written only while scaling, so a scale set by other code is not overwritten.
  if (scaling_) Object()->SetLocalScale(restScale_);
  scaling_ = false;
  factor_ = 1.0f;
}

void Button::OnDeactivated() {
  // A button hidden mid-press comes back at rest and unpressed.
  held_ = false;
  RestoreScale();
  // The tint depends on the state, so the layout is marked changed; onStateChanged is not raised
  // for this reset.
  if (state_ != ButtonState::Normal) SceneObject::LayoutChanged();
  state_ = ButtonState::Normal;
}

}  // namespace engine
