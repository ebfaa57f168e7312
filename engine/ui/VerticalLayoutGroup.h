#pragma once
// A vertical list: children from the top down (see LinearLayoutGroup.h).
//
// Content fields (JSON): "childForceExpandWidth" (stretch every child to the inner width; default
// false), plus "spacing", "padding", "childAlignment".
#include "engine/core/Reflection.h"
#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LinearLayoutGroup {
  ENGINE_REFLECT(VerticalLayoutGroup)

 public:
  float PreferredSize(const SceneObject& self, Vec2 selfSize, int axis) const override {
    return LinearPreferredSize(self, selfSize, axis, 1);
  }
  void Arrange(SceneObject& self, Vec2 selfSize) const override {
    LinearArrange(self, selfSize, 1, childForceExpandWidth);
  }
  bool ChildForceExpandWidth() const { return childForceExpandWidth; }
  void SetChildForceExpandWidth(bool e) {
    if (e != childForceExpandWidth) SceneObject::LayoutChanged();
    childForceExpandWidth = e;
  }

 private:
  bool childForceExpandWidth = false;
};

}  // namespace engine
