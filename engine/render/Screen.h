#pragma once
// The screen the game is shown on: pixel size and the safe area (in pixels, y up from the bottom).
// Set by the host (at start and on every resize or rotation of the window); the headless host uses a
// 1080 × 1920 portrait screen unless told otherwise.
//
// OnSizeChanged(width, height) is raised by Set when the size actually changes, after the new size is
// in place: whatever is fitted to the screen's shape (the main camera's view size, a camera's aspect
// fix) listens to it rather than reading the size once. A host only calls Set; no game code knows
// which window system told it.
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

class Screen {
 public:
  static int Width();
  static int Height();
  // Width ÷ height (1 for a screen of no height).
  static float Aspect();
  static Rect SafeArea();
  static void Set(int width, int height);
  static void SetSafeArea(Rect area);

  static Event<int, int> OnSizeChanged;
};

}  // namespace engine
