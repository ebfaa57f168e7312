#include "game/core/BubbleLayout.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace {
bool Overlap(const engine::Rect& a, const engine::Rect& b, float gap) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height + gap && b.y < a.y + a.height + gap;
}
}  // namespace

float BubbleLayout::Lift(engine::Rect mine, const std::vector<engine::Rect>& taken, float gap) {
  const float base = mine.y;
  // Each pass moves above the lowest bubble still in the way; every move goes up past one rectangle's
  // top, so it ends within as many passes as there are rectangles.
  for (size_t pass = 0; pass <= taken.size(); ++pass) {
    float top = -1e30f;
    bool blocked = false;
    for (const engine::Rect& r : taken)
      if (Overlap(mine, r, gap)) {
        blocked = true;
        top = std::max(top, r.y + r.height + gap);
      }
    if (!blocked) break;
    mine.y = top;
  }
  return mine.y - base;
}

const engine::SpriteRenderer* BubbleLayout::DrawnBy(const engine::SceneObject* display) {
  return display ? display->GetComponentInChildren<engine::SpriteRenderer>() : nullptr;
}

bool BubbleLayout::RectOf(const engine::SpriteRenderer* renderer, engine::Rect& out) {
  const engine::Sprite* sprite = renderer ? renderer->GetSprite() : nullptr;
  if (!sprite) return false;
  const engine::Vec2 size = renderer->WorldSize();
  const engine::Vec3 at = renderer->Object()->Position();
  out = {at.x - size.x * sprite->Pivot().x, at.y - size.y * sprite->Pivot().y, size.x, size.y};
  return true;
}
