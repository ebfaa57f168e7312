#pragma once
// The rectangle of a UI object. Every object under a Canvas carries one; lengths are canvas units
// (reference pixels: the canvas is 1080 wide whatever the screen, see Canvas.h), y up.
//
// Content fields (JSON):
//   "anchorMin", "anchorMax"  [x, y]  corners of the anchor box, as fractions of the parent's rectangle:
//                                     (0, 0) its lower-left corner, (1, 1) its upper-right. Equal
//                                     anchors pin the object to one point; different anchors make it
//                                     stretch with the parent. Default [0.5, 0.5] both.
//   "pivot"                   [x, y]  the point of the object's own rectangle (fractions of it) that
//                                     is positioned, and about which scale and rotation apply.
//                                     Default [0.5, 0.5].
//   "anchoredPosition"        [x, y]  offset of the pivot from the anchor reference point, the point of
//                                     the anchor box at the pivot's fractions. Default [0, 0].
//   "sizeDelta"               [w, h]  the object's size minus the anchor box's size; with equal anchors
//                                     it is the size. Default [100, 100].
// So: size = parentSize × (anchorMax − anchorMin) + sizeDelta, and the pivot sits at
//     parentRect.min + parentSize × lerp(anchorMin, anchorMax, pivot) + anchoredPosition.
// The rectangle of the object carrying the Canvas is the whole canvas, whatever its fields say.
//
// Scene-object transform: the layout pass writes the pivot's position (relative to the parent's
// pivot, canvas units) into the object's local position (x, y; z is left alone), and the Canvas
// object's own transform maps canvas units to world units through the main camera. So a UI object's
// SceneObject::Position() is its pivot's world position: the main camera's ScreenToWorld of the
// pivot's screen position. Local scale and rotation of the objects apply about their pivots.
// Writing a UI object's scene position (SetPosition, SetLocalPosition, a tween, SetParent keeping the
// world position, Scene::Instantiate with a world position) is honoured: when the local position no
// longer equals what layout last wrote, the new one is taken as the pivot's place and anchoredPosition
// is changed to match. Before the first layout pass "what layout wrote" is (0, 0), so UI templates
// leave the scene position at zero and a non-zero one is a placement. SetWorldPosition below does the
// same at once, with the camera as it is now.
//
// Getters compute from the fields each time (walking up the parents), so they are right even
// between layout passes; what layout groups and size fitters drive changes only in a layout pass
// (Canvas::UpdateLayout: at the start of a frame and before drawing when anything it reads changed,
// or ForceUpdateLayout).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/UiParts.h"

namespace engine {

class Canvas;

class RectTransform final : public Component {
  ENGINE_REFLECT(RectTransform)

 public:
  Vec2 AnchorMin() const { return anchorMin; }
  void SetAnchorMin(Vec2 v) { Put(anchorMin, v); }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchorMax(Vec2 v) { Put(anchorMax, v); }
  void SetAnchors(Vec2 min, Vec2 max) {
    Put(anchorMin, min);
    Put(anchorMax, max);
  }
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 v) { Put(pivot, v); }
  // Includes a pending move of the scene object (see above).
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 v);
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 v) { Put(sizeDelta, v); }
  // Edges relative to the anchor box corners: offsetMin = lower-left, offsetMax = upper-right.
  Vec2 OffsetMin() const;
  Vec2 OffsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);

  // Size in canvas units, and the rectangle relative to the pivot: {−size·pivot, size}.
  Vec2 Size() const;
  Rect LocalRect() const;
  // Keeps the anchors and sets sizeDelta so that the size becomes `size`.
  void SetSize(Vec2 size);

  // The pivot's position relative to the parent's pivot (what layout writes into the local position).
  Vec2 LocalPivotPosition() const;
  // Local (pivot-relative) coordinates → canvas units (origin at the canvas's lower-left corner).
  Affine2D CanvasMatrix() const;
  // Bounds of the rectangle in canvas units and in screen pixels (y up from the bottom).
  Rect CanvasRect() const;
  Rect ScreenRect() const;
  Vec2 ScreenPosition() const;  // the pivot, screen pixels
  // Screen pixels → local (pivot-relative) coordinates; false under a zero scale.
  bool ScreenToLocal(Vec2 screen, Vec2& local) const;
  bool ContainsScreenPoint(Vec2 screen) const;

  // The pivot's world position through the main camera (see above), and its inverse: moves the
  // object (by its anchoredPosition) so that its pivot is shown at `world`. z is kept.
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 world);

  // The nearest Canvas on this object or above it; nullptr outside any canvas.
  Canvas* GetCanvas() const;
  // The parent's RectTransform, or nullptr.
  RectTransform* ParentRect() const;
  // The UI components of this object (cached; see UiParts.h).
  const UiParts& Parts() const;

  // Finds the RectTransform of an object quickly (exact class test).
  static RectTransform* Of(const SceneObject* object);

 private:
  friend class Canvas;

  // Every field the layout pass reads is written through this: a change moves the layout version
  // (SceneObject::LayoutVersion), so the canvas lays out again.
  static void Put(Vec2& field, Vec2 value) {
    if (field == value) return;
    field = value;
    SceneObject::LayoutChanged();
  }

  // Layout pass: takes a pending scene-object move into anchoredPosition, then writes the pivot's
  // local position into the object.
  void AbsorbSceneMove();
  void WriteScenePosition(Vec2 local);
  // The parent's size and pivot as seen by this object (zero size without a RectTransform parent).
  void ParentFrame(Vec2& size, Vec2& pivotFraction) const;
  static Vec2 PivotPositionIn(Vec2 parentSize, Vec2 parentPivot, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                              Vec2 anchoredPosition);

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100.0f, 100.0f};

  Vec2 lastWritten_;  // the local position (x, y) layout last wrote
  mutable UiParts parts_;
};

}  // namespace engine
