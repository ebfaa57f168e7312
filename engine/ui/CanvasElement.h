#pragma once
// One UI object as the last layout pass of its Canvas saw it, in drawing order (hierarchy pre-order:
// parents before children, later siblings after earlier ones, so later means on top).
//
// The pointers are valid only until the hierarchy changes; the event system turns hits into handles
// before it calls any game code.
#include <cmath>

#include "engine/core/Math.h"
#include "engine/ui/Affine2D.h"

namespace engine {

class RectTransform;

struct CanvasElement {
  RectTransform* rect = nullptr;
  Affine2D matrix;       // local (pivot-relative) → canvas units
  Rect localRect;        // the object's rectangle relative to its pivot
  Rect clip;             // canvas units, when `clipped`
  bool clipped = false;  // inside a RectMask2D (or several: their overlap)
  Color tint;            // multiplies the colours of its images and texts (button state, group alpha)
  bool raycastTarget = false;
  // What drawing needs of the matrix, worked out once per layout pass (see SetMatrix).
  float scaleX = 1.0f, scaleY = 1.0f;
  float rotation = 0.0f;  // degrees; 0 when within 1e-4 of it
  bool mirrored = false;  // a flip plus a rotation, not a half turn

  void SetMatrix(const Affine2D& m) {
    matrix = m;
    scaleX = m.ScaleX();
    scaleY = m.ScaleY();
    mirrored = m.Determinant() < 0.0f;
    const float r = mirrored ? std::atan2(-m.b, -m.a) * 180.0f / 3.14159265358979f : m.RotationDegrees();
    rotation = std::abs(r) < 1e-4f ? 0.0f : r;
  }
};

// True when `p` lies in a clip rectangle; an empty rectangle holds nothing.
inline bool ClipHolds(const CanvasElement& e, Vec2 p) {
  return !e.clipped || (e.clip.width > 0.0f && e.clip.height > 0.0f && e.clip.Contains(p));
}

}  // namespace engine
