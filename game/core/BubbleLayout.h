#pragma once
// Keeps world bubbles from covering one another: a speech bubble that would overlap a bubble already
// placed (an older speech bubble, any order bubble) rises just above it. Pure geometry over the drawn
// rectangles of the bubbles' sprites.
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

class BubbleLayout {
 public:
  // The gap kept between two stacked bubbles, in world units.
  static constexpr float kGap = 0.06f;

  // The smallest rise (>= 0) that leaves `mine` overlapping none of `taken`, `gap` apart vertically.
  static float Lift(engine::Rect mine, const std::vector<engine::Rect>& taken, float gap = kGap);
  // The world rectangle drawn by the first active sprite renderer of `display` or its descendants;
  // false when it draws none.
  static bool DrawnRect(const engine::SceneObject* display, engine::Rect& out) { return RectOf(DrawnBy(display), out); }
  // That renderer (nullptr: none). Which one it is changes only with the scene's lookup version.
  static const engine::SpriteRenderer* DrawnBy(const engine::SceneObject* display);
  // The world rectangle `renderer` draws now; false without a renderer or a sprite.
  static bool RectOf(const engine::SpriteRenderer* renderer, engine::Rect& out);
};
