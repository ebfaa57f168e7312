#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldTraits.h"
#include "engine/core/Scene.h"

ENGINE_REGISTER_COMPONENT(engine::Collider2D, void) {
  t.Field("offset", &engine::Collider2D::offset).Field("enabled", &engine::Collider2D::enabled);
}
ENGINE_REGISTER_COMPONENT(engine::BoxCollider2D, engine::Collider2D) { t.Field("size", &engine::BoxCollider2D::size); }
ENGINE_REGISTER_COMPONENT(engine::CircleCollider2D, engine::Collider2D) {
  t.Field("radius", &engine::CircleCollider2D::radius);
}

namespace engine {

Rect BoxCollider2D::Bounds() const {
  const Vec3 p = Object()->Position();
  const Vec3 s = Object()->LossyScale();
  const float w = std::abs(size.x * s.x), h = std::abs(size.y * s.y);
  const float cx = p.x + offset.x * s.x, cy = p.y + offset.y * s.y;
  return {cx - w / 2, cy - h / 2, w, h};
}

bool BoxCollider2D::OverlapPoint(Vec2 worldPoint) const { return Bounds().Contains(worldPoint); }

Rect CircleCollider2D::Bounds() const {
  const Vec3 p = Object()->Position();
  const Vec3 s = Object()->LossyScale();
  const float r = radius * std::max(std::abs(s.x), std::abs(s.y));
  return {p.x + offset.x * s.x - r, p.y + offset.y * s.y - r, 2 * r, 2 * r};
}

bool CircleCollider2D::OverlapPoint(Vec2 worldPoint) const {
  const Rect b = Bounds();
  const Vec2 c = b.Center();
  const float r = b.width / 2;
  return (worldPoint - c).SqrLength() <= r * r;
}

void Physics2D::OverlapPoint(Vec2 worldPoint, std::vector<Collider2D*>& hits) {
  hits.clear();
  Scene* scene = Scene::Current();
  if (!scene) return;
  std::vector<Collider2D*> all;
  scene->FindObjectsOfType<Collider2D>(all, false);
  for (Collider2D* c : all)
    if (c->Enabled() && c->OverlapPoint(worldPoint)) hits.push_back(c);
  // `all` is in drawing (pre-order) order: later is in front.
  std::reverse(hits.begin(), hits.end());
  std::stable_sort(hits.begin(), hits.end(), [](Collider2D* a, Collider2D* b) {
    return a->Object()->Position().z < b->Object()->Position().z;
  });
}

Collider2D* Physics2D::Raycast(Vec2 worldPoint) {
  std::vector<Collider2D*> hits;
  OverlapPoint(worldPoint, hits);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
