/*
 * Scrolls by changing the content's anchoredPosition. Pointer events place the content directly;
 * OnFrame measures velocity_ during a drag and uses it to glide or spring after release. Bounds
 * and overshoot are in canvas units, while positions and velocity are in units of the content's
 * parent, so ContentScale has to convert between them. CalculateOffset is the shared edge test:
 * its result is the correction that brings the content back to the edge, applied in full by
 * Clamped and gradually by Elastic.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(engine::ScrollRect, engine::PointerHandler) {
  using engine::ScrollRect;
  t.Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

namespace engine {
namespace {

constexpr float kWheelStep = 60.0f;  // canvas units per wheel notch

float Axis(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxis(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

// How far past the edge a drag shows, for an overshoot of `over`: less and less as it grows.
float RubberDelta(float over, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  // The result keeps the sign of `over` and stays below viewSize: 100 past the edge of a view of
  // 1000 shows as about 52.
  return (1.0f - 1.0f / (std::abs(over) * 0.55f / viewSize + 1.0f)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards `target` (closed form), as used for the elastic pull-back.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps an elasticity of zero from dividing by zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // Polynomial approximation of exp(-x), which keeps the spring stable for long frames.
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // True when the step passed the target: going from 0 to 10, a result of 10.5 is set to 10 and
  // the velocity to zero, so the spring does not swing back.
  if ((target - current > 0.0f) == (out > target)) {
    out = target;
    velocity = dt > 0.0f ? (out - target) / dt : 0.0f;
  }
  return out;
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* v = viewport.Get()) return v;
  return RectTransform::Of(Object());
}

bool ScrollRect::Handles(EventTriggerType type) const {
  switch (type) {
    case EventTriggerType::InitializePotentialDrag:
    case EventTriggerType::BeginDrag:
    case EventTriggerType::Drag:
    case EventTriggerType::EndDrag:
    case EventTriggerType::Scroll: return content.Get() != nullptr;
    default: return false;
  }
}

bool ScrollRect::Bounds(Rect& view, Rect& contentBounds) const {
  const RectTransform* c = content.Get();
  const RectTransform* v = Viewport();
  if (!c || !v) return false;
  // Both rectangles are taken in canvas units, so they compare directly even under different
  // parents.
  view = v->CanvasRect();
  contentBounds = c->CanvasRect();
  const Vec2 pivot = c->Pivot();
  // The pivot decides which side the spare room goes to. On either axis, content of 300 in a view
  // of 500 has an excess of 200: pivot 0 leaves the minimum edge alone, pivot 1 moves it back by
  // 200. A list with its pivot at the top therefore rests at the top.
  if (const float excess = view.width - contentBounds.width; excess > 0.0f) {
    contentBounds.x -= excess * pivot.x;
    contentBounds.width = view.width;
  }
  if (const float excess = view.height - contentBounds.height; excess > 0.0f) {
    contentBounds.y -= excess * pivot.y;
    contentBounds.height = view.height;
  }
  return true;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Rect view, c;
  if (!Bounds(view, c)) return offset;
  // `delta` lets callers test a move before making it; zero tests the present place.
  const float minX = c.x + delta.x, maxX = c.x + c.width + delta.x;
  const float minY = c.y + delta.y, maxY = c.y + c.height + delta.y;
  if (horizontal) {
    // Bounds made the content at least as large as the view, so a gap can open at one end only.
    // With a view 0..500 and content 0..800, a move of 30 leaves a gap on the left and gives -30.
    if (minX > view.x)
      offset.x = view.x - minX;
    else if (maxX < view.x + view.width)
      offset.x = view.x + view.width - maxX;
  }
  if (vertical) {
    if (maxY < view.y + view.height)
      offset.y = view.y + view.height - maxY;
    else if (minY > view.y)
      offset.y = view.y - minY;
  }
  return offset;
}

Vec2 ScrollRect::ContentScale() const {
  const RectTransform* c = content.Get();
  const RectTransform* parent = c ? c->ParentRect() : nullptr;
  if (!parent) return {1.0f, 1.0f};
  const Affine2D m = parent->CanvasMatrix();
  const float sx = m.ScaleX(), sy = m.ScaleY();
  // A collapsed parent counts as scale 1, since callers divide by this.
  return {sx > 1e-6f ? sx : 1.0f, sy > 1e-6f ? sy : 1.0f};
}

bool ScrollRect::ScreenToContentParent(Vec2 screen, Vec2& local) const {
  const RectTransform* c = content.Get();
  const RectTransform* parent = c ? c->ParentRect() : nullptr;
  if (!parent) return false;
  return parent->ScreenToLocal(screen, local);
}

void ScrollRect::SetContentPosition(Vec2 position) {
  RectTransform* c = content.Get();
  if (!c) return;
  const Vec2 current = c->AnchoredPosition();
  // A disabled axis keeps its present coordinate, so callers can compute both axes without
  // checking.
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position != current) c->SetAnchoredPosition(position);
}

void ScrollRect::OnPointerEvent(EventTriggerType type, const PointerEventData& data) {
  RectTransform* c = content.Get();
  if (!c) return;
  switch (type) {
    // Pressing stops a glide at once, before any drag begins.
    case EventTriggerType::InitializePotentialDrag: velocity_ = {}; break;
    case EventTriggerType::BeginDrag:
      // The pointer is kept in the space of the content's parent, which does not move as the
      // content scrolls.
      if (!ScreenToContentParent(data.position, pointerStart_)) return;
      contentStart_ = c->AnchoredPosition();
      dragging_ = true;
      break;
    case EventTriggerType::Drag: {
      if (!dragging_) return;
      Vec2 pointer;
      if (!ScreenToContentParent(data.position, pointer)) return;
      // Measured from the start of the drag and not from the last event, so edge corrections do
      // not add up and a returning pointer brings the content back with it.
      Vec2 position = contentStart_ + (pointer - pointerStart_);
      const Vec2 scale = ContentScale();
      const Vec2 current = c->AnchoredPosition();
      const Vec2 moved{(position.x - current.x) * scale.x, (position.y - current.y) * scale.y};
      const Vec2 offsetCanvas = CalculateOffset(moved);
      const Vec2 offset{offsetCanvas.x / scale.x, offsetCanvas.y / scale.y};
      position += offset;
      if (movementType == MovementType::Elastic) {
        Rect view, bounds;
        if (Bounds(view, bounds)) {
          // The position is now at the edge, and this lets part of the overshoot back in. The
          // offset points inwards, so subtracting moves outwards: 100 past the edge of a 1000 view
          // ends about 52 past it.
          if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.width / scale.x);
          if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.height / scale.y);
        }
      }
      SetContentPosition(position);
      break;
    }
    case EventTriggerType::EndDrag: dragging_ = false; break;
    case EventTriggerType::Scroll: {
      Vec2 delta = data.scrollDelta;
      // Only one axis scrolls: let a sideways wheel drive it.
      if (vertical && !horizontal) {
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
      } else if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
      }
      // The wheel turned up shows what is above: the content moves down.
      Vec2 position = c->AnchoredPosition();
      position.x += delta.x * kWheelStep * scrollSensitivity;
      position.y -= delta.y * kWheelStep * scrollSensitivity;
      // Elastic content may pass the edge here; the spring in OnFrame brings it back.
      if (movementType == MovementType::Clamped) {
        const Vec2 scale = ContentScale();
        const Vec2 current = c->AnchoredPosition();
        const Vec2 off = CalculateOffset({(position.x - current.x) * scale.x, (position.y - current.y) * scale.y});
        position += Vec2{off.x / scale.x, off.y / scale.y};
      }
      SetContentPosition(position);
      break;
    }
    default: break;
  }
}

void ScrollRect::OnFrame() {
  RectTransform* c = content.Get();
  Scene* scene = GetScene();
  if (!c || !scene) return;
  const float dt = static_cast<float>(scene->RealDeltaTime());
  // The velocity measurement below divides by dt.
  if (dt <= 0.0f) return;
  const Vec2 scale = ContentScale();
  const Vec2 offsetCanvas = CalculateOffset({});
  const Vec2 offset{offsetCanvas.x / scale.x, offsetCanvas.y / scale.y};
  if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 position = c->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float speed = Axis(velocity_, axis);
      if (movementType == MovementType::Elastic && Axis(offset, axis) != 0.0f) {
        const float p = Axis(position, axis);
        // The target is the edge itself, and the current speed feeds the spring, so a glide that
        // crosses the edge runs into the pull-back without a jump.
        SetAxis(position, axis, SmoothDamp(p, p + Axis(offset, axis), speed, elasticity, dt));
        if (std::abs(speed) < 1.0f) speed = 0.0f;
      } else if (inertia) {
        // The rate is per second, so the decay does not depend on frame rate: at 0.135, a speed of
        // 1000 falls to 135 after one second.
        speed *= std::pow(decelerationRate, dt);
        // Decay alone would only approach zero, so slow movement is cut off here.
        if (std::abs(speed) < 1.0f) speed = 0.0f;
        SetAxis(position, axis, Axis(position, axis) + speed * dt);
      } else {
        speed = 0.0f;
      }
      SetAxis(velocity_, axis, speed);
    }
    if (movementType == MovementType::Clamped) {
      const Vec2 current = c->AnchoredPosition();
      const Vec2 off = CalculateOffset({(position.x - current.x) * scale.x, (position.y - current.y) * scale.y});
      position += Vec2{off.x / scale.x, off.y / scale.y};
    }
    SetContentPosition(position);
  }
  // Read again because the block above, or a drag event since the last frame, may have moved the
  // content.
  const Vec2 now = c->AnchoredPosition();
  if (dragging_ && inertia && hasPrevious_) {
    const Vec2 measured = (now - previousPosition_) / dt;
    // Smooths the measured speed: a frame of 0.016 s blends in 16% of it, one of 0.1 s or more
    // replaces the old value. Holding still before release therefore drains the velocity.
    const float t = std::min(1.0f, dt * 10.0f);
    velocity_ = velocity_ + (measured - velocity_) * t;
  }
  // Stored outside drags too, so a new drag measures from the last frame and not from where an
  // earlier drag ended.
  previousPosition_ = now;
  hasPrevious_ = true;
}

void ScrollRect::OnDeactivated() {
  dragging_ = false;
  velocity_ = {};
  // Keeps the first frame after reactivation from measuring speed against an old position.
  hasPrevious_ = false;
}

float ScrollRect::NormalizedOn(int axis) const {
  Rect view, c;
  if (!Bounds(view, c)) return 0.0f;
  const float viewMin = axis == 0 ? view.x : view.y;
  const float contentMin = axis == 0 ? c.x : c.y;
  const float hidden = axis == 0 ? c.width - view.width : c.height - view.height;
  // Nothing is hidden, so dividing is impossible: content in place reads 0, and content pushed
  // below or left of its place reads 1.
  if (hidden <= 0.0f) return viewMin > contentMin ? 1.0f : 0.0f;
  // Content of 800 in a view of 500 hides 300; with its minimum edge 150 before the view's, the
  // result is 0.5.
  return (viewMin - contentMin) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vec2 v) {
  // One layout serves both axes, so the calls below skip theirs.
  if (Canvas* canvas = content.Get() ? content->GetCanvas() : nullptr) canvas->ForceUpdateLayout();
  SetNormalizedOn(0, v.x, false);
  SetNormalizedOn(1, v.y, false);
}

void ScrollRect::SetNormalizedOn(int axis, float value, bool relayout) {
  RectTransform* c = content.Get();
  if (!c) return;
  if (relayout)
    if (Canvas* canvas = c->GetCanvas()) canvas->ForceUpdateLayout();
  Rect view, bounds;
  if (!Bounds(view, bounds)) return;
  const float viewMin = axis == 0 ? view.x : view.y;
  const float contentMin = axis == 0 ? bounds.x : bounds.y;
  const float hidden = axis == 0 ? bounds.width - view.width : bounds.height - view.height;
  // Inverts NormalizedOn: with 300 hidden and both minimum edges at 0, a value of 1 gives -300.
  // When nothing is hidden the value drops out and the content returns to its resting place.
  const float delta = viewMin - value * hidden - contentMin;  // canvas units
  const Vec2 scale = ContentScale();
  Vec2 position = c->AnchoredPosition();
  SetAxis(position, axis, Axis(position, axis) + delta / Axis(scale, axis));
  // Written directly and not through SetContentPosition, so this also works on an axis disabled
  // for scrolling. The threshold ignores rounding noise, which would otherwise trigger another
  // layout.
  if (std::abs(delta) > 0.01f) c->SetAnchoredPosition(position);
  // Ends the glide on this axis so it does not carry the content away from the requested place.
  SetAxis(velocity_, axis, 0.0f);
}

}  // namespace engine
