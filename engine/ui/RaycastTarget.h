#pragma once
// Makes its UI object's rectangle catch the pointer without an image: a text label that should take
// presses, or an invisible touch area (a star picker, a panel that blocks presses to the restaurant).
// Images catch presses through their own raycastTarget field, buttons always do.
//
// Content fields (JSON): "enabled" (default true).
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"

namespace engine {

class RaycastTarget : public Component {
  ENGINE_REFLECT(RaycastTarget)

 public:
  bool Enabled() const { return enabled; }
  void SetEnabled(bool e) {
    if (e != enabled) SceneObject::LayoutChanged();
    enabled = e;
  }

 private:
  bool enabled = true;
};

}  // namespace engine
