#pragma once
// A 2D affine map (2×2 linear part plus a translation), used to carry a UI object's local rectangle
// into canvas units and back. Maps p to (a·x + c·y + tx, b·x + d·y + ty).
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

struct Affine2D {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f;
  float tx = 0.0f, ty = 0.0f;

  static constexpr Affine2D Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }

  // this ∘ (translate(t) · rotate(degrees) · scale(s)): the map of a child placed at `t` in this space.
  Affine2D Then(Vec2 t, float degrees, Vec2 s) const {
    float ca = 1.0f, sa = 0.0f;
    if (degrees != 0.0f) {
      const float r = degrees * 3.14159265358979f / 180.0f;
      ca = std::cos(r);
      sa = std::sin(r);
    }
    // Child linear part L = R · S.
    const float la = ca * s.x, lb = sa * s.x, lc = -sa * s.y, ld = ca * s.y;
    Affine2D out;
    out.a = a * la + c * lb;
    out.b = b * la + d * lb;
    out.c = a * lc + c * ld;
    out.d = b * lc + d * ld;
    const Vec2 o = Apply(t);
    out.tx = o.x;
    out.ty = o.y;
    return out;
  }

  constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  constexpr Vec2 ApplyLinear(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

  constexpr float Determinant() const { return a * d - b * c; }
  // False (and `out` untouched) when the map squashes everything onto a line, e.g. a zero scale.
  bool InverseApply(Vec2 p, Vec2& out) const {
    const float det = Determinant();
    if (std::abs(det) < 1e-12f) return false;
    const float x = p.x - tx, y = p.y - ty;
    out = {(d * x - c * y) / det, (-b * x + a * y) / det};
    return true;
  }
  bool InverseApplyLinear(Vec2 v, Vec2& out) const {
    const float det = Determinant();
    if (std::abs(det) < 1e-12f) return false;
    out = {(d * v.x - c * v.y) / det, (-b * v.x + a * v.y) / det};
    return true;
  }

  // Lengths of the mapped unit axes: the visible scale along x and y.
  float ScaleX() const { return std::sqrt(a * a + b * b); }
  float ScaleY() const { return std::sqrt(c * c + d * d); }
  // Rotation of the mapped x axis, degrees.
  float RotationDegrees() const { return std::atan2(b, a) * 180.0f / 3.14159265358979f; }

  // Axis-aligned bounds of a mapped rectangle.
  Rect Bounds(const Rect& r) const {
    const Vec2 p0 = Apply({r.x, r.y});
    const Vec2 p1 = Apply({r.x + r.width, r.y});
    const Vec2 p2 = Apply({r.x, r.y + r.height});
    const Vec2 p3 = Apply({r.x + r.width, r.y + r.height});
    const float minX = std::fmin(std::fmin(p0.x, p1.x), std::fmin(p2.x, p3.x));
    const float maxX = std::fmax(std::fmax(p0.x, p1.x), std::fmax(p2.x, p3.x));
    const float minY = std::fmin(std::fmin(p0.y, p1.y), std::fmin(p2.y, p3.y));
    const float maxY = std::fmax(std::fmax(p0.y, p1.y), std::fmax(p2.y, p3.y));
    return {minX, minY, maxX - minX, maxY - minY};
  }
};

// Overlap of two rectangles; an empty rectangle (zero size) where they do not meet.
inline Rect IntersectRects(const Rect& p, const Rect& q) {
  const float x0 = std::fmax(p.x, q.x), y0 = std::fmax(p.y, q.y);
  const float x1 = std::fmin(p.x + p.width, q.x + q.width), y1 = std::fmin(p.y + p.height, q.y + q.height);
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0.0f, 0.0f};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
