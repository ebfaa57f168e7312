#pragma once
// The screen the game is shown on: pixel size and the safe area (in pixels, y up from the bottom).
// Set by the host; the headless host uses a 1080 × 1920 portrait screen unless told otherwise.
#include "engine/core/Math.h"

namespace engine {

class Screen {
 public:
  static int Width();
  static int Height();
  static Rect SafeArea();
  static void Set(int width, int height);
  static void SetSafeArea(Rect area);
};

}  // namespace engine
