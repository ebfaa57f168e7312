/*
 * Works out where a UI object's rectangle lies from its own fields and those of the objects above
 * it, and keeps that in step with the scene object's local position. Size and CanvasMatrix recurse
 * up to the object carrying the Canvas; screen and world queries convert from there. lastWritten_
 * ties the two representations together: a local position that differs from it is a move still to
 * be taken into anchoredPosition.
 */
#include "engine/ui/RectTransform.h"

#include <typeinfo>

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

ENGINE_REGISTER_COMPONENT(engine::RectTransform, void) {
  using engine::RectTransform;
  t.Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("pivot", &RectTransform::pivot)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta);
}

namespace engine {
namespace {

// Each axis has its own fraction and none is clamped, so a pivot outside 0..1 extrapolates past
// the anchor box.
Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

// Canvas matrix of any object: the canvas root, a RectTransform, or a plain node that passes its local
// transform (in canvas units) to its children.
Affine2D ObjectCanvasMatrix(const SceneObject* o) {
  if (!o) return {};
  // A RectTransform answers for its whole chain, canvas root included; the plain-node path below
  // is for objects without one.
  if (const RectTransform* rt = RectTransform::Of(o)) return rt->CanvasMatrix();
  const Vec3 p = o->LocalPosition();
  const Vec3 s = o->LocalScale();
  return ObjectCanvasMatrix(o->Parent()).Then(p.XY(), o->LocalRotation(), s.XY());
}

}  // namespace

RectTransform* RectTransform::Of(const SceneObject* object) {
  if (!object) return nullptr;
  // Every layout visit asks: compare type_info addresses first (one per type in this program), and only
  // when none matches compare them in full (which compares the types' names).
  for (size_t i = 0; i < object->ComponentCount(); ++i) {
    Component* c = object->ComponentAt(i);
    // The class is final, so an exact type match cannot miss a subclass.
    if (&typeid(*c) == &typeid(RectTransform)) return static_cast<RectTransform*>(c);
  }
  for (size_t i = 0; i < object->ComponentCount(); ++i) {
    Component* c = object->ComponentAt(i);
    if (typeid(*c) == typeid(RectTransform)) return static_cast<RectTransform*>(c);
  }
  return nullptr;
}

const UiParts& RectTransform::Parts() const {
  // A changed component count is what marks the cache stale.
  if (parts_.componentCount != Object()->ComponentCount()) parts_.Refresh(*Object());
  return parts_;
}

RectTransform* RectTransform::ParentRect() const { return Object() ? Of(Object()->Parent()) : nullptr; }

Canvas* RectTransform::GetCanvas() const { return Object() ? Object()->GetComponentInParent<Canvas>() : nullptr; }

// Works relative to the parent's pivot. For a parent 200 wide with pivot 0.5, the left edge is
// -100; anchors 0 and 1 with pivot 0.5 add 100, so an anchored offset of 10 gives 10.
Vec2 RectTransform::PivotPositionIn(Vec2 parentSize, Vec2 parentPivot, Vec2 aMin, Vec2 aMax, Vec2 piv, Vec2 anchored) {
  const Vec2 parentMin = Mul(parentSize, parentPivot) * -1.0f;
  return parentMin + Mul(parentSize, Lerp(aMin, aMax, piv)) + anchored;
}

void RectTransform::ParentFrame(Vec2& size, Vec2& pivotFraction) const {
  if (const RectTransform* p = ParentRect()) {
    size = p->Size();
    pivotFraction = p->pivot;
  } else {
    // With a zero parent size the anchors drop out: the size is sizeDelta and the position is
    // anchoredPosition alone.
    size = {};
    pivotFraction = {0.5f, 0.5f};
  }
}

Vec2 RectTransform::AnchoredPosition() const {
  if (!Object()) return anchoredPosition;
  const Vec2 local = Object()->LocalPosition().XY();
  if (local == lastWritten_) return anchoredPosition;
  Vec2 parentSize, parentPivot;
  ParentFrame(parentSize, parentPivot);
  // Solves the placement formula for the offset: a reference point at x = 20 and an object moved
  // to 50 give 30.
  return local - PivotPositionIn(parentSize, parentPivot, anchorMin, anchorMax, pivot, {});
}

// The object itself does not move here. Marking its current place as already seen makes
// AnchoredPosition return the new field until layout writes the position.
void RectTransform::SetAnchoredPosition(Vec2 v) {
  Put(anchoredPosition, v);
  // An explicit anchored position wins over a scene move made before it.
  if (Object()) Put(lastWritten_, Object()->LocalPosition().XY());
}

// Does nothing without a pending move. WriteScenePosition has to follow, because the move counts
// as pending until lastWritten_ is updated.
void RectTransform::AbsorbSceneMove() { Put(anchoredPosition, AnchoredPosition()); }

void RectTransform::WriteScenePosition(Vec2 local) {
  const Vec3 current = Object()->LocalPosition();
  if (current.x != local.x || current.y != local.y) Object()->SetLocalPosition({local.x, local.y, current.z});
  Put(lastWritten_, local);
}

Vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - Mul(sizeDelta, pivot); }
Vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + Mul(sizeDelta, Vec2{1, 1} - pivot); }

