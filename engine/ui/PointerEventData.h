#pragma once
// What a pointer event tells its receiver. Positions are screen pixels, y up from the bottom-left.
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

struct PointerEventData {
  Vec2 position;       // where the pointer is now
  Vec2 delta;          // movement since the previous event of this press
  Vec2 pressPosition;  // where the press began
  Vec2 scrollDelta;    // Scroll events: the wheel movement
  bool dragging = false;
  ObjectRef pressObject;    // the UI object hit when the press began
  ObjectRef currentObject;  // the UI object under the pointer now (may be empty)
};

}  // namespace engine
