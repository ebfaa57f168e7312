#pragma once
// Base of the vertical and horizontal lists: children one after the other along the main axis,
// `spacing` apart, each keeping its own size along it (or its LayoutElement's preferred size).
// Across, a child keeps its own size unless the group stretches it to the inner width (vertical list)
// or height (horizontal list).
//
// Content fields (JSON): "spacing" (canvas units, default 0), plus those of LayoutGroup.
#include "engine/core/Reflection.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
  ENGINE_REFLECT(LinearLayoutGroup)

 public:
  float Spacing() const { return spacing; }
  void SetSpacing(float s) {
    if (s != spacing) SceneObject::LayoutChanged();
    spacing = s;
  }

 protected:
  // mainAxis: 1 for a vertical list (top to bottom), 0 for a horizontal one (left to right).
  float LinearPreferredSize(const SceneObject& self, Vec2 selfSize, int axis, int mainAxis) const;
  void LinearArrange(SceneObject& self, Vec2 selfSize, int mainAxis, bool stretchAcross) const;

  float spacing = 0.0f;
};

}  // namespace engine
