#pragma once
// Fades and disables a whole UI subtree: its alpha multiplies every image and text below it, and it
// can make the subtree ignore the pointer or its buttons non-interactable.
//
// Content fields (JSON): "alpha" (0..1, default 1), "interactable" (default true),
// "blocksRaycasts" (default true; false: nothing below is hit, presses fall through to what is behind).
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"

namespace engine {

class CanvasGroup : public Component {
  ENGINE_REFLECT(CanvasGroup)

 public:
  ~CanvasGroup() override;
  void OnCreated() override;

  float Alpha() const { return alpha; }
  void SetAlpha(float a) {
    a = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a);
    if (a != alpha) SceneObject::LayoutChanged();  // the canvas bakes it into its elements' tints
    alpha = a;
  }
  bool Interactable() const { return interactable; }
  void SetInteractable(bool i);
  // How many groups of the scenes (not templates) say not interactable: while none does, a button
  // need not look above itself (Button::IsInteractable runs every frame for every button).
  static int NonInteractableCount() { return nonInteractable_; }
  bool BlocksRaycasts() const { return blocksRaycasts; }
  void SetBlocksRaycasts(bool b) {
    if (b != blocksRaycasts) SceneObject::LayoutChanged();
    blocksRaycasts = b;
  }

 private:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool counted_ = false;  // created in a scene: counted while not interactable

  static inline int nonInteractable_ = 0;
};

}  // namespace engine
