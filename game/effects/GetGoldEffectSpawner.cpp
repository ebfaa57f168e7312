/*
 * Takes a number effect from the pool, activates it, starts its float and books its return, in
 * that order.
 */
#include "game/effects/GetGoldEffectSpawner.h"

#include "engine/content/FieldTraits.h"
#include "game/effects/GetGoldEffect.h"

ENGINE_REGISTER_COMPONENT(GetGoldEffectSpawner, EffectSpawner) {}

engine::Ref<GetGoldEffectSpawner> GetGoldEffectSpawner::instance;

namespace {
// Sets both the length of the float and the time until the despawn, so the number is given back as
// it reaches the top.
constexpr float kShownFor = 0.5f;
}

void GetGoldEffectSpawner::OnCreated() {
  EffectSpawner::OnCreated();
  if (!instance) instance = this;
}

engine::SceneObject* GetGoldEffectSpawner::Spawn(engine::Vec3 position, double value) {
  engine::SceneObject* obj = Spawner::Spawn(position);
  if (!obj) return nullptr;
  GetGoldEffect* effect = obj->GetComponent<GetGoldEffect>();
  obj->SetActive(true);
  // Started once active: a tween owned by an inactive object would be dropped at once.
  if (effect) effect->Show(value, kShownFor);
  DespawnAfter(obj, kShownFor);
  return obj;
}
