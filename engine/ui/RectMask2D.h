#pragma once
// Clips everything below its object to the object's rectangle, for drawing and for hits: a scroll
// view's viewport carries one so rows scrolled out of view are neither drawn nor pressed. Nested masks
// clip to their overlap. The clip is the axis-aligned bounds of the (possibly rotated) rectangle.
// No content fields.
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace engine {

class RectMask2D : public Component {
  ENGINE_REFLECT(RectMask2D)
};

}  // namespace engine
