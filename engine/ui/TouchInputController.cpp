/*
 * OnFrame follows one press from its first frame to its release and reports through events what it
 * becomes. pressActive_ and ignored_ decide whether the press counts; dragging_, pinching_ and
 * multiTouch_ record its gesture. The steps depend on their order: a new press resets the state,
 * then the veto, ignored presses and two fingers are handled, each returning early, and only what
 * is left is judged as a drag or a tap.
 */
#include "engine/ui/TouchInputController.h"

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

ENGINE_REGISTER_COMPONENT(engine::TouchInputController, void) {
  using engine::TouchInputController;
  t.Field("dragStartDistance", &TouchInputController::dragStartDistance)
      .Field("tapMaxDuration", &TouchInputController::tapMaxDuration);
}

namespace engine {
namespace {

// The first two fingers that are down now.
bool TwoFingers(Vec2& a, Vec2& b) {
  int found = 0;
  for (const Touch& t : Input::Touches()) {
    if (t.releasedThisFrame) continue;
    (found == 0 ? a : b) = t.position;
    if (++found == 2) return true;
  }
  return false;
}

}  // namespace

float TouchInputController::ThresholdPixels() const {
  // Scales with the screen's width: a distance of 20 is 20 pixels at 1080 wide and 10 pixels at
  // 540.
  return dragStartDistance * static_cast<float>(Screen::Width()) / 1080.0f;
}

void TouchInputController::EndGestures() {
  dragging_ = false;
  pinching_ = false;
}

void TouchInputController::Cancel() {
  // Read before EndGestures clears both flags, so listeners hear of a cancellation only when a
  // gesture was running.
  const bool wasMoving = dragging_ || pinching_;
  EndGestures();
  if (wasMoving) onGestureCancelled.Invoke();
}

void TouchInputController::OnDeactivated() {
  blocked_ = false;
  Cancel();
  pressActive_ = false;
}

void TouchInputController::OnFrame() {
  Scene* scene = GetScene();
  const bool blocked = inputBlocked_ ? inputBlocked_() : false;
  blocked_ = blocked;
  EventSystem* ui = scene ? &scene->System<EventSystem>() : nullptr;

  if (Input::PressedThisFrame()) {
    if (pressActive_) Cancel();
    pressActive_ = true;
    ignored_ = ui && ui->PressStartedOnUI();
    multiTouch_ = false;
    pressTime_ = 0.0;
    pressStart_ = lastPosition_ = Input::PressPosition();
    EndGestures();
    if (!ignored_ && !blocked) onFingerDown.Invoke(pressStart_);
  } else if (pressActive_ && scene) {
    pressTime_ += scene->RealDeltaTime();
  }

  if (blocked) {
    Cancel();
    // Lifting the veto while the finger is still down must not revive this press as a drag or tap.
    if (pressActive_) ignored_ = true;
    if (Input::ReleasedThisFrame() || !Input::PointerDown()) pressActive_ = false;
    return;
  }

  if (!Input::ReleasedThisFrame() && !Input::PointerDown()) {
    pressActive_ = false;
    EndGestures();
  }

  if (!pressActive_ || ignored_) {
    if (pressActive_ && Input::ReleasedThisFrame()) pressActive_ = false;
    const Vec2 wheel = Input::ScrollDelta();
    if (wheel != Vec2{} && !(ui && ui->IsPointerOverUI())) onScroll.Invoke(wheel);
    return;
  }

  Vec2 a, b;
  if (TwoFingers(a, b)) {
    multiTouch_ = true;
    const float distance = Vec2::Distance(a, b);
    if (dragging_) {
      dragging_ = false;
      onDragStop.Invoke(lastPosition_);
    }
    if (!pinching_) {
      pinching_ = true;
      pinchStartDistance_ = distance;
      onPinchStart.Invoke(distance);
    } else {
      onPinchUpdate.Invoke(distance, pinchStartDistance_);
    }
    return;
  }
  if (pinching_) {
    // Back to one finger: the pinch ends and a drag may start afresh from here.
    pinching_ = false;
    onPinchStop.Invoke();
    // The remaining finger must cover the full threshold again from here. multiTouch_ stays set,
    // so its release is not taken for a tap.
    pressStart_ = lastPosition_ = Input::PointerPosition();
  }

  const Vec2 position = Input::PointerPosition();
  if (!dragging_ && Vec2::Distance(position, pressStart_) >= ThresholdPixels()) {
    dragging_ = true;
    // Rewound to the press point so that the first update, sent in this same frame, carries the
    // whole distance moved since then.
    lastPosition_ = pressStart_;
    onDragStart.Invoke(pressStart_);
  }
  if (dragging_ && position != lastPosition_) {
    const Vec2 delta = position - lastPosition_;
    lastPosition_ = position;
    onDragUpdate.Invoke(pressStart_, position, delta);
  }

  // Handled after the movement above, so listeners get the final position before the drag's stop.
  if (Input::ReleasedThisFrame()) {
    pressActive_ = false;
    if (dragging_) {
      dragging_ = false;
      onDragStop.Invoke(position);
    } else if (!multiTouch_ && pressTime_ <= tapMaxDuration &&
               Vec2::Distance(position, pressStart_) < ThresholdPixels()) {
      onClick.Invoke(position);
    }
  }
}

}  // namespace engine
