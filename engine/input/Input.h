#pragma once
// One pointer model for mouse and touch. The host feeds device events between frames; game and UI
// code read the state during the frame. Positions are screen pixels, y up from the bottom-left.
//
// Per frame: PressedThisFrame / ReleasedThisFrame are true in the frame following the event (the host
// calls BeginFrame before feeding the frame's events). A press and its release within one frame are both
// reported in that frame.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Touch {
  int id = 0;
  Vec2 position;
  Vec2 startPosition;
  bool pressedThisFrame = false;
  bool releasedThisFrame = false;
};

class Input {
 public:
  // The primary pointer (mouse, or the first finger down).
  static bool PointerDown();  // held now
  static bool PressedThisFrame();
  static bool ReleasedThisFrame();
  static Vec2 PointerPosition();
  static Vec2 PressPosition();  // where the current/last press started
  // Fingers currently down (the mouse counts as one while its button is held), and all touches
  // reported this frame including those released in it.
  static int TouchCount();
  static const std::vector<Touch>& Touches();
  // Mouse wheel / trackpad scroll this frame (desktop convenience for dragging the camera).
  static Vec2 ScrollDelta();

  // --- fed by the host -----------------------------------------------------------------------------
  static void BeginFrame();
  static void TouchDown(int id, Vec2 position);
  static void TouchMove(int id, Vec2 position);
  static void TouchUp(int id, Vec2 position);
  static void Scroll(Vec2 delta);
  static void Reset();
};

}  // namespace engine
