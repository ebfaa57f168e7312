#pragma once
// A scroll view: dragging moves `content` inside `viewport` (this object's own rectangle when none
// is set), vertically and/or horizontally, with inertia after release and elastic or clamped edges.
// Clipping is the viewport's RectMask2D (put one on it). Lengths are canvas units; times are real
// time (the UI keeps moving while the game is paused).
//
// Normalised position, per axis: 0 = the content's bottom (left) edge is at the viewport's bottom
// (left) edge, 1 = its top (right) edge at the viewport's top (right) edge. When the content is not
// larger than the viewport along an axis there is nothing to scroll: reading gives 0 while it sits in
// place, setting puts it back in place by its pivot (a pivot at the top keeps a short list at the
// top). Setting runs the canvas's layout first, so rows added this frame count.
//
// Content fields (JSON):
//   "content", "viewport"   paths of objects with a RectTransform (viewport null: this object)
//   "horizontal", "vertical" bools, default true
//   "movementType"          "Unrestricted", "Elastic" (default: pulled back after release) or "Clamped"
//   "elasticity"            seconds to pull back, default 0.1
//   "inertia"               bool, default true; "decelerationRate" velocity kept per second, 0.135
//   "scrollSensitivity"     wheel multiplier, default 1 (one notch = 60 canvas units)
#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class RectTransform;

ENGINE_ENUM(MovementType, Unrestricted, Elastic, Clamped)

class ScrollRect : public PointerHandler {
  ENGINE_REFLECT(ScrollRect)

 public:
  void OnDeactivated() override;
  void OnFrame() override;
  bool Handles(EventTriggerType type) const override;
  void OnPointerEvent(EventTriggerType type, const PointerEventData& data) override;

  RectTransform* Content() const { return content.Get(); }
  void SetContent(RectTransform* c) { content = c; }
  // The viewport, or this object's own RectTransform.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* v) { viewport = v; }
  bool Horizontal() const { return horizontal; }
  void SetHorizontal(bool h) { horizontal = h; }
  bool Vertical() const { return vertical; }
  void SetVertical(bool v) { vertical = v; }
  MovementType Movement() const { return movementType; }
  void SetMovement(MovementType m) { movementType = m; }
  bool Inertia() const { return inertia; }
  void SetInertia(bool i) { inertia = i; }

  Vec2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vec2 v);
  float HorizontalNormalizedPosition() const { return NormalizedOn(0); }
  float VerticalNormalizedPosition() const { return NormalizedOn(1); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedOn(0, v, true); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedOn(1, v, true); }

  Vec2 Velocity() const { return velocity_; }  // content units per second
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool IsDragging() const { return dragging_; }

 private:
  // Viewport and content bounds in canvas units; the content grown to the viewport's size where it
  // is smaller (placed by its pivot), so that a short list has nothing to scroll.
  bool Bounds(Rect& view, Rect& contentBounds) const;
  // How far content moved by `delta` (canvas units) lies outside the viewport, per enabled axis.
  Vec2 CalculateOffset(Vec2 delta) const;
  // Canvas units per content unit along x and y (the content parent's scale).
  Vec2 ContentScale() const;
  bool ScreenToContentParent(Vec2 screen, Vec2& local) const;
  void SetContentPosition(Vec2 position);
  float NormalizedOn(int axis) const;
  void SetNormalizedOn(int axis, float value, bool relayout);

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  float scrollSensitivity = 1.0f;

  bool dragging_ = false;
  Vec2 velocity_;
  Vec2 pointerStart_;
  Vec2 contentStart_;
  Vec2 previousPosition_;
  bool hasPrevious_ = false;
};

}  // namespace engine
