#pragma once
// An image with a fill amount (progress bars, rings). In world space it is drawn at its object's
// position with `size` in world units (zero: the sprite's own size); under a Canvas it fills its
// RectTransform. A UI image with raycastTarget set catches pointer presses.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneObject.h"
#include "engine/render/DrawVersion.h"
#include "engine/render/SortingLayer.h"

namespace engine {

class Sprite;

// Horizontal fills from the left, Vertical from the bottom, Radial360 clockwise from the top.
ENGINE_ENUM(FillMethod, None, Horizontal, Vertical, Radial360)

class Image : public Component {
  ENGINE_REFLECT(Image)

 public:
  Sprite* GetSprite() const { return sprite; }
  void SetSprite(Sprite* s) { version_.Change(sprite, s); }
  Color GetColor() const { return color; }
  void SetColor(Color c) { version_.Change(color, c); }
  FillMethod Fill() const { return fillMethod; }
  void SetFill(FillMethod m) { version_.Change(fillMethod, m); }
  // Kept within 0..1.
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float f) { version_.Change(fillAmount, f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f)); }
  Vec2 Size() const { return size; }
  void SetSize(Vec2 s) { version_.Change(size, s); }
  bool PreserveAspect() const { return preserveAspect; }
  void SetPreserveAspect(bool p) { version_.Change(preserveAspect, p); }
  bool RaycastTarget() const { return raycastTarget; }
  void SetRaycastTarget(bool r) {
    if (r != raycastTarget) SceneObject::LayoutChanged();
    raycastTarget = r;
  }
  SortingLayer Layer() const { return layer; }
  void SetLayer(SortingLayer l) { version_.Change(layer, l); }
  int Order() const { return order; }
  void SetOrder(int o) { version_.Change(order, o); }

  // Moves with every setter call (DrawVersion).
  const uint32_t& RenderVersion() const { return version_.Value(); }

 private:
  Sprite* sprite = nullptr;
  Color color = Color::White();
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1.0f;
  Vec2 size;
  bool preserveAspect = false;
  bool raycastTarget = true;
  SortingLayer layer = SortingLayer::WorldLabels;
  int order = 0;
  DrawVersion version_;
};

}  // namespace engine
