#pragma once
// Base of the two dish panels (info and unlock): scene objects of the UI, shown over a dish by the
// camera controller. On activation the panel's movable "Container" is shifted sideways so that it
// stays on screen: when the panel's point (its own world position, through the main camera) would let
// the container stick out on the left or right, the container ends one hundredth of the UI's width
// from that edge; otherwise it is centred on the point. Only the horizontal position changes.
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "game/base/BaseBehaviour.h"

class BaseUIDish : public BaseBehaviour {
  ENGINE_REFLECT(BaseUIDish)

 public:
  static constexpr float kEdgeMargin = 0.01f;  // of the UI width

  // Unset references: `container` = the descendant "Container", `canvas` = the object "Canvas".
  void LoadComponents() override;
  void OnActivated() override;

  // The container's horizontal anchored position for a panel point at viewport x `a`, a UI of width
  // `w` and a container of width `c`.
  static float ContainerOffset(float a, float w, float c);

  engine::RectTransform* Container() const { return container.Get(); }
  engine::RectTransform* CanvasRect() const { return canvas.Get(); }

 protected:
  engine::Ref<engine::RectTransform> container;
  engine::Ref<engine::RectTransform> canvas;
};
