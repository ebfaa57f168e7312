/*
 * Turns a fill method and an amount into the outline of the visible part, ordered so that a fan
 * from the first point covers it. Build pushes the vertices, asking RimPoint where a radial sweep
 * ends on the square's edge, and Area adds up the same fan's triangles.
 */
#include "engine/render/FillShape.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

void Push(FillPolygon& p, Vec2 v) { p.points[static_cast<size_t>(p.count++)] = v; }

// Where the ray from the centre at `degrees` clockwise from up leaves the unit square.
Vec2 RimPoint(float degrees) {
  const float r = degrees * 3.14159265358979323846f / 180.0f;
  const float dx = std::sin(r), dy = std::cos(r);
  // Stretches the longer component to exactly 0.5, the distance from centre to edge: 90 degrees
  // gives t = 0.5 and the point (1, 0.5).
  const float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
  return {std::clamp(0.5f + dx * t, 0.0f, 1.0f), std::clamp(0.5f + dy * t, 0.0f, 1.0f)};
}

}  // namespace

FillPolygon FillShape::Build(FillMethod method, float amount) {
  FillPolygon p;
  // NaN would pass through clamp unchanged, so it counts as empty.
  const float a = std::clamp(std::isnan(amount) ? 0.0f : amount, 0.0f, 1.0f);
  if (method != FillMethod::None && a <= 0.0f) return p;
  switch (method) {
    case FillMethod::None: Push(p, {0, 0}), Push(p, {1, 0}), Push(p, {1, 1}), Push(p, {0, 1}); break;
    case FillMethod::Horizontal: Push(p, {0, 0}), Push(p, {a, 0}), Push(p, {a, 1}), Push(p, {0, 1}); break;
    case FillMethod::Vertical: Push(p, {0, 0}), Push(p, {1, 0}), Push(p, {1, a}), Push(p, {0, a}); break;
    case FillMethod::Radial360: {
      const float end = a * 360.0f;
      Push(p, {0.5f, 0.5f});
      Push(p, {0.5f, 1.0f});
      // Corners in clockwise order; each one the sweep passes is a vertex of the outline.
      constexpr float kCorners[] = {45.0f, 135.0f, 225.0f, 315.0f};
      constexpr Vec2 kCornerPoints[] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
      for (int i = 0; i < 4; ++i)
        if (kCorners[i] < end) Push(p, kCornerPoints[i]);
      // A full turn ends on the exact starting point, free of sine rounding. That makes seven
      // points at most, within the array's eight.
      Push(p, a >= 1.0f ? Vec2{0.5f, 1.0f} : RimPoint(end));
      break;
    }
  }
  return p;
}

float FillShape::Area(const FillPolygon& polygon) {
  float area = 0.0f;
  for (int i = 1; i + 1 < polygon.count; ++i) {
    const Vec2 a = polygon.points[0], b = polygon.points[static_cast<size_t>(i)],
               c = polygon.points[static_cast<size_t>(i + 1)];
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

}  // namespace engine
