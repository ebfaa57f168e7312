#pragma once
// Draws a sprite at its object's world position, rotation and scale, with the sprite's pivot on the
// object's position. Drawn only while the component is active in the scene.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/render/SortingLayer.h"

namespace engine {

class Sprite;

class SpriteRenderer : public Component {
  ENGINE_REFLECT(SpriteRenderer)

 public:
  Sprite* GetSprite() const { return sprite; }
  void SetSprite(Sprite* s) { Change(sprite, s); }
  Color GetColor() const { return color; }
  void SetColor(Color c) { Change(color, c); }
  SortingLayer Layer() const { return layer; }
  void SetLayer(SortingLayer l) { Change(layer, l); }
  int Order() const { return order; }
  void SetOrder(int o) { Change(order, o); }
  bool FlipX() const { return flipX; }
  void SetFlipX(bool f) { Change(flipX, f); }
  bool Enabled() const { return enabled; }
  void SetEnabled(bool e) { Change(enabled, e); }
  // World-space size of the drawn sprite (sprite size × lossy scale); zero without a sprite.
  Vec2 WorldSize() const;

  // Moves with every setter call, so the render walk can keep what it made of this while it stands
  // (by reference: the walk keeps its address).
  const uint32_t& RenderVersion() const { return version_; }

 private:
  template <class T, class V>
  void Change(T& field, V value) {
    field = value;
    ++version_;
  }

  Sprite* sprite = nullptr;
  Color color = Color::White();
  SortingLayer layer = SortingLayer::Furniture;
  int order = 0;
  bool flipX = false;
  bool enabled = true;
  uint32_t version_ = 0;
};

}  // namespace engine
