/*
 * Registers the renderer's editable fields with reflection and computes its drawn size in the
 * world.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"

ENGINE_REGISTER_COMPONENT(engine::SpriteRenderer, void) {
  t.Field("sprite", &engine::SpriteRenderer::sprite)
      .Field("color", &engine::SpriteRenderer::color)
      .Field("layer", &engine::SpriteRenderer::layer)
      .Field("order", &engine::SpriteRenderer::order)
      .Field("flipX", &engine::SpriteRenderer::flipX)
      .Field("enabled", &engine::SpriteRenderer::enabled);
}

namespace engine {
Vec2 SpriteRenderer::WorldSize() const {
  // Without this check the sprite would be dereferenced while null. A 200 × 100 px sprite at scale
  // (2, 1) gives 4 × 1 units.
  if (!sprite) return {};
  const Vec3 s = Object()->LossyScale();
  const Vec2 w = sprite->WorldSize();
  return {w.x * s.x, w.y * s.y};
}
}  // namespace engine
