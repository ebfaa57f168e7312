#pragma once
// Turns the pointer into camera gestures for the world behind the UI: finger down, drag, pinch, tap
// and wheel. Sits on the main camera next to a TouchCamera, which listens to it.
//
// What reaches it: a press that began on the UI (EventSystem::PressStartedOnUI) is ignored from its
// first frame to its release: no finger-down, drag, pinch or tap. The wheel is ignored while the
// pointer is over the UI.
//
// Veto: `SetInputBlocked(fn)` installs a predicate called once every frame, first thing in this
// component's OnFrame, also when no finger is down (so the game can do its own per-frame input
// bookkeeping in it). While it returns true, no gesture starts or continues and nothing is reported;
// a drag or pinch in progress ends with `onGestureCancelled` (the camera stops where it is, without
// momentum), and the press that was blocked stays ignored until it is released. InputBlocked() tells
// the camera of the same object that it must not coast either.
//
// Recognition (distances in reference pixels, i.e. canvas units across a 1080-wide screen):
//   finger down  the primary pointer goes down
//   drag         one finger moved `dragStartDistance` from where it went down; updates every frame
//                it moves; stops on release (or when a second finger turns it into a pinch)
//   pinch        two fingers down; reports the distance between them and the distance at the start
//   tap          released within `tapMaxDuration` seconds (real time), closer than
//                `dragStartDistance` to where it went down, never more than one finger
// Positions are screen pixels.
//
// Content fields (JSON): "dragStartDistance" (default 20), "tapMaxDuration" (default 0.4).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class TouchInputController : public Component {
  ENGINE_REFLECT(TouchInputController)

 public:
  void OnDeactivated() override;
  void OnFrame() override;

  void SetInputBlocked(std::function<bool()> blocked) { inputBlocked_ = std::move(blocked); }
  float DragStartDistance() const { return dragStartDistance; }
  void SetDragStartDistance(float d) { dragStartDistance = d; }
  float TapMaxDuration() const { return tapMaxDuration; }
  void SetTapMaxDuration(float s) { tapMaxDuration = s; }
  bool IsDragging() const { return dragging_; }
  bool IsPinching() const { return pinching_; }
  // What the veto answered in this frame's OnFrame (false without a veto).
  bool InputBlocked() const { return blocked_; }

  UiEvent<Vec2> onFingerDown;              // where
  UiEvent<Vec2> onDragStart;               // where the finger went down
  UiEvent<Vec2, Vec2, Vec2> onDragUpdate;  // drag start, position now, movement since last update
  UiEvent<Vec2> onDragStop;                // where it was released
  UiEvent<float> onPinchStart;             // finger distance (pixels)
  UiEvent<float, float> onPinchUpdate;     // distance now, distance at the start
  UiEvent<> onPinchStop;
  UiEvent<Vec2> onClick;         // a tap, where it was released
  UiEvent<Vec2> onScroll;        // wheel movement (not over the UI)
  UiEvent<> onGestureCancelled;  // a drag or pinch cut off by the veto

 private:
  float ThresholdPixels() const;
  void Cancel();
  void EndGestures();

  float dragStartDistance = 20.0f;
  float tapMaxDuration = 0.4f;

  std::function<bool()> inputBlocked_;
  bool blocked_ = false;
  bool pressActive_ = false;  // the primary press this component follows
  bool ignored_ = false;      // that press belongs to the UI or was vetoed
  bool dragging_ = false;
  bool pinching_ = false;
  bool multiTouch_ = false;  // a second finger took part in this press
  double pressTime_ = 0.0;
  Vec2 pressStart_;
  Vec2 lastPosition_;
  float pinchStartDistance_ = 0.0f;
};

}  // namespace engine
