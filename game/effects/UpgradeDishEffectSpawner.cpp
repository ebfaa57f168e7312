/*
 * Both spawn methods look their template up by name on each call and pass it to SpawnTimed with
 * its lifetime. A failed lookup ends the call there, so callers must accept nullptr.
 */
#include "game/effects/UpgradeDishEffectSpawner.h"

#include "engine/content/FieldTraits.h"

ENGINE_REGISTER_COMPONENT(UpgradeDishEffectSpawner, EffectSpawner) {}

engine::Ref<UpgradeDishEffectSpawner> UpgradeDishEffectSpawner::instance;

void UpgradeDishEffectSpawner::OnCreated() {
  EffectSpawner::OnCreated();
  // A later spawner does not displace the one already held.
  if (!instance) instance = this;
}

engine::SceneObject* UpgradeDishEffectSpawner::SpawnUpgrade(engine::Vec3 position) {
  engine::SceneObject* tpl = GetTemplateByName(UpgradeDishEffect);
  return tpl ? SpawnTimed(tpl, position, 0.5) : nullptr;
}

engine::SceneObject* UpgradeDishEffectSpawner::SpawnUpStar(engine::Vec3 position) {
  engine::SceneObject* tpl = GetTemplateByName(UpStarEffect);
  return tpl ? SpawnTimed(tpl, position, 1.0) : nullptr;
}
