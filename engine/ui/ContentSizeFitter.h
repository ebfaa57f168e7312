#pragma once
// Sizes its object to what the layout group on the same object needs, so a list's content grows
// with its rows (and a scroll view gets something to scroll). Applied in every layout pass, before
// the group places the children; the anchors are kept and sizeDelta is changed.
//
// Content fields (JSON): "horizontalFit", "verticalFit": "Unconstrained" (default) or "PreferredSize".
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"

namespace engine {

ENGINE_ENUM(FitMode, Unconstrained, PreferredSize)

class ContentSizeFitter : public Component {
  ENGINE_REFLECT(ContentSizeFitter)

 public:
  FitMode HorizontalFit() const { return horizontalFit; }
  void SetHorizontalFit(FitMode m) {
    if (m != horizontalFit) SceneObject::LayoutChanged();
    horizontalFit = m;
  }
  FitMode VerticalFit() const { return verticalFit; }
  void SetVerticalFit(FitMode m) {
    if (m != verticalFit) SceneObject::LayoutChanged();
    verticalFit = m;
  }

 private:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
