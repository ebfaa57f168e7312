#pragma once
// Shared shape of the short-lived effects: spawn at a position with no rotation, activate, and end the
// effect after a fixed game time. The timers run on the spawner, so deactivating the spawner (or
// recalling everything with DeSpawnAll) drops the pending ends.
#include "engine/core/Sequence.h"
#include "game/base/Spawner.h"

class EffectSpawner : public Spawner {
  ENGINE_REFLECT(EffectSpawner)

 public:
  // Stops the pending ends first, so a recalled object is never ended again after it was reused.
  void DeSpawnAll() override;

 protected:
  // Spawns the template `tpl` at `position`, activates it and gives it back after `seconds`.
  engine::SceneObject* SpawnTimed(engine::SceneObject* tpl, engine::Vec3 position, double seconds);
  // Gives `obj` back after `seconds`, if it is still active then.
  void DespawnAfter(engine::SceneObject* obj, double seconds);

 private:
  engine::Sequence DespawnLater(engine::ObjectRef obj, double seconds);
};
