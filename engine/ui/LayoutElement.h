#pragma once
// Tells the layout group of its parent how to treat this object.
//
// Content fields (JSON):
//   "ignoreLayout"     bool    the group leaves this object alone (default false)
//   "preferredWidth"   number  size the group gives it along x; negative: its own size (default -1)
//   "preferredHeight"  number  the same along y (default -1)
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"

namespace engine {

class LayoutElement : public Component {
  ENGINE_REFLECT(LayoutElement)

 public:
  bool IgnoreLayout() const { return ignoreLayout; }
  void SetIgnoreLayout(bool i) {
    if (i != ignoreLayout) SceneObject::LayoutChanged();
    ignoreLayout = i;
  }
  float PreferredWidth() const { return preferredWidth; }
  void SetPreferredWidth(float w) {
    if (w != preferredWidth) SceneObject::LayoutChanged();
    preferredWidth = w;
  }
  float PreferredHeight() const { return preferredHeight; }
  void SetPreferredHeight(float h) {
    if (h != preferredHeight) SceneObject::LayoutChanged();
    preferredHeight = h;
  }

 private:
  bool ignoreLayout = false;
  float preferredWidth = -1.0f;
  float preferredHeight = -1.0f;
};

}  // namespace engine
