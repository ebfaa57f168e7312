/*
 * Computes world bounds and point tests for box and circle colliders, and picks the ones under a
 * point. Physics2D gathers the current scene's active colliders, filters them by the enabled flag
 * and the virtual OverlapPoint, then orders the hits front to back; Raycast takes the first of
 * them.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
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
  // A mirrored object has a negative scale: the size drops the sign, while the offset below keeps
  // it, so offset 0.5 at scale -2 lands 1 unit left of the object.
  const float w = std::abs(size.x * s.x), h = std::abs(size.y * s.y);
  const float cx = p.x + offset.x * s.x, cy = p.y + offset.y * s.y;
  return {cx - w / 2, cy - h / 2, w, h};
}

bool BoxCollider2D::OverlapPoint(Vec2 worldPoint) const { return Bounds().Contains(worldPoint); }

Rect CircleCollider2D::Bounds() const {
  const Vec3 p = Object()->Position();
  const Vec3 s = Object()->LossyScale();
  // The larger axis wins, so the shape stays a circle: radius 0.5 at scale (2, -3) gives 1.5.
  const float r = radius * std::max(std::abs(s.x), std::abs(s.y));
  return {p.x + offset.x * s.x - r, p.y + offset.y * s.y - r, 2 * r, 2 * r};
}

bool CircleCollider2D::OverlapPoint(Vec2 worldPoint) const {
  const Rect b = Bounds();
  const Vec2 c = b.Center();
  const float r = b.width / 2;
  // Squared lengths avoid a root; the rim counts as inside.
  return (worldPoint - c).SqrLength() <= r * r;
}

namespace {
// Reused by every query (main thread only, no callbacks inside): a warm pick allocates nothing.
std::vector<Collider2D*>& Scratch() {
  static std::vector<Collider2D*> all;
  return all;
}
}  // namespace

void Physics2D::OverlapPoint(Vec2 worldPoint, std::vector<Collider2D*>& hits) {
  hits.clear();
  Scene* scene = Scene::Current();
  if (!scene) return;
  std::vector<Collider2D*>& all = Scratch();
  all.clear();
  scene->FindObjectsOfType<Collider2D>(all, false);
  for (Collider2D* c : all)
    if (c->Enabled() && c->OverlapPoint(worldPoint)) hits.push_back(c);
  all.clear();
  // `all` is in drawing (pre-order) order: later is in front.
  std::reverse(hits.begin(), hits.end());
  // Nearer (smaller z) first, stable; an insertion sort, as the hits are few and it needs no buffer.
  for (size_t i = 1; i < hits.size(); ++i) {
    Collider2D* c = hits[i];
    const float z = c->Object()->Position().z;
    size_t j = i;
    // Strict < keeps equal depths in place: drawn A (z 1), B (z 0), C (z 1), reversed to C, B, A,
    // ends as B, C, A.
    for (; j > 0 && z < hits[j - 1]->Object()->Position().z; --j) hits[j] = hits[j - 1];
    hits[j] = c;
  }
}

Collider2D* Physics2D::Raycast(Vec2 worldPoint) {
  static std::vector<Collider2D*> hits;
  OverlapPoint(worldPoint, hits);
  Collider2D* front = hits.empty() ? nullptr : hits.front();
  hits.clear();
  return front;
}

}  // namespace engine
