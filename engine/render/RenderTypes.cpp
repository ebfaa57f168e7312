/*
 * Registers the drawing classes with reflection, one RegisterClass call for each type, then has
 * Sprite register its file kind; it keeps no state here.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"

namespace engine {

void RegisterRenderTypes() {
  RegisterClass<Text>();
  RegisterClass<Image>();
  RegisterClass<Camera>();
  RegisterClass<SortingGroup>();
  RegisterClass<SpriteRenderer>();
  Sprite::RegisterFileKind();
}

}  // namespace engine
