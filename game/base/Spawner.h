#pragma once
// Base of every object pool. A pool is a scene object of the game scene (outside the restaurant, so it
// survives renovation) with two children by contract: "Templates", whose children are the templates
// (kept inactive), and "Holder", the parent of every object handed out.
//
// Contracts:
// - A copy made from a template carries exactly the template's name; reuse matches by that name.
// - Spawn never activates: the caller configures the object, then activates it.
// - Despawn deactivates and queues the object for reuse; its parent is left as it is (subclasses that
//   hand out objects which wander under other parents re-hold them). Giving back twice is a no-op.
// - DeSpawnAll recalls only the active children of the holder, in child order; objects moved under
//   another parent (a dish on a counter, a tip on a table) are not recalled.
// - Entries of the reuse list whose object was destroyed (with the restaurant) are skipped and dropped.
// - Once warm, spawning reuses pooled objects: no scene object is created and nothing is allocated.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/base/BaseBehaviour.h"

class Spawner : public BaseBehaviour {
  ENGINE_REFLECT(Spawner)

 public:
  int32_t SpawnedCount() const { return spawnedCount; }
  engine::SceneObject* Holder() const { return holder.Get(); }
  const std::vector<engine::ObjectRef>& Templates() const { return templates; }
  const std::vector<engine::ObjectRef>& PoolObjs() const { return poolObjs; }

  // LoadTemplates, then LoadHolder.
  void LoadComponents() override;

  // `holder` = the direct child "Holder" when empty.
  virtual void LoadHolder();
  // When `templates` is empty: the direct children of the direct child "Templates", then HideTemplates.
  virtual void LoadTemplates();
  // Deactivates every template, so templates never show and every copy starts inactive.
  virtual void HideTemplates();

  // The object (reused or new) at `spawnPos` with `rotation` (degrees about z), under the holder,
  // inactive; nullptr when there is no such template.
  virtual engine::SceneObject* Spawn(std::string_view templateName, engine::Vec3 spawnPos, float rotation);
  virtual engine::SceneObject* Spawn(engine::SceneObject* tpl, engine::Vec3 spawnPos, float rotation);
  // The first template.
  virtual engine::SceneObject* Spawn(engine::Vec3 spawnPos, float rotation);
  virtual engine::SceneObject* Spawn(engine::Vec3 spawnPos);

  // The oldest pooled object named like `tpl`, taken out of the pool; a new copy when none.
  virtual engine::SceneObject* GetObjectFromPool(engine::SceneObject* tpl);
  virtual void Despawn(engine::SceneObject* obj);
  virtual engine::SceneObject* GetTemplateByName(std::string_view templateName);
  virtual engine::SceneObject* RandomTemplate();
  virtual void Hold(engine::SceneObject* obj);
  virtual void DeSpawnAll();

 protected:
  engine::ObjectRef holder;
  int32_t spawnedCount = 0;
  std::vector<engine::ObjectRef> templates;
  std::vector<engine::ObjectRef> poolObjs;
};
