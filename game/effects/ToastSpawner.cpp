/*
 * Places a toast relative to the camera's view, writes its message before it becomes active and
 * then schedules its return. The first spawner created becomes the shared instance.
 */
#include "game/effects/ToastSpawner.h"

#include "engine/content/FieldTraits.h"
#include "engine/core/Scene.h"
#include "game/effects/Toast.h"

ENGINE_REGISTER_COMPONENT(ToastSpawner, EffectSpawner) { t.Field("cam", &ToastSpawner::cam); }

engine::Ref<ToastSpawner> ToastSpawner::instance;

void ToastSpawner::LoadComponents() {
  EffectSpawner::LoadComponents();
  if (!cam)
    if (engine::Scene* scene = engine::Scene::Current()) cam = scene->FindObjectOfType<engine::Camera>(true);
}

void ToastSpawner::OnCreated() {
  EffectSpawner::OnCreated();
  if (!instance) instance = this;
}

void ToastSpawner::ShowToast(std::string_view message) {
  const float size = cam ? cam->OrthographicSize() : 9.6f;
  // The restaurant scrolls: a toast at a fixed world point would be off screen once the camera moved.
  const engine::Vec3 view = cam ? cam->Object()->Position() : engine::Vec3{};
  // With a size of 9.6 and the camera at (3, 1), the toast lands at y = 1 - 6.72 = -5.72 and x =
  // 3.
  engine::SceneObject* obj = Spawner::Spawn(engine::Vec3{view.x, view.y - 0.7f * size, 0.0f});
  if (!obj) return;
  if (Toast* toast = obj->GetComponent<Toast>()) toast->SetMessage(message);
  obj->SetActive(true);
  DespawnAfter(obj, 1.0);
}
