#pragma once
// Base of the components that place their object's children (lists, grids). A group places the
// children that are active, have a RectTransform and do not ignore layout (LayoutElement), in child
// order. Placing a child pins its anchors to the group's upper-left corner and sets its
// anchoredPosition (and its size where the group controls it); its pivot, scale and rotation stay.
// Groups run in the layout pass of their canvas (Canvas.h), parents before children.
//
// Content fields (JSON), shared by every group:
//   "padding"         { "left", "right", "top", "bottom" }  inner margins (default 0)
//   "childAlignment"  where the block of children sits when it is smaller than the group:
//                     UpperLeft (default), UpperCenter, UpperRight, MiddleLeft, MiddleCenter,
//                     MiddleRight, LowerLeft, LowerCenter, LowerRight
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectOffset.h"

namespace engine {

class RectTransform;
class SceneObject;

ENGINE_ENUM(LayoutAlignment, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
            LowerCenter, LowerRight)

class LayoutGroup : public Component {
  ENGINE_REFLECT(LayoutGroup)

 public:
  // The size the children need along `axis` (0 = x, 1 = y), padding included, for a group of
  // `selfSize` (a grid's row count depends on its width).
  virtual float PreferredSize(const SceneObject& self, Vec2 selfSize, int axis) const = 0;
  // Places the children in the group's rectangle of `selfSize`.
  virtual void Arrange(SceneObject& self, Vec2 selfSize) const = 0;

  const RectOffset& Padding() const { return padding; }
  void SetPadding(const RectOffset& p) {
    SceneObject::LayoutChanged();
    padding = p;
  }
  LayoutAlignment ChildAlignment() const { return childAlignment; }
  void SetChildAlignment(LayoutAlignment a) {
    if (a != childAlignment) SceneObject::LayoutChanged();
    childAlignment = a;
  }

  // The child at `index` if the group places it, else nullptr.
  static RectTransform* PlacedChild(const SceneObject& self, size_t index);
  // A placed child's size along `axis`: its LayoutElement's preferred size if set, else what its own
  // fitted group needs, else its rectangle's size inside a group of `selfSize`.
  static float ChildSize(const RectTransform& child, Vec2 selfSize, int axis);

 protected:
  // Pins `child` to the group's upper-left corner with its rectangle's upper-left corner at `offset`
  // (x to the right, y downwards from the corner) and the given size.
  static void Place(RectTransform& child, Vec2 offset, Vec2 size);
  // x: 0 left, 0.5 centre, 1 right; y: 0 upper, 0.5 middle, 1 lower.
  Vec2 AlignmentFraction() const;

  RectOffset padding;
  LayoutAlignment childAlignment = LayoutAlignment::UpperLeft;
};

}  // namespace engine
