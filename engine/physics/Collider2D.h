#pragma once
// 2D colliders for tap picking and for the path-finding grid's obstacles. The object's tag is what
// picking reports. Shapes are axis-aligned in world space (rotation is ignored), scaled by the object.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace engine {

class Collider2D : public Component {
  ENGINE_REFLECT(Collider2D)

 public:
  bool Enabled() const { return enabled; }
  void SetEnabled(bool e) { enabled = e; }
  Vec2 Offset() const { return offset; }
  virtual bool OverlapPoint(Vec2 worldPoint) const = 0;
  // World-space bounds (for the path-finding grid).
  virtual Rect Bounds() const = 0;

 protected:
  Vec2 offset;
  bool enabled = true;
};

class BoxCollider2D : public Collider2D {
  ENGINE_REFLECT(BoxCollider2D)

 public:
  Vec2 Size() const { return size; }
  void SetSize(Vec2 s) { size = s; }
  bool OverlapPoint(Vec2 worldPoint) const override;
  Rect Bounds() const override;

 private:
  Vec2 size{1.0f, 1.0f};
};

class CircleCollider2D : public Collider2D {
  ENGINE_REFLECT(CircleCollider2D)

 public:
  float Radius() const { return radius; }
  bool OverlapPoint(Vec2 worldPoint) const override;
  Rect Bounds() const override;

 private:
  float radius = 0.5f;
};

class Physics2D {
 public:
  // Enabled colliders, active in the scene, that contain `worldPoint`, front-most first: larger
  // z is further away; among equal z the later object in the scene's drawing order is in front.
  static void OverlapPoint(Vec2 worldPoint, std::vector<Collider2D*>& hits);
  static Collider2D* Raycast(Vec2 worldPoint);
};

}  // namespace engine