// Moves the lower-left corner and keeps the upper-right one. With sizeDelta 100, pivot 0.5 and
// anchored 0, changing the minimum from -50 to -30 gives sizeDelta 80 and anchored 10, so the
// maximum stays 50.
void RectTransform::SetOffsetMin(Vec2 v) {
  const Vec2 offset = v - OffsetMin();
  Put(sizeDelta, sizeDelta - offset);
  SetAnchoredPosition(AnchoredPosition() + Mul(offset, Vec2{1, 1} - pivot));
}

// The mirror case: the pivot moves by its own fraction of the change, which leaves the lower-left
// corner in place.
void RectTransform::SetOffsetMax(Vec2 v) {
  const Vec2 offset = v - OffsetMax();
  Put(sizeDelta, sizeDelta + offset);
  SetAnchoredPosition(AnchoredPosition() + Mul(offset, pivot));
}

Vec2 RectTransform::Size() const {
  // The canvas size ends the recursion through the parents.
  if (const UiParts& parts = Parts(); parts.canvas) return parts.canvas->CanvasSize();
  Vec2 parentSize, parentPivot;
  ParentFrame(parentSize, parentPivot);
  return Mul(parentSize, anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::LocalRect() const {
  const Vec2 s = Size();
  return {-s.x * pivot.x, -s.y * pivot.y, s.x, s.y};
}

void RectTransform::SetSize(Vec2 size) {
  Vec2 parentSize, parentPivot;
  ParentFrame(parentSize, parentPivot);
  // Inverts Size. On the canvas object the field changes, but Size still returns the canvas's
  // size.
  Put(sizeDelta, size - Mul(parentSize, anchorMax - anchorMin));
}

Vec2 RectTransform::LocalPivotPosition() const {
  Vec2 parentSize, parentPivot;
  ParentFrame(parentSize, parentPivot);
  return PivotPositionIn(parentSize, parentPivot, anchorMin, anchorMax, pivot, AnchoredPosition());
}

Affine2D RectTransform::CanvasMatrix() const {
  // Canvas units start at the lower-left corner, so a canvas 1080 wide with pivot 0.5 has its
  // pivot at 540. The canvas object's own rotation and scale stay out of the matrix.
  if (const UiParts& parts = Parts(); parts.canvas)
    return Affine2D::Translation(Mul(parts.canvas->CanvasSize(), pivot));
  const SceneObject* o = Object();
  return ObjectCanvasMatrix(o->Parent()).Then(LocalPivotPosition(), o->LocalRotation(), o->LocalScale().XY());
}

Rect RectTransform::CanvasRect() const { return CanvasMatrix().Bounds(LocalRect()); }

Rect RectTransform::ScreenRect() const {
  const Rect r = CanvasRect();
  const Canvas* canvas = GetCanvas();
  const float s = canvas ? canvas->ScaleFactor() : 1.0f;
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

Vec2 RectTransform::ScreenPosition() const {
  const Vec2 p = CanvasMatrix().Apply({0, 0});
  const Canvas* canvas = GetCanvas();
  return canvas ? canvas->CanvasToScreen(p) : p;
}

bool RectTransform::ScreenToLocal(Vec2 screen, Vec2& local) const {
  const Canvas* canvas = GetCanvas();
  const Vec2 p = canvas ? canvas->ScreenToCanvas(screen) : screen;
  return CanvasMatrix().InverseApply(p, local);
}

// Tests in local space, so a rotated rectangle is hit by its true shape and not by its bounds. A
// failed conversion counts as a miss.
bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  Vec2 local;
  return ScreenToLocal(screen, local) && LocalRect().Contains(local);
}

Vec3 RectTransform::WorldPosition() const {
  const Vec2 p = CanvasMatrix().Apply({0, 0});
  const float z = Object()->Position().z;
  const Canvas* canvas = GetCanvas();
  if (!canvas) return {p.x, p.y, z};
  const Vec3 w = canvas->CanvasToWorld(p);
  return {w.x, w.y, z};
}

void RectTransform::SetWorldPosition(Vec3 world) {
  if (Parts().canvas) return;  // the canvas object itself follows the camera
  Canvas* canvas = GetCanvas();
  const Vec2 target = canvas ? canvas->WorldToCanvas(world) : world.XY();
  Vec2 local;
  // A parent chain that cannot be inverted, such as one with zero scale, leaves the object where
  // it was.
  if (!ObjectCanvasMatrix(Object()->Parent()).InverseApply(target, local)) return;
  Vec2 parentSize, parentPivot;
  ParentFrame(parentSize, parentPivot);
  Put(anchoredPosition, local - PivotPositionIn(parentSize, parentPivot, anchorMin, anchorMax, pivot, {}));
  // Bring the scene positions of this object and its parents up to date, so that the scene object
  // reads the new world position at once (not only after the next layout pass).
  if (canvas) canvas->SyncToCamera();
  WriteScenePosition(local);
  for (RectTransform* p = ParentRect(); p && !p->Parts().canvas; p = p->ParentRect()) {
    // Absorbing comes before writing: the write updates lastWritten_, after which a move not yet
    // in anchoredPosition would be lost.
    p->AbsorbSceneMove();
    p->WriteScenePosition(p->LocalPivotPosition());
  }
}

}  // namespace engine
