#pragma once
// Draws a sprite at its object's world position, rotation and scale, with the sprite's pivot on the
// object's position. Drawn only while the component is active in the scene.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/render/DrawVersion.h"
#include "engine/render/SortingLayer.h"

namespace engine {

class Sprite;

class SpriteRenderer : public Component {
  ENGINE_REFLECT(SpriteRenderer)

 public:
  Sprite* GetSprite() const { return sprite; }
  void SetSprite(Sprite* s) { version_.Change(sprite, s); }
  Color GetColor() const { return color; }
  void SetColor(Color c) { version_.Change(color, c); }
  SortingLayer Layer() const { return layer; }
  void SetLayer(SortingLayer l) { version_.Change(layer, l); }
  int Order() const { return order; }
  void SetOrder(int o) { version_.Change(order, o); }
  bool FlipX() const { return flipX; }
  void SetFlipX(bool f) { version_.Change(flipX, f); }
  bool Enabled() const { return enabled; }
  void SetEnabled(bool e) { version_.Change(enabled, e); }
  // World-space size of the drawn sprite (sprite size × lossy scale); zero without a sprite.
  Vec2 WorldSize() const;

  // Moves with every setter call (DrawVersion).
  const uint32_t& RenderVersion() const { return version_.Value(); }

 private:
  Sprite* sprite = nullptr;
  Color color = Color::White();
  SortingLayer layer = SortingLayer::Furniture;
  int order = 0;
  bool flipX = false;
  bool enabled = true;
  DrawVersion version_;
};

}  // namespace engine
