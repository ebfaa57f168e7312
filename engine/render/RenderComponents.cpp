// Registration of the render components' content fields, and the camera's conversions.
#include "engine/core/EngineContext.h"
#include "engine/core/Fields.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Text.h"

ENGINE_REGISTER_COMPONENT(engine::Text, void) {
  using engine::Text;
  t.Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("color", &Text::color)
      .Field("outlineColor", &Text::outlineColor)
      .Field("outlineWidth", &Text::outlineWidth)
      .Field("align", &Text::align)
      .Field("verticalAlign", &Text::verticalAlign)
      .Field("layer", &Text::layer)
      .Field("order", &Text::order)
      .Field("bold", &Text::bold)
      .Field("wrapWidth", &Text::wrapWidth);
}

ENGINE_REGISTER_COMPONENT(engine::Image, void) {
  using engine::Image;
  t.Field("sprite", &Image::sprite)
      .Field("color", &Image::color)
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillAmount", &Image::fillAmount)
      .Field("size", &Image::size)
      .Field("preserveAspect", &Image::preserveAspect)
      .Field("raycastTarget", &Image::raycastTarget)
      .Field("layer", &Image::layer)
      .Field("order", &Image::order);
}

ENGINE_REGISTER_COMPONENT(engine::Camera, void) {
  t.Field("orthographicSize", &engine::Camera::orthographicSize).Field("background", &engine::Camera::background);
}

namespace engine {

Camera* Camera::Main() {
  Scene* scene = Scene::Current();
  if (!scene) return nullptr;
  // The tag search walks the whole scene and the UI asks several times a frame, so the tagged camera
  // found last is kept while it still answers the rule: same scene, alive, active, still tagged.
  struct MainCameraCache {
    const Scene* scene = nullptr;
    Ref<Camera> camera;
  };
  MainCameraCache& cache = EngineContext::Current().Get<MainCameraCache>();
  const Scene*& cachedScene = cache.scene;
  Ref<Camera>& cached = cache.camera;
  if (cachedScene == scene)
    if (Camera* c = cached.Get(); c && c->Object()->ActiveInScene() && c->Object()->CompareTag("MainCamera")) return c;
  // Forgotten before the search, so that a search that finds no tagged camera leaves no stale
  // entry behind.
  cachedScene = nullptr;
  cached.Reset();
  // A tagged object without a Camera component falls through to the untagged search below.
  if (SceneObject* o = scene->FindWithTag("MainCamera"))
    if (auto* c = o->GetComponent<Camera>()) {
      cachedScene = scene;
      cached = c;
      return c;
    }
  // This fallback is not cached: the next call looks for the tag again, so a tagged camera takes
  // over as soon as there is one.
  return scene->FindObjectOfType<Camera>();
}

float Camera::Aspect() const {
  // A screen without height counts as square, which avoids dividing by zero.
  return Screen::Height() > 0 ? static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()) : 1.0f;
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
  const Vec3 c = Object()->Position();
  const float h = orthographicSize * 2.0f;
  const float w = h * Aspect();
  const float vx = screen.x / static_cast<float>(Screen::Width());
  const float vy = screen.y / static_cast<float>(Screen::Height());
  return {c.x + (vx - 0.5f) * w, c.y + (vy - 0.5f) * h, 0.0f};
}

// The inverse of the second half of ScreenToWorld: in a view 10.8 units wide, a point 2.7 units
// right of the camera gives x = 0.75. Nothing is clamped, so points outside the view fall below 0
// or above 1, and world.z is ignored.
Vec2 Camera::WorldToViewport(Vec3 world) const {
  const Vec3 c = Object()->Position();
  const float h = orthographicSize * 2.0f;
  const float w = h * Aspect();
  return {(world.x - c.x) / w + 0.5f, (world.y - c.y) / h + 0.5f};
}

// Scales the viewport fraction by the screen size, so 0.75 across 1080 pixels is 810. Results keep
// their fractions and may lie off screen.
Vec2 Camera::WorldToScreen(Vec3 world) const {
  const Vec2 v = WorldToViewport(world);
  return {v.x * static_cast<float>(Screen::Width()), v.y * static_cast<float>(Screen::Height())};
}

}  // namespace engine
