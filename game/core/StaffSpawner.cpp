/*
 * Takes a staff object from the pool, ties it to its rest place and only then switches it on.
 */
#include "game/core/StaffSpawner.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "game/core/BaseStaff.h"

ENGINE_REGISTER_COMPONENT(StaffSpawner, Spawner) {}

engine::SceneSingleton<StaffSpawner> StaffSpawner::instance;

void StaffSpawner::OnCreated() {
  Spawner::OnCreated();
  if (!instance) instance = this;
}

BaseStaff* StaffSpawner::Spawn(std::string_view staff, engine::SceneObject* freePosition) {
  if (!freePosition) return nullptr;
  engine::SceneObject* obj = Spawner::Spawn(staff, freePosition->Position(), 0.0f);
  if (!obj) {
    engine::LogWarning("mivok - the staff pool has no template \"" + std::string(staff) + "\"");
    return nullptr;
  }
  BaseStaff* member = obj->GetComponent<BaseStaff>();
  // Set before SetActive, so code run by the activation can already read the rest place.
  if (member) member->SetFreePosition(freePosition);
  obj->SetActive(true);
  // Null when the template carries no BaseStaff, although its object is now active.
  return member;
}
