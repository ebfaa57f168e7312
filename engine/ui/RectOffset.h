#pragma once
// Inner margins of a layout group, canvas units. JSON: { "left": 0, "right": 0, "top": 0, "bottom": 0 }.
#include "engine/core/Reflection.h"

namespace engine {

struct RectOffset {
  ENGINE_REFLECT(RectOffset)

  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;

  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
};

}  // namespace engine
