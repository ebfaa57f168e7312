#pragma once
// The visible part of a filled image, as a triangle fan in the unit square ((0, 0) = bottom-left,
// (1, 1) = top-right). Triangles are (points[0], points[i], points[i + 1]) for i = 1 .. count - 2.
// Backends map the square onto the destination rectangle and onto the texture.
#include <array>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

struct FillPolygon {
  std::array<Vec2, 8> points;
  int count = 0;  // 0: nothing visible
};

class FillShape {
 public:
  // None draws the whole square; amount is clamped to 0..1. Radial360 sweeps an angle of amount × 360°
  // clockwise from the top, around the centre (so a quarter is the top-right quadrant).
  static FillPolygon Build(FillMethod method, float amount);
  // Area of the fan (for checks).
  static float Area(const FillPolygon& polygon);
};

}  // namespace engine
