#pragma once
// A horizontal list: children from the left (see LinearLayoutGroup.h).
//
// Content fields (JSON): "childForceExpandHeight" (stretch every child to the inner height; default
// false), plus "spacing", "padding", "childAlignment".
#include "engine/core/Reflection.h"
#include "engine/ui/LinearLayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public LinearLayoutGroup {
  ENGINE_REFLECT(HorizontalLayoutGroup)

 public:
  float PreferredSize(const SceneObject& self, Vec2 selfSize, int axis) const override {
    return LinearPreferredSize(self, selfSize, axis, 0);
  }
  void Arrange(SceneObject& self, Vec2 selfSize) const override {
    LinearArrange(self, selfSize, 0, childForceExpandHeight);
  }
  bool ChildForceExpandHeight() const { return childForceExpandHeight; }
  void SetChildForceExpandHeight(bool e) {
    if (e != childForceExpandHeight) SceneObject::LayoutChanged();
    childForceExpandHeight = e;
  }

 private:
  bool childForceExpandHeight = false;
};

}  // namespace engine
