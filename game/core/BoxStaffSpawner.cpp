/*
 * Takes a box from the pool and writes the staff kind and rest place into it before activating it,
 * so it does not appear with values from an earlier use.
 */
#include "game/core/BoxStaffSpawner.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/core/BoxStaffCtrl.h"

ENGINE_REGISTER_COMPONENT(BoxStaffSpawner, Spawner) {}

engine::SceneSingleton<BoxStaffSpawner> BoxStaffSpawner::instance;

void BoxStaffSpawner::OnCreated() {
  Spawner::OnCreated();
  // A pool created later does not replace one still registered.
  if (!instance) instance = this;
}

BoxStaffCtrl* BoxStaffSpawner::Spawn(engine::Vec3 spawnPos, ::UpgradeEnum upgradeEnum, int32_t p) {
  engine::SceneObject* obj = Spawner::Spawn(spawnPos);
  if (!obj) {
    engine::LogWarning("mivok - the staff-box pool has no template");
    return nullptr;
  }
  BoxStaffCtrl* box = obj->GetComponent<BoxStaffCtrl>();
  if (box) {
    box->SetUpgradeEnum(upgradeEnum);
    box->SetPosition(p);
  }
  obj->SetActive(true);
  return box;
}
